#include "game/hexa/HexaLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/LevelDefinition.h"
#include "game/hexa/HexaGameHost.h"

namespace {

// Stands in for the family's game manager: records what the level asks and lends a character template.
class RecordingHost : public HexaGameHost {
  public:
    // Kept in call order and compared as a whole list, so an extra, missing or swapped call fails
    // the test.
    std::vector<std::string> calls;
    // Null until a test sets it, which stands for a manager without a template.
    engine::GameObject* characterSource = nullptr;

    void playGame() override { calls.push_back("playGame"); }
    void enterPlaying() override { calls.push_back("enterPlaying"); }
    // Both numbers go into one entry, so a mix-up of the board to build and the level to show is
    // caught.
    void playBoardOfSequence(int board, int shownLevel) override {
        calls.push_back("board " + std::to_string(board) + " as level " + std::to_string(shownLevel));
    }
    bool startsFromHome() const override { return fromHome; }
    bool fromHome = false;
    const engine::GameObject* characterTemplate() const override { return characterSource; }
};

class HexaLevelTest : public ::testing::Test {
  protected:
    // The object's name is looked for in the error line later on, and the fixed seed makes the
    // scatter repeatable.
    void SetUp() override {
        level = engine::GameObject::create("Hexa Level 7")->addComponent<HexaLevel>();
        level->random = engine::Random(11);
    }

    // A host `depth` objects below the level (1: a child of the level).
    RecordingHost* addHost(int depth, bool active = true) {
        engine::Transform* at = &level->transform();
        for (int k = 1; k < depth; ++k)
            at = &engine::GameObject::create("Holder", at)->transform();
        // With depth 3, two holders are created and the host hangs below the second. The object
        // gets its active state before the component is added, so an inactive host never starts
        // out active.
        engine::GameObject* object = engine::GameObject::create("GameManager", at);
        object->setActive(active);
        return object->addComponent<RecordingHost>();
    }

    RecordingHost* hostWithCharacters() {
        RecordingHost* host = addHost(1);
        // The template is inactive, yet the placed copies are expected to be active, so the level
        // has to switch them on.
        host->characterSource = engine::GameObject::createInactive("Character");
        return host;
    }

    void run(int frames) { engine.runFrames(frames, 1.0f / 60.0f); }

    // A new engine for each test. As a member it exists before SetUp creates objects and outlives
    // the test body.
    engine::Engine engine;
    HexaLevel* level = nullptr;
};

TEST_F(HexaLevelTest, StartingPlaysTheGameOfAnActiveManagerUpToFiveLevelsDown) {
    struct Case {
        int depth;
        bool active;
        bool found;
    };
    // Depth 5 is the last one searched and 6 is already too deep. The inactive host is well within
    // reach at depth 2, so only its state can keep it from being found.
    for (const Case& c :
         {Case{1, true, true}, Case{5, true, true}, Case{6, true, false}, Case{2, false, false}}) {
        // The children are copied first, because destroying one changes the list being walked.
        // Without the clean-up, the host of the case before could be found instead of this one.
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
        // A failed search logs one line, a successful one none.
        EXPECT_EQ(log.count("has no Hexa.GameManager"), c.found ? 0u : 1u) << c.depth << " " << c.active;
    }
}

TEST_F(HexaLevelTest, StartingWithoutAManagerLogsOneErrorNamingTheLevelAndPlayGoesOn) {
    engine::LogCapture log;
    // startLevel is not called here, so a single error also shows that the start runs just once
    // over ten frames.
    run(10);  // the level's life cycle reaches its start by itself
    EXPECT_EQ(log.count("has no Hexa.GameManager"), 1u);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "Hexa Level 7"));
    level->spawnCharacter({1, 0, 1});  // nothing to copy: nothing placed
    EXPECT_TRUE(level->characters.empty());
    // The missing manager does not block the level: it can still be finished.
    EXPECT_TRUE(level->finishLevelWithSuccess());
    EXPECT_TRUE(level->isFinished());
}

