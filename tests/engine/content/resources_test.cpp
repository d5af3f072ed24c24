// Resources: loading by path with a cache, types, missing files, path safety, data asset hooks, unloading,
// code factories and asynchronous loads stepped frame by frame.
#include "engine/content/resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content_test_types.h"
#include "tests/support/engine_state_cases.h"

namespace contenttest {
namespace {

using engine::AssetRef;
using engine::GameObject;
using engine::LoadMode;
using engine::Resources;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using ResourcesTest = ContentTest;

TEST_F(ResourcesTest, LoadsOncePerPathAndSharesTheResult) {
    Config* a = Resources::load<Config>("configs/easy");
    ASSERT_NE(a, nullptr);
    // The second load returns the same pointer, so a change made through one user of the asset is
    // seen by the others.
    EXPECT_EQ(Resources::load<Config>("configs/easy"), a);
    EXPECT_TRUE(Resources::isLoaded("configs/easy"));
    // The name is the last part of the path, as the file itself does not give one.
    EXPECT_EQ(a->name(), "easy");
    EXPECT_EQ(a->resourcePath(), "configs/easy");
    EXPECT_EQ(Resources::pathOf(a), "configs/easy");
    EXPECT_EQ(a->mode, Mode::Fast);
    ASSERT_EQ(a->ranges.size(), 1u);
    EXPECT_EQ(a->ranges[0].max, 4);
    // Two loads but one entry: the hook belongs to reading the file, not to asking for it. The
    // value 5 comes from the file, as the default is 3.
    EXPECT_THAT(Config::hooks(), ElementsAre("loaded configs/easy lives=5"));
}

TEST_F(ResourcesTest, LevelRecordsLoadByNumberedPath) {
    auto* level = Resources::load<Config>("levels/map_" + std::to_string(1));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->title, "Level 1");
    // By default a missing file just gives null, so code can probe numbered levels without filling
    // the log.
    EXPECT_EQ(Resources::load<Config>("levels/map_" + std::to_string(2)), nullptr);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(ResourcesTest, AnotherTypeGivesNoneAndAnErrorOnlyWhenRequired) {
    // The file is a good Config, so the null comes from the type that was asked for, not from the
    // content.
    EXPECT_EQ(Resources::load<OtherAsset>("configs/easy"), nullptr);
    EXPECT_EQ(Resources::load<GameObject>("configs/easy"), nullptr);
    EXPECT_EQ(Resources::load<Config>("templates/wheel"), nullptr);
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_EQ(Resources::load<OtherAsset>("configs/easy", LoadMode::Required), nullptr);
    // The lone slash after the file name points at the top of the file, as the mismatch concerns
    // the whole asset and not one field.
    EXPECT_THAT(errors(), ElementsAre("configs/easy.json: /: expected OtherAsset, found Config"));
}

TEST_F(ResourcesTest, AMissingFileIsAnErrorOnlyWhenRequired) {
    EXPECT_EQ(Resources::loadObject("configs/none"), nullptr);
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_EQ(Resources::loadObject("configs/none", LoadMode::Required), nullptr);
    auto errs = errors();
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_THAT(errs[0], HasSubstr("configs/none.json: /: file not found"));
    // Missing files are not remembered: one written later loads.
    writeFile("configs/none", R"({"type": "OtherAsset", "fields": {"weight": 2}})");
    // The two failed loads above must not have left a remembered result for this path, or the new
    // file would stay invisible.
    auto* late = Resources::load<OtherAsset>("configs/none");
    ASSERT_NE(late, nullptr);
    EXPECT_FLOAT_EQ(late->weight, 2.f);
}

TEST_F(ResourcesTest, PathsNeverLeaveTheContentRoot) {
    // A file just outside the root must stay out of reach, whatever the path says.
    std::ofstream(root_.parent_path() / "outside.json") << R"({"type": "Config"})";
    // The path climbs out of the root, returns to it by name and leaves again. It ends at a file
    // that exists, so a null result cannot be put down to a missing file.
    const std::string outside = "../" + root_.filename().string() + "/../outside";
    // The last entry has a null character inside and passes its length of 14. Without the length
    // it would end at "configs/easy", which loads.
    for (std::string bad :
         {outside, std::string("/etc/passwd"), (root_.parent_path() / "outside").string(),
          std::string("configs\\easy"), std::string("configs/./easy"), std::string("configs/easy\0x", 14)}) {
        log_.clear();
        EXPECT_EQ(Resources::loadObject(bad), nullptr) << bad;
        auto errs = errors();
        // A refused path is logged even though the load is not marked as required, unlike a
        // missing file.
        ASSERT_EQ(errs.size(), 1u) << bad;
        EXPECT_THAT(errs[0], HasSubstr("refused"));
    }
    // This file lies beside the root, where the fixture's TearDown does not reach.
    std::filesystem::remove(root_.parent_path() / "outside.json");
}

TEST_F(ResourcesTest, AFileThatIsALinkLeadingOutsideTheRootIsRefused) {
    namespace fs = std::filesystem;
    // The name is derived from the test's unique temporary folder, so test processes running at
    // the same time do not share it.
    const fs::path outside = root_.parent_path() / (root_.filename().string() + "-outside");
    fs::create_directories(outside);
    std::ofstream(outside / "secret.json") << R"({"type": "Config", "fields": {"lives": 9}})";
    fs::create_symlink(outside / "secret.json", root_ / "configs" / "linked.json");
    // One link replaces a file and the other a folder on the way to it. Both lead to the same file
    // outside, so checking just the last part of a path would miss the second.
    fs::create_directory_symlink(outside, root_ / "linked");
    // A link that stays inside the root is followed.
    fs::create_symlink(root_ / "configs" / "easy.json", root_ / "configs" / "alias.json");
    for (const char* path : {"configs/linked", "linked/secret"}) {
        SCOPED_TRACE(path);
        log_.clear();
        EXPECT_EQ(Resources::loadObject(path), nullptr);
        auto errs = errors();
        ASSERT_EQ(errs.size(), 1u) << ::testing::PrintToString(errs);
        EXPECT_EQ(errs[0],
                  std::string(path) +
                      ".json: /: expected a file inside the content root (it is a link leading outside)");
    }
    log_.clear();
    auto* alias = Resources::load<Config>("configs/alias");
    ASSERT_NE(alias, nullptr);
    // The value 5 is the one in configs/easy, which shows that the link was followed to it.
    EXPECT_EQ(alias->lives, 5);
    EXPECT_THAT(errors(), IsEmpty());
    std::error_code ec;
    // The folder is outside root_ and so needs its own removal.
    fs::remove_all(outside, ec);
}

TEST_F(ResourcesTest, BadDataAssetFilesAreReportedOnceAndGiveNone) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"type": "Nope"})",
         "bad/asset.json: /type: expected a registered data asset type (no type \"Nope\")"},
        {R"({"type": "Mover"})",
         "bad/asset.json: /type: expected a data asset type (\"Mover\" is not a data asset)"},
        {R"({"type": 3})", "bad/asset.json: /type: expected the name of a data asset type, found an integer"},
        {R"({"type": "Config", "fields": {"lives": 2,)", "bad/asset.json: /: expected well-formed JSON"},
        {R"({"type": "Config", "fields": {"lives": 1e400}})",
         "bad/asset.json: /fields/lives: expected a value the JSON reader can hold (line 1, column"},
    };
    // The cases share one path. The last one uses 1e400, which is well-formed JSON but larger than
    // a double can hold, so it gets a message of its own.
    for (auto& c : cases) {
        log_.clear();
        // A failure is remembered for its path. Without this step the next case would get the old
        // null and its new text would not be read.
        Resources::unloadAll();
        writeFile("bad/asset", c.text);
        EXPECT_EQ(Resources::loadObject("bad/asset"), nullptr) << c.text;
        // The second load gives null again from the remembered failure and adds no error, which is
        // why the count below is one.
        EXPECT_EQ(Resources::loadObject("bad/asset"), nullptr) << c.text;
        auto errs = errors();
        ASSERT_EQ(errs.size(), 1u) << c.text << ::testing::PrintToString(errs);
        // Only the start is compared, since some messages go on with details from the JSON reader.
        EXPECT_THAT(errs[0], ::testing::StartsWith(c.error));
    }
}

