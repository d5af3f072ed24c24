/*
 * Checks how a loader feeds its loading bar and when it lets the bar finish. The bar's own filling
 * by time is turned off at first, so the recorded values come from the loader; once the load is
 * done, the loader turns on both finishing and time-based filling, and the bar completes by
 * itself. The last case tests the bar alone.
 */
#include "game/ui/LoadScene.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/ui/UILoadingBar.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

class RecordingLoadingBar : public UILoadingBar {
    PP_TYPE_INLINE(RecordingLoadingBar, UILoadingBar)
  public:
    std::vector<float> passed;
    // Notes the value as it was passed, before the base can cap it, and still lets the bar behave
    // as usual.
    void setProgress(float p) override {
        passed.push_back(p);
        UILoadingBar::setProgress(p);
    }
};

// A load that is already done when it begins.
class InstantLoadScene : public LoadScene {
    PP_TYPE_INLINE(InstantLoadScene, LoadScene)
  protected:
    // Begins nothing, so no scene has to be registered for it.
    void beginLoad() override {}
    bool loadDone() const override { return true; }
    float loadProgress() const override { return 1; }
};

class LoadSceneTest : public ::testing::Test {
  protected:
    RecordingLoadingBar& bar() {
        engine::GameObject& canvas = scene.canvas("Loading");
        auto* loading = canvas.addComponent<RecordingLoadingBar>();
        // Starts as false so that finding it true later shows that the loader switched it on.
        loading->updateProgressBasedOnElapsedTime = false;
        return *loading;
    }
    // Leaves the object inactive, so that the caller can still set fields such as sceneName before
    // the load begins.
    template <class T>
    T& loader(RecordingLoadingBar& loading) {
        engine::GameObject* object = engine::GameObject::createInactive("Loader");
        T* load = object->addComponent<T>();
        load->loadingBar = &loading;
        return *load;
    }

    uitest::UiTestScene scene;
};

TEST_F(LoadSceneTest, ALoadDoneInItsFirstStepPassesNoProgressAndSetsBothFlags) {
    RecordingLoadingBar& loading = bar();
    InstantLoadScene& load = loader<InstantLoadScene>(loading);
    load.gameObject().setActive(true);
    scene.frames(1);
    EXPECT_TRUE(loading.passed.empty());
    EXPECT_TRUE(loading.finishWhenProgressReachedOne);
    EXPECT_TRUE(loading.updateProgressBasedOnElapsedTime);
}

TEST_F(LoadSceneTest, AnAdditiveLoadPassesItsProgressUntilDoneThenTheBarFinishesByItself) {
    scene.engine().scenes().registerScene("Extra", [](engine::Scene&) {});
    const size_t scenesBefore = scene.engine().scenes().loadedScenes().size();
    RecordingLoadingBar& loading = bar();
    // The bar is destroyed in the course of this case; the handle can be asked about it
    // afterwards, the reference cannot.
    engine::Handle<RecordingLoadingBar> handle(&loading);
    LoadScene& load = loader<LoadScene>(loading);
    load.sceneName = "Extra";
    load.gameObject().setActive(true);
    scene.frames(1);
    EXPECT_FALSE(loading.finishWhenProgressReachedOne) << "the bar waits for the load";
    scene.frames(20);
    ASSERT_FALSE(loading.passed.empty());
    // Full progress must not come from the loader: the last stretch is left to the bar's own
    // filling by time.
    for (float p : loading.passed)
        EXPECT_LT(p, 1.f);
    EXPECT_EQ(scene.engine().scenes().loadedScenes().size(), scenesBefore + 1) << "added, not replaced";
    EXPECT_TRUE(loading.updateProgressBasedOnElapsedTime);
    scene.seconds(3);
    EXPECT_FALSE(handle) << "filled by elapsed time, finished and gone";
}

TEST_F(LoadSceneTest, LoadResourceHidesItsBarAndFeedsATenthOfTheScaledTime) {
    RecordingLoadingBar& loading = bar();
    // Keeps the bar alive and unfinished while its values are read.
    loading.finishWhenProgressReachedOne = false;
    LoadResource& load = loader<LoadResource>(loading);
    load.gameObject().setActive(true);
    scene.frames(1);
    EXPECT_FALSE(loading.inputEnabled) << "asked to hide";
    ASSERT_FALSE(loading.passed.empty());
    // One frame has passed, so the value is a tenth of one frame's length.
    EXPECT_FLOAT_EQ(loading.passed.back(), uitest::kFrame / 10);
}

TEST(UILoadingBarTest, ProgressIsCappedAtOneAndFinishesOnce) {
    uitest::UiTestScene scene;
    auto* loading = scene.canvas("Loading").addComponent<UILoadingBar>();
    int finishes = 0;
    loading->completionListeners.connect([&] { ++finishes; });
    loading->updateProgressBasedOnElapsedTime = false;
    loading->setProgress(0.5f);
    EXPECT_FLOAT_EQ(loading->progress, 0.5f);
    // Going from 0.5 to 3 is capped at 1 and finishes the bar; the 2 that follows is capped as
    // well but must not report a second finish.
    loading->setProgress(3);
    loading->setProgress(2);
    EXPECT_FLOAT_EQ(loading->progress, 1);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