// On another sequence the definition names the family's board: that board is played (also when the family
// starts its own boards from home) and the level ends with it; a place out of range is reported and the
// family's own start stands.
TEST_F(HexaLevelTest, OnAnotherSequenceTheNamedBoardIsPlayedAndItsEndEndsTheLevel) {
    // handled tells whether the level itself takes the end of the board; if not, the end is left
    // to the family and the level stays unfinished.
    struct Case {
        int familyLevelIndex;
        bool won;
        std::vector<std::string> calls;
        bool handled;
        size_t errors;
    };
    // A place of 0 means that no board is named, which is no error. -2 and one above the maximum
    // are out of range: each gives one error, and the family's own start runs as it does for 0.
    const std::vector<Case> cases = {
        {4, true, {"board 4 as level 19"}, true, 0},
        {4, false, {"board 4 as level 19"}, true, 0},
        {0, true, {"playGame", "enterPlaying"}, false, 0},
        {-2, true, {"playGame", "enterPlaying"}, false, 1},
        {LevelDefinition::kMaxFamilyLevelIndex + 1, true, {"playGame", "enterPlaying"}, false, 1},
    };
    for (const Case& c : cases) {
        // Each case has an engine of its own, so the main camera and its projection begin anew and
        // nothing carries over from the case before.
        engine::Engine own;
        engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        auto* camera = cameraObject->addComponent<engine::Camera>();
        // The size to return to: it differs from the 11 set later, so a restored value can be told
        // from one left alone.
        camera->orthographicSize = 4;
        auto* definition = engine::GameObject::create("Level 19")->addComponent<LevelDefinition>();
        definition->playableGlobalLevelIndex = 19;
        definition->familyLevelIndex = c.familyLevelIndex;
        auto* hexa = engine::GameObject::create("Hexa Level")->addComponent<HexaLevel>();
        hexa->levelDefinition = definition;
        auto* host =
            engine::GameObject::create("GameManager", &hexa->transform())->addComponent<RecordingHost>();
        // A board of the sequence is played even where the family's own start waits for its home screen.
        host->fromHome = c.handled;
        engine::LogCapture log;
        hexa->startLevel();
        EXPECT_EQ(host->calls, c.calls) << c.familyLevelIndex;
        // The lost board counts as well: handled is true for both results of board 4, and the
        // level is finished after either.
        EXPECT_EQ(hexa->handleBoardEnded(c.won), c.handled) << c.familyLevelIndex;
        EXPECT_EQ(hexa->isFinished(), c.handled) << c.familyLevelIndex;
        EXPECT_EQ(log.count("familyLevelIndex"), c.errors) << c.familyLevelIndex;
        // The family's orthographic camera while a board of the sequence plays; the scene's projection after.
        EXPECT_EQ(camera->orthographic, c.handled) << c.familyLevelIndex;
        // A change made while the board plays. When the level had taken over the camera, its
        // destruction brings back 4; otherwise it never touched the camera and the 11 stays.
        camera->orthographicSize = 11;
        engine::destroyImmediate(&hexa->gameObject());
        EXPECT_FALSE(camera->orthographic) << c.familyLevelIndex;
        EXPECT_EQ(camera->orthographicSize, c.handled ? 4.f : 11.f) << c.familyLevelIndex;
    }
}

TEST_F(HexaLevelTest, ACharacterOnAFreeSpotKeepsTheExactPosition) {
    hostWithCharacters();
    level->spawnCharacter({4, 0.5f, 4});
    // Far from the first character, so there is no reason to scatter it and the position can be
    // compared exactly.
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
    // The first one finds the spot free and stays on it; only the later two are moved.
    EXPECT_EQ(level->characters[0]->transform().position(), spot);
    for (size_t k = 1; k < 3; ++k) {
        const engine::Vector3 p = level->characters[k]->transform().position();
        // The limit holds for x and z separately, so a character may land in a square around the
        // spot, and its height is left as it was.
        EXPECT_NE(p, spot) << k;
        EXPECT_LE(std::abs(p.x - spot.x), HexaLevel::kScatter) << k;
        EXPECT_LE(std::abs(p.z - spot.z), HexaLevel::kScatter) << k;
        EXPECT_EQ(p.y, spot.y) << k;
    }
}