TEST_F(ResourcesTest, DataAssetFieldErrorsLeaveTheRestOfTheAsset) {
    // The file holds four faults: an unknown top-level key, a word for a number, an unknown enum
    // name and a misspelt field. "title" is the one good entry.
    writeFile("bad/asset", R"({"type": "Config", "color": 1,
                               "fields": {"lives": "many", "title": "Kept", "mode": "Sideways", "lifes": 2}})");
    auto* config = Resources::load<Config>("bad/asset");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->title, "Kept");
    // A field that could not be read keeps the default from the class.
    EXPECT_EQ(config->lives, 3);
    EXPECT_EQ(config->mode, Mode::Slow);
    auto errs = errors();
    ASSERT_EQ(errs.size(), 4u) << ::testing::PrintToString(errs);
    EXPECT_THAT(errs[0], HasSubstr("bad/asset.json: /color: expected one of the keys type, fields"));
    // The order is not that of the text: "lifes" stands last in the file but is reported before
    // "lives".
    EXPECT_THAT(errs[1], HasSubstr("bad/asset.json: /fields/lifes: expected a field of Config"));
    EXPECT_THAT(errs[2], HasSubstr("bad/asset.json: /fields/lives: expected an integer"));
    EXPECT_THAT(errs[3], HasSubstr("bad/asset.json: /fields/mode: expected one of the value names"));
}

