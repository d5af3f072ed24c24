/*
 * Covers a level definition from loading its template to preparing the instances made from it. The
 * template is loaded from its path on first use, or ahead of time by a background task, and both
 * ways fill the same cache and stamp the local index on it. Once an instance exists,
 * handleLevelInstanceCreated runs the customisation, assigns the definition, calls the listeners
 * and then tells the structure provider. The tests fix that order and show how far it gets when a
 * callback throws.
 */
#include "game/core/LevelDefinition.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/content_builder.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/core/Level.h"
#include "game/core/LevelStructureProvider.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

// A provider without levels that counts how often it hears of a new instance. The other overrides
// exist because the base class requires them and give neutral answers.
class CountingProvider : public LevelStructureProvider {
  public:
    int told = 0;
    void handleLevelInstanceCreated(Level*) override { ++told; }
    int getLevelCount() override { return 0; }
    LevelDefinition* getLevelDefinition(int, int) override { return nullptr; }
    int getTransitionLevelCount() override { return 0; }
    int getPlayableLevelCount() override { return 0; }
    int getLocalPlayableLevelIndex(int localIndex) override { return localIndex; }
    bool disableLevel(int, int) override { return false; }
};

class LevelDefinitionTest : public ::testing::Test {
  protected:
    // Runs after the members below are constructed, so the template is already registered when its
    // path is handed to the definition.
    void SetUp() override {
        definition = engine::GameObject::create("Definition")->addComponent<LevelDefinition>();
        definition->levelPrefabPath = level.path();
        definition->localLevelIndex = 7;
        provider = engine::GameObject::create("Provider")->addComponent<CountingProvider>();
        definition->structureProvider = provider;
    }
    // Instantiates through the definition, so the instance comes from the template that carries
    // the local index. Gives null when the path names no level.
    Level* newInstance() {
        Level* prefab = definition->getLevelPrefab();
        return prefab ? engine::instantiate(*prefab) : nullptr;
    }

    engine::LogCapture log;
    engine::Engine engine;
    // Declared before the template, whose factory increments it through the captured this.
    int builds = 0;
    // Declared after the engine and therefore destroyed first, which takes the registration away
    // while the engine still exists.
    gametest::ScopedTemplate level{"tests/core/definition_level", [this](engine::GameObject& root) {
                                       ++builds;
                                       root.addComponent<Level>();
                                   }};
    LevelDefinition* definition = nullptr;
    CountingProvider* provider = nullptr;
};

TEST_F(LevelDefinitionTest, TheTemplateIsLoadedOnceAndGetsTheLocalIndex) {
    Level* first = definition->getLevelPrefab();
    Level* second = definition->getLevelPrefab();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // The factory ran once for two requests, so the second one was answered from the cache.
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(first->levelIndex, 7);
    // Zero means that nothing was released: the definition's cache counts as a use of the
    // template.
    EXPECT_EQ(engine::Resources::unloadUnused(), 0u) << "the cached template stays loaded";
    EXPECT_EQ(definition->getLevelPrefab(), first);
}

TEST_F(LevelDefinitionTest, APathThatNamesNoLevelGivesNone) {
    definition->levelPrefabPath = "tests/core/no_such_level";
    EXPECT_EQ(definition->getLevelPrefab(), nullptr);
}

