/*
 * Lets coins fly from a claim button to a panel and follows them from launch to destruction. The
 * fixture builds a hidden coin as the template, and the animation adds its copies beside it under
 * the same parent, where flying() finds them.
 */
#include "game/ui/rewards/CurrencyAnimation.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class CurrencyAnimationTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        canvas = GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
        engine::RectTransform::of(*canvas);
        coins = GameObject::create("Coins", &canvas->transform());
        GameObject* coin = GameObject::create("Coin", &coins->transform());
        // Transparent and inactive, so a visible coin in a test must be a copy that was activated
        // and faded in.
        coin->addComponent<engine::Image>()->setColor({1, 1, 1, 0});
        coin->setActive(false);
        from = GameObject::create("ClaimButton", &canvas->transform());
        from->transform().setPosition({100, 0, 0});
        to = GameObject::create("Panel", &canvas->transform());
        to->transform().setPosition({400, 800, 0});
        animation = canvas->addComponent<CurrencyAnimation>();
        animation->currencyEffectImage = &engine::RectTransform::of(*coin);
    }

    // The coins in flight (the template is the first child).
    std::vector<GameObject*> flying() const {
        std::vector<GameObject*> out;
        // Starts at 1 to leave out the template. Tests ask for this list again after time has
        // passed, since coins seen earlier may have been destroyed.
        for (int i = 1; i < coins->transform().childCount(); ++i)
            out.push_back(&coins->transform().getChild(i)->gameObject());
        return out;
    }

    GameObject* canvas = nullptr;
    GameObject* coins = nullptr;
    GameObject* from = nullptr;
    GameObject* to = nullptr;
    CurrencyAnimation* animation = nullptr;
};

TEST_F(CurrencyAnimationTest, EachCoinFliesFromTheStartToTheEndAndIsDestroyed) {
    animation->duration = 1;
    animation->animateCurrency(&from->transform(), &to->transform(), 5);
    std::vector<GameObject*> launched = flying();
    ASSERT_EQ(launched.size(), 5u);
    for (GameObject* coin : launched) {
        EXPECT_TRUE(coin->activeSelf());
        EXPECT_EQ(coin->transform().position(), Vector3(100, 0, 0));
        // Each copy gets a scale of its own, from 0.75 up to but not including 1.25.
        EXPECT_GE(coin->transform().localScale().x, 0.75f);
        EXPECT_LT(coin->transform().localScale().x, 1.25f);
    }
    runSeconds(0.3f);
    for (GameObject* coin : flying()) {
        const Vector3 p = coin->transform().position();
        EXPECT_GT(p.x, 100);
        EXPECT_LT(p.x, 400);
        EXPECT_FLOAT_EQ(coin->getComponent<engine::Image>()->alpha(), 1);  // faded in over 0.25 s
    }
    // Every coin has shrunk to nothing at `duration`, though some fly on for up to half as long again.
    runSeconds(0.75f);
    for (GameObject* coin : flying())
        EXPECT_FLOAT_EQ(coin->transform().localScale().x, 0);
    // 0.3 + 0.75 + 0.55 = 1.6 s in all, past the longest flight of 1.5 times the duration of 1 s.
    runSeconds(0.55f);
    EXPECT_TRUE(flying().empty());
}

TEST_F(CurrencyAnimationTest, ACoinEndsItsFlightOnTheTarget) {
    // Without the shrinking, only the flight itself is looked at.
    animation->scaleout = false;
    GameObject* coin = animation->animateCurrencyInstance(&from->transform(), &to->transform());
    ASSERT_NE(coin, nullptr);
    engine::Handle<GameObject> handle = coin;
    Vector3 last;
    // The position is read before each step, because the step that ends the flight also destroys
    // the coin. The limit of 200 frames stops the loop if the coin never ends, and the check on
    // the handle then fails.
    for (int frame = 0; frame < 200 && handle; ++frame) {
        last = coin->transform().position();
        step();
    }
    EXPECT_FALSE(handle);
    EXPECT_NEAR(last.x, 400, 20);  // the frame before the last step
    EXPECT_NEAR(last.y, 800, 40);
}

TEST_F(CurrencyAnimationTest, NothingFliesWithoutATemplateOrForACountOfZero) {
    // The two counts are tried while the template is still set, so that the count alone explains
    // why nothing flies. Clearing the template comes last, with a count of 3 that would otherwise
    // launch coins.
    animation->animateCurrency(&from->transform(), &to->transform(), 0);
    animation->animateCurrency(&from->transform(), &to->transform(), -3);
    EXPECT_TRUE(flying().empty());
    EXPECT_EQ(animation->animateCurrencyInstance(&from->transform(), nullptr), nullptr);
    animation->currencyEffectImage = nullptr;
    animation->animateCurrency(&from->transform(), &to->transform(), 3);
    EXPECT_TRUE(flying().empty());
}

}  // namespace
