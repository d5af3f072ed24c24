// Scenes from content files: loaded by name, replacing or beside the others, synchronously or over frames.
#include "engine/content/content_scenes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content_test_types.h"

namespace contenttest {
namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Resources;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The base SetUp has already copied the sample files and set the content root when content scenes
// are installed, so scene names in these tests resolve against this test's own folder.
class ContentScenes : public ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        engine::installContentScenes(engine_.scenes());
    }
    // Steps the engine by a sixtieth of a second. The tests call it after a load and before they
    // look for objects or read errors.
    void frame() { engine_.step(1.f / 60.f); }
};

TEST_F(ContentScenes, LoadsASceneByNameWithItsReferencesAndHooks) {
    ASSERT_TRUE(engine_.scenes().loadScene("Game"));
    frame();
    EXPECT_EQ(engine_.scenes().activeScene().name(), "Game");
    GameObject* player = GameObject::find("Player");
    ASSERT_NE(player, nullptr);
    auto* mover = player->getComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    // The field starts at -1 and awake copies speed into it. A result of 3 therefore shows that
    // the hook ran and saw the value from the file; awake running before the fields were set would
    // leave the default speed of 1.
    EXPECT_FLOAT_EQ(mover->speedAtAwake, 3.f);  // fields were set before awake
    EXPECT_EQ(mover->buddy.get(), GameObject::find("Goal"));
    EXPECT_EQ(mover->buddy->tag, "Finish");
    ASSERT_NE(mover->config.get(), nullptr);
    EXPECT_EQ(mover->config->title, "Hard");
    EXPECT_EQ(GameObject::find("Hidden"), nullptr);  // inactive in the file
    Mover* hidden = nullptr;
    // The true argument includes inactive objects, which find passes over, so the object is looked
    // up through its component instead.
    for (Mover* m : engine::findObjectsOfType<Mover>(true))
        if (m->gameObject().name() == "Hidden") hidden = m;
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->gameObject().activeSelf());
    // An inactive object is loaded with its components, but their awake has not run.
    EXPECT_FALSE(hidden->hasAwoken());
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(ContentScenes, UnknownOrUnsafeNamesAreRefused) {
    EXPECT_FALSE(engine::contentSceneExists("Nowhere"));
    EXPECT_FALSE(engine::contentSceneExists("../tests/scenes/Game"));
    // A scene is asked for by its bare name. Repeating the folder it lives in gives false, just as
    // climbing out of it does, while plain "Game" is found.
    EXPECT_FALSE(engine::contentSceneExists("scenes/Game"));
    EXPECT_TRUE(engine::contentSceneExists("Game"));
    EXPECT_FALSE(engine_.scenes().loadScene("Nowhere"));
    EXPECT_FALSE(engine_.scenes().loadScene("../Game"));
}

TEST_F(ContentScenes, AddsASceneOverFramesWithProgress) {
    ASSERT_TRUE(engine_.scenes().loadScene("Game"));
    frame();
    auto op = engine_.scenes().loadSceneAsync("Hud", LoadSceneMode::Additive);
    std::vector<float> progress;
    // The limit of ten frames ends the loop if the load never completes, so the test fails at the
    // assertion below instead of hanging.
    while (!op->isDone() && progress.size() < 10) {
        frame();
        progress.push_back(op->progress());
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    // At least two samples mean the load took more than one frame. The order check allows equal
    // neighbours, as a frame need not move the progress.
    EXPECT_GT(progress.size(), 1u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.f);
    EXPECT_NE(GameObject::find("HudRoot"), nullptr);
    EXPECT_NE(GameObject::find("Player"), nullptr);
    // Additive mode keeps "Game" loaded, which is why objects of both scenes are found.
    EXPECT_EQ(engine_.scenes().loadedScenes().size(), 2u);
}

TEST_F(ContentScenes, ALoadedScenePinsTheResourcesItRefersTo) {
    ASSERT_TRUE(engine_.scenes().loadScene("Game"));
    frame();
    // While "Game" is loaded, its Mover refers to configs/hard, so nothing can be freed. Loading
    // "Hud" without a mode replaces "Game" and drops that hold.
    EXPECT_EQ(Resources::unloadUnused(), 0u);
    EXPECT_TRUE(Resources::isLoaded("configs/hard"));
    ASSERT_TRUE(engine_.scenes().loadScene("Hud"));
    frame();
    // The count is a lower bound because configs/hard refers to further resources that can go with
    // it.
    EXPECT_GE(Resources::unloadUnused(), 1u);
    EXPECT_FALSE(Resources::isLoaded("configs/hard"));
}

TEST_F(ContentScenes, BadSceneContentIsReportedAndTheRestLoads) {
    // The file has three faults: a number where the second object belongs, an unregistered
    // component type on the third, and an unknown top-level key.
    writeFile("scenes/Broken",
              R"({"objects": [{"name": "Good"}, 7, {"name": "Odd", "components": [{"type": "Nope"}]}],
                                   "lights": []})");
    ASSERT_TRUE(engine_.scenes().loadScene("Broken"));
    frame();
    EXPECT_NE(GameObject::find("Good"), nullptr);
    // The object stays even though its one component could not be made.
    EXPECT_NE(GameObject::find("Odd"), nullptr);
    auto errs = errors();
    ASSERT_EQ(errs.size(), 3u) << ::testing::PrintToString(errs);
    // The unknown key is reported first although it stands last in the text.
    EXPECT_THAT(errs[0], HasSubstr("scenes/Broken.json: /lights: expected only the key objects"));
    EXPECT_THAT(errs[1], HasSubstr("scenes/Broken.json: /objects/1: expected an object (a scene object)"));
    EXPECT_THAT(errs[2],
                HasSubstr("scenes/Broken.json: /objects/2/components/0/type: expected a registered"));
}

TEST_F(ContentScenes, AMalformedSceneFileLoadsAnEmptySceneWithOneError) {
    writeFile("scenes/Torn", R"({"objects": [)");
    // The text stops inside the array, so no object can be read from it. The load still returns
    // true and the scene becomes active under its name, with no roots.
    ASSERT_TRUE(engine_.scenes().loadScene("Torn"));
    frame();
    EXPECT_EQ(engine_.scenes().activeScene().name(), "Torn");
    EXPECT_EQ(engine_.scenes().activeScene().rootCount(), 0);
    EXPECT_EQ(errors().size(), 1u);
}

}  // namespace
}  // namespace contenttest