TEST_F(LevelDefinitionTest, AnUnsafeTemplatePathInContentIsOneErrorNamingTheFileAndField) {
    engine::ContentBuilder builder("levels/road.json");
    builder.readFields(*definition, engine::typeOf<LevelDefinition>(),
                       nlohmann::json{{"levelPrefabPath", "../outside"}}, "/children/0/components/0/fields");
    // The rejected value does not overwrite the path that SetUp assigned.
    EXPECT_EQ(definition->levelPrefabPath, level.path()) << "the field is left as it was";
    std::vector<std::string> errors;
    for (auto& line : log.lines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with start position 0 can match only at the beginning, so this tests for a prefix and
    // leaves the end of the message open.
    EXPECT_EQ(
        errors[0].rfind("levels/road.json: /children/0/components/0/fields/levelPrefabPath: expected a safe "
                        "resource path (\"../outside\"",
                        0),
        0u)
        << errors[0];
}

TEST_F(LevelDefinitionTest, PreloadingFillsTheCacheInTheBackgroundAndSaysHowLongItTook) {
    bool done = false;
    // The lambda captures nothing and takes its data as parameters. Parameters are copied into the
    // coroutine frame, whereas captures would live in the temporary lambda, which is gone before
    // the task resumes.
    definition->startTask([](LevelDefinition* d, bool* flag) -> engine::Task {
        co_await d->preloadLevel();
        *flag = true;
    }(definition, &done));
    // Starting the task does not complete the load. It needs the frames run below, and the limit
    // there keeps a stuck preload from hanging the test.
    EXPECT_FALSE(done);
    engine.runUntil([&] { return done; }, 20);
    ASSERT_TRUE(done);
    ASSERT_NE(definition->cachedLevelPrefab.get(), nullptr);
    // Preloading must stamp the index as well, since a later getLevelPrefab finds the cache filled
    // and loads nothing.
    EXPECT_EQ(definition->cachedLevelPrefab->levelIndex, 7);
    EXPECT_TRUE(log.contains("Took "));
    EXPECT_TRUE(log.contains(" to preload level"));
}

TEST_F(LevelDefinitionTest, PreloadingACachedTemplateEndsAtOnceAndLogsNothing) {
    definition->getLevelPrefab();
    log.clear();
    // With the cache filled the task has nothing to wait for and finishes inside startTask, so no
    // frame is run before the check.
    const engine::TaskHandle preload = definition->startTask(definition->preloadLevel());
    EXPECT_FALSE(preload.isRunning());
    EXPECT_FALSE(log.contains("to preload level"));
}

TEST_F(LevelDefinitionTest, AnInstanceIsAssignedItsDefinitionAndTheListenersAndProviderAreTold) {
    int heard = 0;
    // An empty listener is accepted, and calling the listeners must pass over it. Calling an empty
    // std::function would throw, and the provider would then not be told.
    definition->registerLevelInstanceCreationListener(nullptr);
    definition->registerLevelInstanceCreationListener([&](Level*) { ++heard; });
    std::string customisedFirst;
    definition->levelInstanceCustomizationFunc = [&](Level* instance) {
        // Notes whether the definition is already assigned when the customisation runs. It is not,
        // so a customisation cannot rely on levelDefinition.
        customisedFirst = instance->levelDefinition ? "after" : "before";
    };
    Level* instance = newInstance();
    definition->handleLevelInstanceCreated(instance);
    EXPECT_EQ(instance->levelDefinition.get(), definition);
    EXPECT_EQ(customisedFirst, "before");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(provider->told, 1);
}

// The listeners come between the assignment and the provider. The exception is caught around them,
// so the assignment stands but the provider call is never reached.
TEST_F(LevelDefinitionTest, AThrowingListenerIsLoggedAndTheProviderIsNotTold) {
    definition->registerLevelInstanceCreationListener(
        [](Level*) { throw std::runtime_error("listener broke"); });
    Level* instance = newInstance();
    definition->handleLevelInstanceCreated(instance);
    EXPECT_EQ(instance->levelDefinition.get(), definition) << "assigned before the listeners run";
    EXPECT_EQ(provider->told, 0);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "Error when assigning level definition to level" +
                                                               instance->gameObject().name()));
    EXPECT_TRUE(log.contains("listener broke"));
}

// Unlike a throwing listener, a throwing customisation does not cut the rest short: its error is
// logged, then the assignment and the provider call go ahead.
TEST_F(LevelDefinitionTest, AThrowingCustomisationIsLoggedAndTheInstanceIsPreparedAnyway) {
    definition->levelInstanceCustomizationFunc = [](Level*) {
        throw std::runtime_error("customisation broke");
    };
    Level* instance = newInstance();
    EXPECT_NO_THROW(definition->handleLevelInstanceCreated(instance));
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "Error when assigning level definition to level"));
    EXPECT_TRUE(log.contains("customisation broke"));
    EXPECT_EQ(instance->levelDefinition.get(), definition);
    EXPECT_EQ(provider->told, 1);
}

TEST_F(LevelDefinitionTest, DisplayIndexes) {
    definition->playableLocalLevelIndex = 3;
    definition->playableGlobalLevelIndex = 23;
    EXPECT_EQ(definition->getDisplayLevelIndex(), 3);
    EXPECT_EQ(definition->getLoopAwareDisplayLevelIndex(), 23);
}

}  // namespace