TEST_F(ResourcesTest, DataAssetHooksRunAfterTheFieldsAndOnUnload) {
    Config* easy = Resources::load<Config>("configs/easy");
    ASSERT_NE(easy, nullptr);
    // The handle can be asked whether its object still exists. The raw pointer may not be used
    // after the unload.
    engine::Handle<Config> handle(easy);
    EXPECT_TRUE(Resources::unload("configs/easy"));
    // The second call finds nothing loaded under the path and says so by returning false.
    EXPECT_FALSE(Resources::unload("configs/easy"));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(Resources::isLoaded("configs/easy"));
    EXPECT_THAT(Config::hooks(), ElementsAre("loaded configs/easy lives=5", "unloaded configs/easy"));
}

TEST_F(ResourcesTest, AThrowingHookIsLoggedAndTheAssetStaysLoaded) {
    writeFile("configs/throwing", R"({"type": "Config", "fields": {"title": "throw"}})");
    Config* config = Resources::load<Config>("configs/throwing");
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(log_.containsLevel(engine::LogLevel::Exception, "config refused"));
    // The hook runs when the fields are already in place, so its exception costs the asset nothing
    // but the rest of the hook.
    EXPECT_TRUE(Resources::isLoaded("configs/throwing"));
}

TEST_F(ResourcesTest, UnloadAllEndsEveryDataAsset) {
    ASSERT_NE(Resources::load<Config>("configs/hard"), nullptr);  // loads configs/easy through "next"
    EXPECT_EQ(Resources::loadedCount(), 3u);                      // hard, easy, and easy's wheel template
    Resources::unloadAll();
    EXPECT_EQ(Resources::loadedCount(), 0u);
    // rfind with position 0 tests whether the entry begins with "unloaded". There are two such
    // entries for three resources because the wheel is a template and has no Config hook.
    EXPECT_EQ(std::count_if(Config::hooks().begin(), Config::hooks().end(),
                            [](const std::string& h) { return h.rfind("unloaded", 0) == 0; }),
              2);
}

TEST_F(ResourcesTest, UnloadUnusedFreesWhatNothingPins) {
    AssetRef<Config> hard("configs/hard");
    // An AssetRef loads on first use, so this get() is what brings the whole chain in.
    ASSERT_NE(hard.get(), nullptr);
    ASSERT_TRUE(Resources::isLoaded("configs/easy"));
    // hard is held by the AssetRef, easy by hard, the wheel by easy.
    EXPECT_EQ(Resources::unloadUnused(), 0u);
    EXPECT_TRUE(Resources::isLoaded("templates/wheel"));
    hard.reset();
    // One call frees all three: once hard goes, nothing holds easy, and then nothing holds the
    // wheel.
    EXPECT_EQ(Resources::unloadUnused(), 3u);
    EXPECT_EQ(Resources::loadedCount(), 0u);
}

