#include "game/hexa/HexaLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/hexa/HexaGameHost.h"

namespace {

// Stands in for the family's game manager: records what the level asks and lends a character template.
class RecordingHost : public HexaGameHost {
  public:
    std::vector<std::string> calls;
    engine::GameObject* characterSource = nullptr;

    void playGame() override { calls.push_back("playGame"); }
    void enterPlaying() override { calls.push_back("enterPlaying"); }
    const engine::GameObject* characterTemplate() const override { return characterSource; }
};

class HexaLevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        level = engine::GameObject::create("Hexa Level 7")->addComponent<HexaLevel>();
        level->random = engine::Random(11);
    }

    // A host `depth` objects below the level (1: a child of the level).
    RecordingHost* addHost(int depth, bool active = true) {
        engine::Transform* at = &level->transform();
        for (int k = 1; k < depth; ++k)
            at = &engine::GameObject::create("Holder", at)->transform();
        engine::GameObject* object = engine::GameObject::create("GameManager", at);
        object->setActive(active);
        return object->addComponent<RecordingHost>();
    }

    RecordingHost* hostWithCharacters() {
        RecordingHost* host = addHost(1);
        host->characterSource = engine::GameObject::createInactive("Character");
        return host;
    }

    void run(int frames) { engine.runFrames(frames, 1.0f / 60.0f); }

    engine::Engine engine;
    HexaLevel* level = nullptr;
};

TEST_F(HexaLevelTest, StartingPlaysTheGameOfAnActiveManagerUpToFiveLevelsDown) {
    struct Case {
        int depth;
        bool active;
        bool found;
    };
    for (const Case& c :
         {Case{1, true, true}, Case{5, true, true}, Case{6, true, false}, Case{2, false, false}}) {
        const std::vector<engine::Transform*> previous(level->transform().children().begin(),
                                                       level->transform().children().end());
        for (engine::Transform* child : previous)
            engine::destroyImmediate(&child->gameObject());
        RecordingHost* host = addHost(c.depth, c.active);
        engine::LogCapture log;
        level->startLevel();
        const std::vector<std::string> expected =
            c.found ? std::vector<std::string>{"playGame", "enterPlaying"} : std::vector<std::string>{};
        EXPECT_EQ(host->calls, expected) << c.depth << " " << c.active;
        EXPECT_EQ(log.count("has no Hexa.GameManager"), c.found ? 0u : 1u) << c.depth << " " << c.active;
    }
}

TEST_F(HexaLevelTest, StartingWithoutAManagerLogsOneErrorNamingTheLevelAndPlayGoesOn) {
    engine::LogCapture log;
    run(10);  // the level's life cycle reaches its start by itself
    EXPECT_EQ(log.count("has no Hexa.GameManager"), 1u);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "Hexa Level 7"));
    level->spawnCharacter({1, 0, 1});  // nothing to copy: nothing placed
    EXPECT_TRUE(level->characters.empty());
    EXPECT_TRUE(level->finishLevelWithSuccess());
    EXPECT_TRUE(level->isFinished());
}

TEST_F(HexaLevelTest, ACharacterOnAFreeSpotKeepsTheExactPosition) {
    hostWithCharacters();
    level->spawnCharacter({4, 0.5f, 4});
    level->spawnCharacter({1.25f, 0.5f, -2.5f});
    ASSERT_EQ(level->characters.size(), 2u);
    EXPECT_EQ(level->characters[0]->transform().position(), (engine::Vector3{4, 0.5f, 4}));
    EXPECT_EQ(level->characters[1]->transform().position(), (engine::Vector3{1.25f, 0.5f, -2.5f}));
    EXPECT_EQ(level->characters[1]->transform().parent(), &level->transform());
    EXPECT_TRUE(level->characters[1]->activeSelf());
}

TEST_F(HexaLevelTest, CharactersAtOneSpotAreScatteredWithinThreeQuartersOfAUnitAtTheSameHeight) {
    hostWithCharacters();
    const engine::Vector3 spot{2, 1.5f, -3};
    for (int k = 0; k < 3; ++k)
        level->spawnCharacter(spot);
    ASSERT_EQ(level->characters.size(), 3u);
    EXPECT_EQ(level->characters[0]->transform().position(), spot);
    for (size_t k = 1; k < 3; ++k) {
        const engine::Vector3 p = level->characters[k]->transform().position();
        EXPECT_NE(p, spot) << k;
        EXPECT_LE(std::abs(p.x - spot.x), HexaLevel::kScatter) << k;
        EXPECT_LE(std::abs(p.z - spot.z), HexaLevel::kScatter) << k;
        EXPECT_EQ(p.y, spot.y) << k;
    }
}

}  // namespace
