// The hint button with its travelling finger, and the hand overlay of the ad-recording mode.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/GameManager.h"
#include "game/guidepoints/FingerHintUI.h"
#include "game/guidepoints/HandGuideUI.h"
#include "tests/game/guidepoints/GuidePointScene.h"

namespace {

// Fixture for the hint button tests. The hint component sits on the HUD object and finds its
// handles among the sprites that the HUD makes once the level starts, so a test calls
// addFingerHint before startLevel.
class GuidePointHintsTest : public gametest::GuidePointScene {
  protected:
    engine::GameObject* uiObject(const char* name, engine::Transform* parent) {
        engine::GameObject* object = engine::GameObject::create(name, parent);
        engine::RectTransform::of(*object).setSizeDelta({80, 80});
        return object;
    }
    // The button and the finger are siblings on the HUD canvas. The button's image is kept in
    // buttonImage so that a test can read how far the fade has come.
    FingerHintUI* addFingerHint() {
        engine::GameObject* button = uiObject("Hint Button", hud->canvas);
        buttonImage = button->addComponent<engine::Image>();
        engine::GameObject* finger = uiObject("Finger", hud->canvas);
        // Set up asleep, so that it wakes with its fields set.
        hud->gameObject().setActive(false);
        auto* hint = hud->gameObject().addComponent<FingerHintUI>();
        hint->fingerHintButton = button->addComponent<engine::Button>();
        hint->fingerImage = finger->addComponent<engine::Image>();
        hud->gameObject().setActive(true);
        return hint;
    }
    engine::Image* buttonImage = nullptr;
};

TEST_F(GuidePointHintsTest, TheHintButtonShowsEightSecondsAfterTheStartTouchedOrNotAndFadesIn) {
    addGuidePoint({0, 0, 0});
    FingerHintUI* hint = addFingerHint();
    startLevel();
    engine::GameObject& button = hint->fingerHintButton->gameObject();
    EXPECT_FALSE(button.activeSelf());
    touch({540, 960}, engine::TouchPhase::Began);
    frames(1);
    touch({540, 960}, engine::TouchPhase::Ended);
    // startLevel ran 10 frames since the hint started.
    frames(int(FingerHintUI::kOfferDelaySeconds / kDt) - 12);
    // With N frames in the delay, 10 + 1 + (N - 12) = N - 1 frames have run, one short of the
    // offer. The next three end at N + 2, when the button is up but its fade has barely begun.
    EXPECT_FALSE(button.activeSelf()) << "touching does not bring the offer forward";
    frames(3);
    ASSERT_TRUE(button.activeSelf());
    EXPECT_LT(buttonImage->alpha(), 0.2f);
    frames(int(FingerHintUI::kFadeInSeconds / 2 / kDt));
    EXPECT_NEAR(buttonImage->alpha(), 0.5f, 0.1f);
    // Half a fade has already run, so this ends at one and a half times its length and shows that
    // the alpha stops at 1.
    frames(int(FingerHintUI::kFadeInSeconds / kDt));
    EXPECT_FLOAT_EQ(buttonImage->alpha(), 1);
}

TEST_F(GuidePointHintsTest, PressingTheHintFollowsAHandleAndWithoutATargetSearchesAgainEverySecond) {
    GuidePoint* point = addGuidePoint({0, 0, 0});
    FingerHintUI* hint = addFingerHint();
    startLevel();
    // The 10 frames of startLevel come on top of the whole delay, so the button is certainly up.
    frames(int(FingerHintUI::kOfferDelaySeconds / kDt));
    ASSERT_TRUE(hint->fingerHintButton->gameObject().activeSelf());
    ASSERT_TRUE(hint->fingerHintButton->press());
    EXPECT_FALSE(hint->fingerHintButton->gameObject().activeSelf());
    EXPECT_EQ(hint->followedGuidePointSprite.get(), spriteOf(point)) << "the search runs at once";
    // This guide point has no progress behaviour. The search still finds its sprite, but the next
    // update lets it go.
    frames(1);
    EXPECT_EQ(hint->followedGuidePointSprite.get(), nullptr) << "the handle gives no hint target";
    EXPECT_FALSE(hint->moving);
    EXPECT_FALSE(hint->fingerImage->gameObject().activeSelf());
    // With S frames between searches this reaches S - 1 frames after the press, just before the
    // next search.
    frames(int(FingerHintUI::kSearchAgainSeconds / kDt) - 2);
    EXPECT_EQ(hint->followedGuidePointSprite.get(), nullptr);
    // Found again a second later and dropped again by the next update.
    frames(3);
    EXPECT_FALSE(hint->fingerImage->gameObject().activeSelf());
    // The repeated search goes on while the component is disabled, so a find now stays in place
    // and can be seen.
    hint->setEnabled(false);  // no update drops the handle now
    frames(int(FingerHintUI::kSearchAgainSeconds / kDt) + 2);
    EXPECT_EQ(hint->followedGuidePointSprite.get(), spriteOf(point)) << "searched again";
}

TEST_F(GuidePointHintsTest, WithoutAnOpenHandleTheHintIsNotOffered) {
    FingerHintUI* hint = addFingerHint();
    startLevel();
    frames(int((FingerHintUI::kOfferDelaySeconds + 1) / kDt));
    EXPECT_FALSE(hint->fingerHintButton->gameObject().activeSelf());
}

class HandGuideTest : public GuidePointHintsTest {
  protected:
    // Call it after startLevel. The recording flag is set before the overlay component exists, and
    // the overlay is already active, so that component wakes inside addComponent and gets its
    // handImage only afterwards.
    HandGuideUI* addHand(bool recording) {
        flags->recordingAd.setEnabled(recording);
        game = engine::GameObject::create("Game")->addComponent<GameManager>();
        game->loadLevelOnStart = false;
        game->level = level;
        engine::GameObject* overlay = uiObject("Overlay", hud->canvas);
        // Anchors at opposite corners with a zero size delta stretch the overlay over its whole
        // parent canvas.
        engine::RectTransform::of(*overlay).setAnchors({0, 0}, {1, 1});
        engine::RectTransform::of(*overlay).setSizeDelta({0, 0});
        hand = uiObject("Hand", &overlay->transform())->addComponent<engine::Image>();
        // Puts the hand at sibling index 0 of two, so the hand is drawn on top only if the guide
        // moves it to index 1.
        uiObject("Later Sibling", &overlay->transform());
        auto* guide = overlay->addComponent<HandGuideUI>();
        guide->handImage = hand;
        return guide;
    }
    // A subscription to either of the two lists raises the sum, so one number is enough to
    // compare.
    size_t hubListeners() const {
        return hub->touchToggleListeners.listenerCount() + hub->touchMovementListeners.listenerCount();
    }
    GameManager* game = nullptr;
    engine::Image* hand = nullptr;
};

TEST_F(HandGuideTest, WithoutTheRecordingModeItDisablesItselfAfterItsFirstFrameAndNeverSubscribes) {
    startLevel();
    // Counted once the level has started, so that the level's own subscriptions belong to the
    // baseline.
    const size_t before = hubListeners();
    HandGuideUI* guide = addHand(false);
    EXPECT_TRUE(guide->enabled());
    frames(1);
    EXPECT_FALSE(guide->enabled());
    EXPECT_EQ(hubListeners(), before);
    EXPECT_FALSE(guide->inputManager.get());
}

TEST_F(HandGuideTest, InTheRecordingModeTheHandFollowsTheFingerAboveItsSiblings) {
    startLevel();
    HandGuideUI* guide = addHand(true);
    frames(1);
    ASSERT_EQ(guide->inputManager.get(), hub);
    touch({300, 400}, engine::TouchPhase::Began);
    frames(1);
    touch({340, 420}, engine::TouchPhase::Moved);
    frames(1);
    EXPECT_TRUE(hand->enabled());
    const engine::Vector3 at = hand->transform().position();
    // A constant-pixel overlay canvas: world units are screen pixels.
    EXPECT_NEAR(at.x, hub->endTouch.x, 0.5f);
    EXPECT_NEAR(at.y, hub->endTouch.y, 0.5f);
    EXPECT_EQ(hand->transform().siblingIndex(), 1) << "drawn on top";
    touch({340, 420}, engine::TouchPhase::Ended);
    frames(1);
    EXPECT_FALSE(hand->enabled());
    // The finger was lifted first, so the touch below is a new one that would show the hand again
    // if the guide still listened.
    guide->setEnabled(false);
    touch({300, 400}, engine::TouchPhase::Began);
    touch({360, 400}, engine::TouchPhase::Moved);
    frames(1);
    EXPECT_FALSE(hand->enabled()) << "unsubscribed when disabled";
}

}  // namespace