// Only the named resource and what it refers to are candidates; each goes only when nothing else holds it.
TEST_F(ResourcesTest, UnloadIfUnusedFreesOneResourceAndWhatOnlyItHeld) {
    writeFile("configs/apart", R"({"type": "Config", "fields": {"title": "Apart"}})");
    ASSERT_NE(Resources::load<Config>("configs/apart"), nullptr);  // unpinned, but not a candidate
    ASSERT_NE(Resources::load<Config>("configs/hard"), nullptr);   // hard -> easy -> wheel
    // Gives easy a second holder besides hard, so that it can outlive hard.
    AssetRef<Config> easy("configs/easy");
    ASSERT_NE(easy.get(), nullptr);
    // Of the three resources in the chain only hard has lost its last holder, so the count is 1.
    EXPECT_EQ(Resources::unloadIfUnused("configs/hard"), 1u);
    EXPECT_FALSE(Resources::isLoaded("configs/hard"));
    EXPECT_TRUE(Resources::isLoaded("configs/easy")) << "held by an AssetRef";
    EXPECT_TRUE(Resources::isLoaded("templates/wheel")) << "held by easy";
    // The pin takes over from the AssetRef, which is dropped on the next line. From then on the
    // pin alone keeps easy loaded.
    engine::ResourcePin pinned = Resources::pin("configs/easy");
    easy.reset();
    EXPECT_EQ(Resources::unloadIfUnused("configs/easy"), 0u) << "held by a pin";
    pinned.reset();
    EXPECT_EQ(Resources::unloadIfUnused("configs/easy"), 2u) << "easy, then the wheel only it held";
    EXPECT_EQ(Resources::unloadIfUnused("configs/easy"), 0u) << "not loaded";
    EXPECT_TRUE(Resources::isLoaded("configs/apart"));
    // What remains is configs/apart. Nothing holds it, but the calls above never named it or
    // anything that refers to it.
    EXPECT_EQ(Resources::loadedCount(), 1u);
}

TEST_F(ResourcesTest, ResourcesThatReferToEachOtherAreFreedTogether) {
    writeFile(
        "cycle/a",
        R"({"name": "A", "components": [{"type": "Mover", "fields": {"prefab": {"asset": "cycle/b"}}}]})");
    writeFile(
        "cycle/b",
        R"({"name": "B", "components": [{"type": "Mover", "fields": {"prefab": {"asset": "cycle/a"}}}]})");
    ASSERT_NE(Resources::load<GameObject>("cycle/a"), nullptr);
    // Pinning one half of the cycle keeps both: b is pinned, and b refers to a.
    engine::ResourcePin pin = Resources::pin("cycle/b");
    EXPECT_EQ(Resources::unloadUnused(), 0u);
    pin.reset();
    // Each of the two is still referred to by the other at this point. Being referred to is
    // therefore not enough to stay; the chain has to start at something pinned.
    EXPECT_EQ(Resources::unloadUnused(), 2u);
}

TEST_F(ResourcesTest, AnAssetRefLoadsAgainAfterAnUnload) {
    AssetRef<Config> ref("configs/easy");
    EXPECT_FALSE(Resources::isLoaded("configs/easy"));  // loaded on first use
    Config* first = ref.get();
    ASSERT_NE(first, nullptr);
    Resources::unload("configs/easy");
    // The reference keeps the path as well, so after the unload it reads the file again instead of
    // giving out the old pointer. The variable first must not be used from here on.
    Config* second = ref.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->lives, 5);
    EXPECT_FALSE(AssetRef<Config>("configs/none"));
    // get() and the bool test treat a missing asset as an ordinary result, while require() turns
    // it into an exception.
    EXPECT_THROW(AssetRef<Config>("configs/none").require(), engine::MissingReferenceError);
    // The file exists but holds a Config, so a reference of another type is empty as well.
    EXPECT_FALSE(AssetRef<OtherAsset>("configs/easy"));
}

TEST_F(ResourcesTest, FactoriesBuildTemplatesReachedByTheirPath) {
    int builds = 0;
    Resources::registerTemplateFactory("generated/box", [&builds](GameObject& root) {
        ++builds;
        // The factory receives a root that already exists and only has to fill it; it neither
        // creates nor returns the object.
        root.addComponent<Marker>()->value = 11;
        GameObject::createInactive("Lid", &root.transform());
    });
    GameObject* box = Resources::load<GameObject>("generated/box");
    ASSERT_NE(box, nullptr);
    // The factory sets no name, so this one comes from the last part of the path, as for files.
    EXPECT_EQ(box->name(), "box");
    EXPECT_EQ(box->getComponent<Marker>()->value, 11);
    // The template is switched on itself but inactive in the hierarchy, so something above it is
    // inactive.
    EXPECT_FALSE(box->activeInHierarchy());
    EXPECT_TRUE(box->activeSelf());
    // Content refers to it like to a file.
    writeFile("uses_box",
              R"({"components": [{"type": "Mover", "fields": {"prefab": {"asset": "generated/box"}}}]})");
    GameObject* user = Resources::load<GameObject>("uses_box");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->getComponent<Mover>()->prefab.get(), box);
    // The direct load and the reference from the file share one build.
    EXPECT_EQ(builds, 1);
    EXPECT_THAT(errors(), IsEmpty());
    // The factory holds a reference to the local variable builds, so it is removed before that
    // variable goes out of scope.
    Resources::unregisterTemplateFactory("generated/box");
}

