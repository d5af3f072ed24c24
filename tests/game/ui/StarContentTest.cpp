// The shipped star counter of the HUD, the ragdoll progress bar template and the stored star count.
#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_image.h"
#include "game/core/PersistedInt.h"
#include "game/core/StarPanel.h"
#include "game/ui/LevelUI.h"
#include "game/ui/LoadingAnimation.h"
#include "game/ui/RagdollProgressBar.h"
#include "game/ui/RagdollProgressBarStar.h"

namespace {

// Loads shipped templates under a bare canvas. The members are built in the order written: the log
// first, so it captures from the start, then the engine, which must exist before the canvas object
// is created in it.
class StarContentTest : public ::testing::Test {
  protected:
    engine::GameObject& load(const char* path) {
        engine::GameObject* prefab =
            engine::Resources::load<engine::GameObject>(path, engine::LoadMode::Required);
        EXPECT_TRUE(prefab) << path;
        return *engine::instantiate(*prefab, &canvas->transform());
    }
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* canvas = [] {
        engine::GameObject* o = engine::GameObject::create("Canvas");
        o->addComponent<engine::Canvas>();
        return o;
    }();
};

TEST_F(StarContentTest, TheHudsStarPanelWaitsHiddenWithItsIconCountAndCoinBurst) {
    engine::GameObject& hud = load("templates/ui/level_hud");
    StarPanel* panel = hud.getComponent<LevelUI>()->starPanel.get();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "shown when stars arrive";
    EXPECT_TRUE(panel->icon.get());
    ASSERT_TRUE(panel->text.get());
    engine::UIParticleImage* burst = panel->coinParticleImage.get();
    ASSERT_TRUE(burst);
    EXPECT_FALSE(burst->gameObject().activeSelf());
    // Any log line fails this, not just errors, so the template has to load without warnings too.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StarContentTest, TheRagdollBarTemplateHasThreeMarksAHiddenContinueButtonAndItsBurst) {
    engine::GameObject& object = load("templates/ui/ragdoll_progress_bar");
    auto* bar = object.getComponent<RagdollProgressBar>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->lines.size(), 3u);
    // Starting at 0 with a strict comparison means that the first mark lies above zero and that no
    // two marks share a progress value. The last one may be at most 1, the end of the bar.
    float previous = 0;
    for (const auto& mark : bar->lines) {
        ASSERT_TRUE(mark.get());
        EXPECT_GT(mark.get()->requiredProgress, previous) << "in bar order";
        EXPECT_TRUE(mark.get()->star.get());
        previous = mark.get()->requiredProgress;
    }
    EXPECT_LE(previous, 1.0f);
    ASSERT_TRUE(bar->continueButton.get());
    EXPECT_FALSE(bar->continueButton.get()->gameObject().activeSelf());
    // The click handler is wired in the template itself; with no call the button would do nothing,
    // and with two it would act twice.
    EXPECT_EQ(bar->continueButton.get()->onClick.callCount(), 1u);
    EXPECT_TRUE(bar->loadingAnimation.get());
    EXPECT_TRUE(bar->particleImage.get());
    EXPECT_TRUE(bar->progressSlider.get());
    EXPECT_TRUE(bar->levelText.get());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StarContentTest, TheStarCountIsStoredUnderItsOwnKey) {
    auto* count = engine::Resources::load<PersistedInt>("levels/star_count", engine::LoadMode::Required);
    ASSERT_TRUE(count);
    count->lazyInitialize();
    // The stored count is found by this key. If the key changed, counts saved under the old one
    // would no longer be read and players would start again from the default of 0.
    EXPECT_EQ(count->persistedKey, "PersistedValue:StarCount");
    EXPECT_EQ(count->defaultValue, 0);
}

}  // namespace
