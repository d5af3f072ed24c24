/*
 * Follows the feedback bubble through its life: the ad manager creates it when a reward ad is
 * refused, it fades in, rises, holds, drops, fades out and destroys itself. Other tests create it
 * directly under a parent to check its placement and its reuse with other text and colours. A
 * bubble starts on the frame after its creation, so a test sets its fields first and then calls
 * step().
 */
#include "game/ui/AdNotReadyFeedback.h"

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/input/screen.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/services/AdManager.h"
#include "game/ui/UIUtils.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr const char* kBubblePath = "tests/ad-not-ready-bubble";

// The bubble as the editor builds it: a 300 x 100 image with a 40-point label and its shadow.
void buildBubble(GameObject& root) {
    RectTransform::of(root).setSizeDelta({300, 100});
    root.addComponent<engine::Image>();
    auto* feedback = root.addComponent<AdNotReadyFeedback>();
    GameObject* label = GameObject::create("Text", &root.transform());
    feedback->text = label->addComponent<engine::Text>();
    feedback->text->fontSize = 40;
    // The label is wider than the 300 unit image, so the two would give different limits at the
    // screen edge.
    feedback->text->text = "No video available";  // 18 characters, 360 units wide
    feedback->shadow = GameObject::create("Shadow", &root.transform())->addComponent<engine::Text>();
}

class AdNotReadyFeedbackTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        // The edge test relies on a canvas 1080 units wide, so a screen size left by an earlier
        // test must not carry over.
        engine::Screen::reset();
        engine::Resources::registerTemplateFactory(kBubblePath, &buildBubble);
        canvas = GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
        RectTransform::of(*canvas);
        panel = GameObject::create("Panel", &canvas->transform());
        RectTransform& rt = RectTransform::of(*panel);
        // Anchors on opposite corners with a zero size delta make the panel fill the canvas, so
        // positions centred in the panel are centred on the canvas too.
        rt.setAnchors({0, 0}, {1, 1});
        rt.setSizeDelta({0, 0});
    }
    void TearDown() override {
        // The loaded template goes before its factory, so that nothing built by this factory stays
        // behind for later tests.
        engine::Resources::unloadAll();
        engine::Resources::unregisterTemplateFactory(kBubblePath);
    }

    // Returns a bubble that has not started yet; offsetX or orientToWorldTransform must be set
    // before the next step() to affect where it appears.
    AdNotReadyFeedback* showUnder(GameObject* parent) {
        GameObject* root = engine::Resources::load<GameObject>(kBubblePath);
        return engine::instantiate(*root, &parent->transform())->getComponent<AdNotReadyFeedback>();
    }

    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(AdNotReadyFeedbackTest, ARefusedRewardShowsTheBubbleForOnePointFourFiveSeconds) {
    GameObject* adsObject = GameObject::create("AdManager");
    auto* ads = adsObject->addComponent<AdManager>();
    ads->adNotReadyFeedback = engine::AssetRef<GameObject>(std::string(kBubblePath));
    GameObject* button = GameObject::create("Button", &panel->transform());
    RectTransform::of(*button).setSizeDelta({800, 100});
    step();

    EXPECT_FALSE(ads->showRewardAd(AdManager::RewardAdPlacement::Skip_Level, &button->transform(), nullptr,
                                   nullptr, nullptr));
    // The button was made without children, so its first child is the bubble created by the
    // refusal.
    auto* bubble = button->transform().getChild(0)->gameObject().getComponent<AdNotReadyFeedback>();
    ASSERT_TRUE(bubble);
    // The handle turns false once the bubble is destroyed. The raw pointer, rt and image must not
    // be used after that, which is why the last check reads only the handle.
    engine::Handle<AdNotReadyFeedback> alive(bubble);
    RectTransform& rt = RectTransform::of(bubble->gameObject());
    auto* image = bubble->gameObject().getComponent<engine::Image>();

    // The bubble starts on the next frame and moves by one frame's time in it.
    int frames = 0;
    // Times are absolute, counted from the refusal, so successive calls continue from one another.
    // Multiplying the frame count by kDt avoids the rounding error that a running sum would
    // gather; until(kDt) runs exactly one frame.
    auto until = [&](float seconds) {
        while (float(frames) * kDt < seconds) {
            step();
            ++frames;
        }
    };
    until(kDt);
    EXPECT_LT(image->alpha(), 0.2f) << "fading in";
    until(0.2f);
    EXPECT_FLOAT_EQ(rt.anchoredPosition().y, 140) << "risen";
    EXPECT_FLOAT_EQ(image->alpha(), 1);
    // Height is compared at both ends of the hold, at 0.2 s and 1.18 s, so a drop that began too
    // early would fail here.
    until(1.18f);
    EXPECT_FLOAT_EQ(rt.anchoredPosition().y, 140) << "holding";
    until(1.4f);
    EXPECT_FLOAT_EQ(rt.anchoredPosition().y, 80) << "dropped";
    // The drop is over before the fade is: at 1.4 s the bubble is already at 80 but must still be
    // partly visible.
    EXPECT_GT(image->alpha(), 0) << "still fading out";
    until(1.43f);
    ASSERT_TRUE(alive);
    until(1.45f);
    EXPECT_FALSE(alive) << "gone after 1.45 s";
}