TEST_F(ResourcesTest, LoadedTemplatesAreNeverFoundByGameLookups) {
    Resources::registerTemplateFactory("generated/marker",
                                       [](GameObject& root) { root.addComponent<Marker>(); });
    ASSERT_NE(Resources::load<GameObject>("generated/marker"), nullptr);
    // Even with inactive objects included, the search finds no Marker, although the loaded
    // template has one.
    EXPECT_TRUE(engine::findObjectsOfType<Marker>(true).empty())
        << "a lookup over inactive objects must not reach templates";
    EXPECT_EQ(GameObject::find("[Resources]"), nullptr);
    Resources::unregisterTemplateFactory("generated/marker");
}

TEST_F(ResourcesTest, AThrowingFactoryIsReportedOnceAndGivesNone) {
    Resources::registerTemplateFactory("generated/broken",
                                       [](GameObject&) { throw std::runtime_error("no parts"); });
    EXPECT_EQ(Resources::load<GameObject>("generated/broken"), nullptr);
    // The first failure is remembered, so the second load gives null without running the factory
    // or logging again.
    EXPECT_EQ(Resources::load<GameObject>("generated/broken"), nullptr);
    EXPECT_EQ(log_.count("no parts"), 1u);
    // The root handed to the factory existed when it threw, and it must not be left behind in the
    // scene.
    EXPECT_EQ(GameObject::find("broken"), nullptr);
    Resources::unregisterTemplateFactory("generated/broken");
}

TEST_F(ResourcesTest, TemplatesEndWithTheirEngineAndLoadAnewInTheNext) {
    // A handle is used because the template goes away with the inner engine, and a raw pointer
    // could not tell.
    engine::Handle<GameObject> first;
    {
        // The inner block decides how long this engine lives. At its end the engine is destroyed,
        // and the loads below work with the fixture's engine again.
        engine::Engine other;  // current while it lives
        first = Resources::load<GameObject>("templates/wheel");
        ASSERT_TRUE(first);
    }
    EXPECT_FALSE(first);
    // The fixture's engine does not see what was loaded while the other one was current.
    EXPECT_FALSE(Resources::isLoaded("templates/wheel"));
    GameObject* again = Resources::load<GameObject>("templates/wheel");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getComponent<Marker>()->value, 7);
    EXPECT_THAT(errors(), IsEmpty());
}

class AsyncLoading : public ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        // The first file refers to a template and a data asset, so one request leads to three
        // files of both kinds.
        writeFile("async/a", R"({"name": "A", "components": [{"type": "Mover", "fields": {
                                   "prefab": {"asset": "async/b"}, "config": {"asset": "async/c"}}}]})");
        writeFile("async/b", R"({"name": "B"})");
        writeFile("async/c", R"({"type": "Config", "fields": {"lives": 8}})");
    }
    void TearDown() override {
        // The number of files per frame is a static setting that one test raises, so it is put
        // back to 1 here for the tests that follow.
        Resources::setAsyncFilesPerFrame(1);
        ContentTest::TearDown();
    }
};

TEST_F(AsyncLoading, ReadsOneFilePerFrameThenBuilds) {
    auto request = Resources::loadAsync<GameObject>("async/a");
    int completions = 0;
    // The callback is set before the first step, so no completion can be missed.
    request->completed = [&] { ++completions; };
    EXPECT_FALSE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 0.f);
    std::vector<float> progress;
    for (int frame = 0; frame < 3; ++frame) {
        engine_.step(1.f / 60.f);
        progress.push_back(request->progress());
        // At one file per frame, three files need three frames: the request is unfinished after
        // the first two and done after the third.
        EXPECT_EQ(request->isDone(), frame == 2) << frame;
    }
    // a is read and names b and c; then b; then c, after which everything is built.
    EXPECT_NEAR(progress[0], 0.3f, 1e-6);
    // Reading a makes b and c known, so there are three files in total. The values 0.3 and 0.6 are
    // one third and two thirds of 0.9, and progress reaches 1 when everything is built.
    EXPECT_NEAR(progress[1], 0.6f, 1e-6);
    EXPECT_FLOAT_EQ(progress[2], 1.f);
    GameObject* a = request->result();
    ASSERT_NE(a, nullptr);
    // An ordinary load afterwards returns the object built in the background, so both ways share
    // one cache.
    EXPECT_EQ(a, Resources::load<GameObject>("async/a"));
    EXPECT_EQ(a->getComponent<Mover>()->config->lives, 8);
    EXPECT_EQ(completions, 1);
    engine_.runFrames(2);
    // Frames after the end must not report the completion again.
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(AsyncLoading, AFrameBudgetOfSeveralFilesFinishesSooner) {
    // The budget matches the three files that a leads to. Since b and c are found only by reading
    // a, files found during a frame have to be read within that same frame.
    Resources::setAsyncFilesPerFrame(3);
    auto request = Resources::loadAsync<GameObject>("async/a");
    engine_.step(1.f / 60.f);
    EXPECT_TRUE(request->isDone());
    EXPECT_NE(request->result(), nullptr);
}

