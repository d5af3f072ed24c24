// Scenes: root order, single and additive loads, survivors, async progress, unloading.
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace engine::testing {
namespace {

// Registers three scenes whose builders each create one root called "<name>Root" with a recorder
// labelled with the scene's name, so the trace shows which scene a hook came from. The base class
// has already built the engine when this constructor runs.
class SceneLoadTest : public SceneTest {
  protected:
    SceneLoadTest() {
        // The builder runs long after this loop, so it copies the pointer; the string literal it
        // points to lives as long as the program.
        for (const char* name : {"Menu", "Game", "Extra"})
            engine.scenes().registerScene(name, [name](Scene&) {
                GameObject* go = GameObject::create(std::string(name) + "Root");
                addRecorder(go, name);
            });
    }
    SceneManager& scenes() { return engine.scenes(); }
    std::vector<std::string> loadedNames() {
        std::vector<std::string> out;
        for (Scene* s : scenes().loadedScenes())
            out.push_back(s->name());
        return out;
    }
};

TEST_F(SceneLoadTest, ASingleLoadTakesEffectAtTheEndOfTheFrameAndReplacesTheLoadedScenes) {
    addRecorder(GameObject::create("Old"), "Old");
    // Runs Old through awake, onEnable and start, so that after the clear only its update and its
    // teardown can show up.
    frame();
    trace().clear();
    // A true result means the request was accepted, not that the scene is loaded.
    EXPECT_TRUE(scenes().loadScene("Game"));
    EXPECT_EQ(GameObject::find("GameRoot"), nullptr) << "nothing happens before the end of the frame";
    frame();
    // Old still gets its update in the frame of the load. Its teardown hooks come before the new
    // scene's awake, so old and new behaviours never overlap, and Game.start is absent because it
    // waits for the next frame.
    EXPECT_EQ(trace().str(), "| Old.update Old.onDisable Old.onDestroy Game.awake Game.onEnable");
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Game"});
    EXPECT_EQ(scenes().activeScene().name(), "Game");
    ASSERT_NE(GameObject::find("GameRoot"), nullptr);
    EXPECT_EQ(GameObject::find("GameRoot")->scene(), &scenes().activeScene());
    EXPECT_EQ(GameObject::find("Old"), nullptr);
    trace().clear();
    frame();
    EXPECT_EQ(trace().str(), "| Game.start Game.update") << "new objects start in the next frame";
}

TEST_F(SceneLoadTest, AnAdditiveLoadKeepsTheOthersAndTheActiveScene) {
    scenes().loadScene("Menu");
    frame();
    scenes().loadScene("Extra", LoadSceneMode::Additive);
    frame();
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Menu", "Extra"}));
    // Adding a scene does not make it active; that takes setActiveScene(), which then redirects
    // where new objects go.
    EXPECT_EQ(scenes().activeScene().name(), "Menu");
    EXPECT_EQ(GameObject::find("ExtraRoot")->scene()->name(), "Extra");
    EXPECT_NE(GameObject::find("MenuRoot"), nullptr);
    // Objects created outside a load go to the active scene.
    EXPECT_EQ(GameObject::create("Loose")->scene()->name(), "Menu");
    scenes().setActiveScene(*scenes().findScene("Extra"));
    EXPECT_EQ(GameObject::create("Loose2")->scene()->name(), "Extra");
}

TEST_F(SceneLoadTest, ObjectsMarkedDontDestroyOnLoadSurviveASingleLoad) {
    GameObject* keeper = GameObject::create("Keeper");
    GameObject* child = GameObject::create("KeeperChild", &keeper->transform());
    addRecorder(child, "K");
    dontDestroyOnLoad(keeper);
    // Nested has a parent, so the call only logs a warning. The object stays in its scene and goes
    // with it when Game replaces that scene.
    GameObject* notRoot = GameObject::create("Nested", &GameObject::create("Holder")->transform());
    dontDestroyOnLoad(notRoot);
    EXPECT_TRUE(log.containsLevel(LogLevel::Warning, "only works for root objects"));
    scenes().loadScene("Game");
    frame();
    EXPECT_EQ(GameObject::find("Keeper"), keeper);
    EXPECT_EQ(GameObject::find("KeeperChild"), child);
    // Marking the root moves it into a separate scene, and its children go with it, which is why
    // the child's scene is compared with the keeper's.
    EXPECT_EQ(keeper->scene(), &scenes().dontDestroyOnLoadScene());
    EXPECT_EQ(child->scene(), keeper->scene());
    EXPECT_EQ(GameObject::find("Nested"), nullptr);
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Game"}) << "the keeper scene is not a loaded scene";
    // The two are K on the kept child and the recorder on GameRoot.
    EXPECT_EQ(findObjectsOfType<Recorder>().size(), 2u) << "lookups search the kept objects too";
}

TEST_F(SceneLoadTest, HiddenObjectsSurviveLoadsButNoLookupFindsThem) {
    // The holder is inactive, so a lookup that skips inactive objects would miss the template
    // anyway. The checks below pass true to include inactive ones, which leaves hiding as the sole
    // reason it is not found.
    GameObject* holder = GameObject::createInactive("Templates");
    addRecorder(GameObject::create("Template", &holder->transform()), "T");
    hideFromLookups(holder);
    scenes().loadScene("Game");
    frame();
    ASSERT_TRUE(alive(holder)) << "a scene load does not unload the hidden scene";
    EXPECT_EQ(holder->scene(), &scenes().hiddenScene());
    ASSERT_EQ(findObjectsOfType<Recorder>(true).size(), 1u) << "only the loaded scene's root is found";
    EXPECT_EQ(findObjectsOfType<Recorder>(true)[0]->gameObject().name(), "GameRoot")
        << "not even lookups that include inactive objects reach hidden ones";
    EXPECT_EQ(GameObject::find("Templates"), nullptr);
    for (Scene* s : scenes().allScenes())
        EXPECT_NE(s, &scenes().hiddenScene());
}

TEST_F(SceneLoadTest, AnAsyncLoadReportsProgressEachFrameAndCompletesInTheThirdFrame) {
    auto op = scenes().loadSceneAsync("Extra");
    int completed = 0;
    // Setting the callback after the call is early enough, because the operation does not finish
    // before the third frame.
    op->completed = [&] { ++completed; };
    std::vector<float> progress;
    std::vector<bool> present;
    // The fourth pass goes one frame beyond completion, to show that progress stays at 1 and the
    // callback does not run again.
    for (int k = 0; k < 4; ++k) {
        frame();
        progress.push_back(op->progress());
        present.push_back(GameObject::find("ExtraRoot") != nullptr);
        // k counts from 0, so the third frame is k == 2, the same frame in which ExtraRoot first
        // exists.
        EXPECT_EQ(op->isDone(), k >= 2);
    }
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 1.f, 1.f}));
    EXPECT_EQ(present, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(op->failed());
    // No mode was given, yet Untitled is still loaded: an async load adds by default, while
    // loadScene() replaces by default.
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Untitled", "Extra"}));
}