TEST_F(AdNotReadyFeedbackTest, ABubbleNearTheEdgeIsPushedInsideBeforeItRises) {
    AdNotReadyFeedback* bubble = showUnder(panel);
    // The canvas reaches 540 to the right of its centre and half the label is 180, so the
    // requested 500 is cut to 360.
    bubble->offsetX = 500;
    step();
    RectTransform& rt = RectTransform::of(bubble->gameObject());
    EXPECT_FLOAT_EQ(rt.anchoredPosition().x, 540 - 180) << "half the label's width from the edge";
}

TEST_F(AdNotReadyFeedbackTest, AWorldAnchorPlacesTheBubbleOverTheObjectWhereverItsParentIs) {
    GameObject* cameraObject = GameObject::create("Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->orthographic = true;
    cameraObject->transform().setPosition({0, 0, -10});
    GameObject* world = GameObject::create("Target");
    world->transform().setPosition({1, -3, 0});
    // Worked out for the canvas as a whole, once, and then expected under both parents. The camera
    // has to be in place before this call, as the call itself is given only the canvas rectangle
    // and the world position.
    const engine::Vector3 expected = UIUtils::worldToCanvasPosition(
        canvas->getComponent<engine::Canvas>()->rectTransform(), world->transform().position());

    // The second parent sits 100 to the left and 250 up, which must not change the anchored
    // position the bubble gets.
    for (Vector2 parentPosition : {Vector2{0, 0}, Vector2{-100, 250}}) {
        GameObject* parent = GameObject::create("Parent", &panel->transform());
        RectTransform& parentRt = RectTransform::of(*parent);
        parentRt.setSizeDelta({1080, 1920});
        parentRt.setAnchoredPosition(parentPosition);
        AdNotReadyFeedback* bubble = showUnder(parent);
        bubble->orientToWorldTransform = &world->transform();
        step();
        const Vector2 start = RectTransform::of(bubble->gameObject()).anchoredPosition();
        // The rise changes only the height, so x can be compared closely, while y has already
        // moved by one frame's time and can only be checked as higher.
        EXPECT_NEAR(start.x, expected.x, 1e-3f);
        EXPECT_GT(start.y, expected.y) << "already rising";
    }
}

TEST_F(AdNotReadyFeedbackTest, ScreensReuseTheBubbleWithTheirOwnTextAndColour) {
    AdNotReadyFeedback* bubble = showUnder(panel);
    // No frame has run yet, so these setters have to work on a bubble that has not started. The
    // text must reach the label and its shadow alike, or the old words would show behind the new
    // ones.
    bubble->setText(nullptr, "Not enough weights");
    EXPECT_EQ(bubble->text->text, "Not enough weights");
    EXPECT_EQ(bubble->shadow.as<engine::Text>()->text, "Not enough weights");
    bubble->setTextColor(engine::Color{1, 0, 0, 1}, true);
    EXPECT_EQ(bubble->text->color(), (engine::Color{1, 0, 0, 1}));
    // The second argument hides the shadow when true; passing false later has to bring it back,
    // since the same bubble can be recoloured more than once.
    EXPECT_FALSE(bubble->shadow->gameObject().activeSelf());
    bubble->setTextColor(engine::Color{0, 1, 0, 1}, false);
    EXPECT_TRUE(bubble->shadow->gameObject().activeSelf());
    engine::Handle<AdNotReadyFeedback> alive(bubble);
    bubble->destroySelf();
    // Destruction is checked after a full frame, not straight after the call.
    step();
    EXPECT_FALSE(alive);
}

}  // namespace