// The filed search against every spot looked at in turn: dense columns, cell edges, spots far out and
// not numbers, and spots moved between searches.
TEST_F(HexaLevelTest, TheSearchAheadAgreesWithLookingAtEverySpot) {
    engine::Random random(3);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<engine::Vector3> places;
    // Rows of ten, 0.6 apart in x and 0.4 in z. The next one ahead at 0.4 blocks at a distance of
    // 0.5 but not at 0.35, and 1.2 reaches into the columns beside it.
    for (int k = 0; k < 300; ++k)
        places.push_back({float(k % 10) * 0.6f, 1, float(k / 10) * 0.4f});
    for (int k = 0; k < 60; ++k)  // on and around cell edges
        places.push_back({float(k % 6) * 0.5f - 0.0001f * float(k % 3), 0, float(k / 6) * 0.25f});
    // Two spots far out but only about 0.22 apart, the second slightly ahead, so the search must
    // still find neighbours there.
    places.push_back({20000.0f, 0, 20000.0f});
    places.push_back({20000.2f, 0, 20000.1f});
    places.push_back({1e30f, 0, 0});
    // Comparisons with a NaN are false, so such a spot neither blocks another nor is blocked
    // itself.
    places.push_back({nan, 0, 1});
    places.push_back({0.3f, 0, nan});
    for (const engine::Vector3& p : places) {
        engine::GameObject* o = engine::GameObject::create("Character", &level->transform());
        o->transform().setPosition(p);
        level->characters.emplace_back(o);
    }
    run(1);
    // A reference, not a copy: the scan below sees the spots as moveSpot leaves them, so both
    // searches work on the same positions in each round.
    const std::vector<CharacterSpot>& spots = level->characterSpots();
    ASSERT_EQ(spots.size(), places.size());
    // The plain answer to compare with: some other spot with a strictly greater z and strictly
    // closer than the distance. Spots level with this one or exactly at the distance do not count.
    const auto scan = [&](size_t self, engine::Vector3 here, float distance) {
        for (size_t k = 0; k < spots.size(); ++k)
            if (k != self && spots[k].position.z > here.z &&
                engine::Vector3::distance(here, spots[k].position) < distance)
                return true;
        return false;
    };
    int blocked = 0;
    for (int round = 0; round < 4; ++round) {
        for (size_t k = 0; k < spots.size(); ++k)
            for (const float distance : {0.5f, 0.35f, 1.2f}) {
                const engine::Vector3 here = spots[k].position;
                const bool expected = scan(k, here, distance);
                EXPECT_EQ(level->anySpotAhead(k, here, distance), expected) << k << " " << distance;
                // With kNoSpot no spot is left out. The one at this very place still does not
                // block, as its z is not greater than its own.
                EXPECT_EQ(level->anySpotAhead(HexaLevel::kNoSpot, here, distance),
                          scan(HexaLevel::kNoSpot, here, distance));
                blocked += expected ? 1 : 0;
            }
        // Some spots walk on, some jump far, one leaves the numbers.
        for (size_t k = 0; k < spots.size(); k += 3) {
            const engine::Vector3 p = spots[k].position;
            // Up to 0.3 sideways and 0.7 forward, enough to take some spots into another cell, so
            // stale filing would show up in the next round.
            level->moveSpot(k, {p.x + random.nextFloat() * 0.3f, p.y, p.z + random.nextFloat() * 0.7f});
        }
        // Spots 0 to 3, one a round, join the far group at z from 19999.9 to 20002.9, and spots 10
        // to 13 lose their x.
        level->moveSpot(size_t(round), {20000.1f, 0, 19999.9f + float(round)});
        level->moveSpot(size_t(10 + round), {nan, 0, 2});
    }
    // Without this, a search that always answered no could pass if the layout happened to block
    // nobody.
    EXPECT_GT(blocked, 100);  // the cases include blocked ones
}

}  // namespace