TEST_F(SceneLoadTest, UnknownScenesAreRefusedWithAnError) {
    EXPECT_FALSE(scenes().loadScene("Nowhere"));
    // A refused async load still returns an operation, already done and failed, so a caller can
    // poll it without a null check.
    auto op = scenes().loadSceneAsync("Nowhere");
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    // One message from each of the two calls.
    EXPECT_EQ(log.count("Scene 'Nowhere' couldn't be loaded"), 2u);
    frame();
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Untitled"});
}

TEST_F(SceneLoadTest, TheBuilderServesNamesNotRegisteredByCode) {
    std::vector<std::string> built;
    // The first callback builds a scene and reports success; the second only says whether a name
    // is known. Objects created inside the first land in the scene being built, not in the active
    // one.
    scenes().setSceneBuilder(
        [&](std::string_view name, Scene& into) {
            built.emplace_back(name);
            EXPECT_FALSE(into.isLoaded());
            GameObject::create("FromBuilder");
            return name == "level1";
        },
        [](std::string_view name) { return name.rfind("level", 0) == 0; });
    EXPECT_FALSE(scenes().loadScene("menu2"));
    EXPECT_TRUE(scenes().loadScene("level1"));
    // "Game" would fail the prefix test, so its acceptance shows that registered names do not
    // depend on the builder. It is also absent from built.
    EXPECT_TRUE(scenes().loadScene("Game", LoadSceneMode::Additive)) << "registered scenes come first";
    std::vector<std::string> loadedEvents;
    scenes().sceneLoaded = [&](Scene& s, LoadSceneMode) { loadedEvents.push_back(s.name()); };
    frame();
    EXPECT_EQ(built, std::vector<std::string>{"level1"});
    // Both requests are carried out at the end of the same frame in the order they were made:
    // level1 replaces the old scene, then Game joins it.
    EXPECT_EQ(loadedEvents, (std::vector<std::string>{"level1", "Game"}));
    EXPECT_EQ(GameObject::find("FromBuilder")->scene()->name(), "level1");
    EXPECT_TRUE(scenes().findScene("level1")->isLoaded());
    // level2 passes the name test, so the request is accepted. The builder then returns false for
    // it, and the failure appears only as a logged error after the frame.
    EXPECT_TRUE(scenes().loadScene("level2"));
    frame();
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Scene 'level2' couldn't be built"));
}

