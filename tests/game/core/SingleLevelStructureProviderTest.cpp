/*
 * Covers providers that serve one level definition from a template, along with the bonus variants
 * that add an intro and the special definition that marks its levels. A test registers a template,
 * points a provider at it and asks for a definition. Where the effect on a level matters, it
 * passes a fresh Level to handleLevelInstanceCreated and inspects the result. The templates are
 * registered by path outside the scene, so the ones added here are unregistered again.
 */
#include "game/core/SingleLevelStructureProvider.h"

#include <gtest/gtest.h>

#include "game/core/Level.h"
#include "game/core/MultiBonusLevelStructureProvider.h"
#include "game/core/PrefabRefs.h"
#include "game/core/SingleBonusLevelStructureProvider.h"
#include "game/core/SpecialLevelDefinition.h"
#include "tests/game/core/LevelSequenceFixture.h"

namespace {

using gametest::numberedLevels;

class SingleLevelStructureProviderTest : public gametest::LevelSequenceFixture {
  protected:
    // A registry whose bonus intro template is a plain object named "BonusIntro".
    void registryWithBonusIntro() {
        // The factory adds nothing, so the instance is a bare object. Its name comes from the last
        // part of the path, and instantiating adds "(Clone)", which introsUnder relies on.
        engine::Resources::registerTemplateFactory(kIntro, [](engine::GameObject&) {});
        // Created inactive so that the intro reference is in place before the registry wakes.
        auto* refs = engine::GameObject::createInactive("PrefabRefs")->addComponent<PrefabRefs>();
        refs->bonusLevelIntroUi = engine::AssetRef<engine::GameObject>(std::string(kIntro));
        refs->gameObject().setActive(true);
    }
    // Runs after each test of this fixture, including those that did not register the intro.
    ~SingleLevelStructureProviderTest() override { engine::Resources::unregisterTemplateFactory(kIntro); }
    static int introsUnder(const Level& level) {
        int count = 0;
        for (engine::Transform* child : level.transform().children())
            count += child->gameObject().name() == "BonusIntro(Clone)";
        return count;
    }
    Level* newLevel() { return engine::GameObject::create("Level")->addComponent<Level>(); }

    static constexpr const char* kIntro = "tests/road/BonusIntro";
};

TEST_F(SingleLevelStructureProviderTest, HandsOutOneInstanceNumberedOneForEveryIndex) {
    auto* provider = singleProvider(addDefinition("tests/road/solo"));
    LevelDefinition* definition = provider->getLevelDefinition(1, 0);
    ASSERT_NE(definition, nullptr);
    // The index and the second argument make no difference: 7 and 2 return the instance already
    // made for 1 and 0.
    EXPECT_EQ(provider->getLevelDefinition(7, 2), definition);
    EXPECT_EQ(definition->transform().parent(), &provider->transform());
    EXPECT_EQ(definition->structureProvider.get(), provider);
    EXPECT_EQ(definition->localLevelIndex, 1);
    EXPECT_EQ(definition->playableLocalLevelIndex, 1);
    // The index passes through unchanged, although the definition itself stays numbered 1.
    EXPECT_EQ(provider->getLocalPlayableLevelIndex(3), 3);
}

TEST_F(SingleLevelStructureProviderTest, CountsFollowTheTemplateAndTheDisabledFlag) {
    auto* plain = singleProvider(addDefinition("tests/road/solo"));
    // The second argument makes the template a transition level, which is what
    // getTransitionLevelCount reports.
    auto* transition = singleProvider(addDefinition("tests/road/between", true));
    EXPECT_EQ(plain->getTransitionLevelCount(), 0);
    EXPECT_EQ(transition->getTransitionLevelCount(), 1);
    EXPECT_EQ(plain->getLevelCount(), 1);
    EXPECT_EQ(plain->getPlayableLevelCount(), 1);
    // Disabling the one level takes it out of both counts, which drop from 1 to 0.
    EXPECT_TRUE(plain->disableLevel(1, 0));
    EXPECT_EQ(plain->getLevelCount(), 0);
    EXPECT_EQ(plain->getPlayableLevelCount(), 0);
}

TEST_F(SingleLevelStructureProviderTest, ATemplateWithoutADefinitionGivesNone) {
    // No definition template is registered for this path. The provider must answer with null and a
    // count of 0 and log the reason.
    auto* provider = singleProvider("tests/road/nothing_here");
    EXPECT_EQ(provider->getLevelDefinition(1, 0), nullptr);
    EXPECT_EQ(provider->getTransitionLevelCount(), 0);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "holds no LevelDefinition"));
}

TEST_F(SingleLevelStructureProviderTest, ASingleBonusLevelOpensWithTheIntro) {
    registryWithBonusIntro();
    auto* bonus = engine::GameObject::create("Bonus")->addComponent<SingleBonusLevelStructureProvider>();
    bonus->levelDefinition = engine::AssetRef<engine::GameObject>(addDefinition("tests/road/solo"));
    Level* level = newLevel();
    // The level is numbered 1 here and still gets the intro, unlike level 1 of the multi bonus
    // list in the next test.
    bonus->getLevelDefinition(1, 0)->handleLevelInstanceCreated(level);
    EXPECT_EQ(introsUnder(*level), 1);
}

TEST_F(SingleLevelStructureProviderTest, AMultiBonusListShowsNoIntroForLevelsNumberedFromOne) {
    registryWithBonusIntro();
    auto* multi = engine::GameObject::create("Multi")->addComponent<MultiBonusLevelStructureProvider>();
    multi->levelsPrefab =
        engine::AssetRef<engine::GameObject>(addList("tests/road/bonus", numberedLevels(2)));
    Level* level = newLevel();
    LevelDefinition* first = multi->getLevelDefinition(1, 0);
    first->handleLevelInstanceCreated(level);
    EXPECT_EQ(introsUnder(*level), 0);

    // The list's intro depends on the playable index: 1 gave none above, 0 gives one. A new Level
    // is used so that the count starts from nothing.
    first->playableLocalLevelIndex = 0;
    Level* numberedZero = newLevel();
    first->handleLevelInstanceCreated(numberedZero);
    EXPECT_EQ(introsUnder(*numberedZero), 1);
}

TEST_F(SingleLevelStructureProviderTest, ASpecialDefinitionMarksItsInstancesSpecial) {
    const std::string path = "tests/road/special";
    engine::Resources::registerTemplateFactory(
        path, [](engine::GameObject& root) { root.addComponent<SpecialLevelDefinition>(); });
    auto* provider = singleProvider(path);
    LevelDefinition* definition = provider->getLevelDefinition(1, 0);
    // The instance must keep the subclass that the factory put on the template, since the special
    // mark depends on it.
    ASSERT_NE(dynamic_cast<SpecialLevelDefinition*>(definition), nullptr);
    Level* level = newLevel();
    definition->handleLevelInstanceCreated(level);
    EXPECT_TRUE(level->isSpecialLevel);
    EXPECT_EQ(level->levelDefinition.get(), definition);
    // This class's destructor removes just the intro's path, so the path registered in this test
    // is removed here.
    engine::Resources::unregisterTemplateFactory(path);
}

}  // namespace