TEST_F(AsyncLoading, AFileThatCannotBeUsedIsReportedOnceHoweverItIsLoaded) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"malformed", R"({"name": "Level", )", "async/level.json: /: expected well-formed JSON"},
        {"number beyond double", R"({"name": "Level", "layer": 1e400})",
         "async/level.json: /layer: expected a value the JSON reader can hold"},
        {"id twice", R"({"id": 1, "children": [{"id": 1}]})",
         "async/level.json: /children/0/id: expected an id used once in this file"},
    };
    for (const Case& c : cases) {
        for (bool asyncFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) +
                         (asyncFirst ? ", in the background first" : ", at once first"));
            // The rounds reuse one path with other texts, and failures are remembered, so each
            // round starts with nothing kept.
            Resources::unloadAll();
            log_.clear();
            writeFile("async/level", c.text);
            // The order decides which kind of load meets the fault first and reports it. The other
            // kind then has to find the remembered failure.
            if (!asyncFirst) {
                EXPECT_EQ(Resources::load<GameObject>("async/level"), nullptr);
            }
            auto request = Resources::loadAsync<GameObject>("async/level");
            // A bad file still ends its request: it is done, with no result.
            engine_.runFrames(3);
            EXPECT_TRUE(request->isDone());
            EXPECT_EQ(request->result(), nullptr);
            EXPECT_EQ(Resources::load<GameObject>("async/level"), nullptr);
            auto errs = errors();
            // One error stands for two loads in one order and three in the other.
            ASSERT_EQ(errs.size(), 1u) << ::testing::PrintToString(errs);
            EXPECT_THAT(errs[0], ::testing::StartsWith(c.error));
        }
    }
}

TEST_F(AsyncLoading, LoadedMissingMistypedAndRefusedRequestsFinish) {
    ASSERT_NE(Resources::load<Config>("configs/easy"), nullptr);
    // This asset is already loaded, so its request has no file left to read. It must still finish
    // like the others.
    auto cached = Resources::loadAsync<Config>("configs/easy");
    auto missing = Resources::loadAsync<Config>("async/none");
    auto mistyped = Resources::loadAsync<Config>("async/b");
    auto refused = Resources::loadAsync<Config>("../async/b");
    engine_.step(1.f / 60.f);
    engine_.step(1.f / 60.f);
    for (auto* r : {cached.get(), missing.get(), mistyped.get(), refused.get()}) {
        EXPECT_TRUE(r->isDone()) << r->path();
        // Progress reaches 1 for failed requests too, so a progress bar or a waiting loop does not
        // get stuck on them.
        EXPECT_FLOAT_EQ(r->progress(), 1.f);
    }
    EXPECT_EQ(cached->result(), Resources::load<Config>("configs/easy"));
    EXPECT_EQ(missing->result(), nullptr);
    EXPECT_EQ(mistyped->result(), nullptr);
    // The file was loaded, but as a template and not as a Config. object() gives what was found,
    // while result() is null for the wrong type.
    EXPECT_NE(mistyped->object(), nullptr);
    EXPECT_EQ(refused->result(), nullptr);
    EXPECT_EQ(errors().size(), 1u);  // only the refused path
}

TEST_F(ResourcesTest, LoadedResourcesBelongToTheEngine) {
    // The case consists of a name, a step that loads the asset and a check that holds while it is
    // not loaded. Together they test that what one engine loaded is not present in another.
    testsupport::expectStatePerEngine({
        {"data asset", [] { ASSERT_NE(Resources::load<Config>("configs/easy"), nullptr); },
         [] { return !Resources::isLoaded("configs/easy"); }},
    });
}

}  // namespace
}  // namespace contenttest