TEST_F(SceneLoadTest, UnloadingDestroysTheScenesObjectsButNeverTheLastScene) {
    scenes().loadScene("Extra", LoadSceneMode::Additive);
    frame();
    Scene* extra = scenes().findScene("Extra");
    // Makes the scene about to go the active one, so the test also covers the active scene falling
    // back to one that remains.
    scenes().setActiveScene(*extra);
    trace().clear();
    scenes().unloadScene(*extra);
    EXPECT_NE(GameObject::find("ExtraRoot"), nullptr);
    frame();
    // ExtraRoot was created at the end of the previous frame, so it still gets start and update
    // here before the unload destroys it at the end of the frame.
    EXPECT_EQ(trace().str(), "| Extra.start Extra.update Extra.onDisable Extra.onDestroy");
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Untitled"});
    EXPECT_EQ(scenes().activeScene().name(), "Untitled");
    // With one scene left the request logs an error and changes nothing, so there is still an
    // active scene for new objects.
    scenes().unloadScene(scenes().activeScene());
    frame();
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Untitled"});
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "cannot be unloaded: it is the only loaded scene"));
}

TEST_F(SceneLoadTest, ALoadRequestedByANewObjectsHookWaitsForTheNextFrame) {
    scenes().registerScene("Chain", [](Scene&) {
        // Creating the root inactive holds back awake until setActive(true), by which time the
        // then callback is in place to catch it.
        GameObject* root = GameObject::createInactive("ChainRoot");
        Recorder* r = addRecorder(root, "Chain");
        r->then = [](Recorder&, const std::string& hook) {
            // awake runs while Chain itself is being loaded. The nested request is queued and not
            // carried out in the same pass, so Chain is active for one full frame before Game
            // replaces it.
            if (hook == "awake") Engine::current().scenes().loadScene("Game");
        };
        root->setActive(true);
    });
    scenes().loadScene("Chain");
    frame();
    EXPECT_EQ(scenes().activeScene().name(), "Chain");
    frame();
    EXPECT_EQ(scenes().activeScene().name(), "Game");
}

TEST_F(SceneLoadTest, RootObjectsKeepTheirOrder) {
    std::vector<GameObject*> made;
    for (int k = 0; k < 5; ++k)
        made.push_back(GameObject::create("R" + std::to_string(k)));
    // Removing R1 closes the gap without disturbing the order of the others.
    destroyImmediate(made[1]);
    // An object that leaves its parent joins the end of the root list, not a place beside its old
    // parent R3. The count is therefore 5 - 1 + 1 = 5.
    GameObject::create("child", &made[3]->transform())->transform().setParent(nullptr);
    auto roots = scenes().activeScene().rootObjects();
    std::vector<std::string> names;
    for (auto* r : roots)
        names.push_back(r->name());
    EXPECT_EQ(names, (std::vector<std::string>{"R0", "R2", "R3", "R4", "child"}));
    EXPECT_EQ(scenes().activeScene().rootCount(), 5);
}

}  // namespace
}  // namespace engine::testing
