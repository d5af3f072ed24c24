// The calls of one pick-up's waiting pedestrian: the pick-up road runs from (0, 0) to (2, 0) and picks the
// pedestrians up at (1, 1), so the straight row connects it without completing the pick-up and the detour
// through row 1 completes it. One pedestrian waits; its visual shows emojis in the level's HUD.
#include "game/roadsort/levels/agents/PedestrianEmotionMonitor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/PrefabRefs.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentVisual.h"
#include "game/roadsort/board/PathAgentVisualizer.h"
#include "game/ui/EmojiSpeechBubbleSprite.h"
#include "game/ui/LevelUI.h"
#include "game/ui/SafeArea.h"
#include "game/ui/TextSpeechBubble.h"
#include "game/util/TransformUtils.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"
#include "tests/game/support/LevelTestSupport.h"
#include "tests/game/support/TempSettings.h"

namespace {

using RoadSort::PedestrianEmotionMonitor;
using Cells = std::vector<IntVec2>;

const Cells kStraight{{0, 0}, {1, 0}, {2, 0}};
const Cells kDetour{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}};

// Wires up one road, one goal, one waiting pedestrian and the monitor that watches them. The tests
// change the state of the road or the spawner's list, then let time pass until the monitor has
// polled.
class PedestrianEmotionMonitorTest : public ::testing::Test {
  protected:
    PedestrianEmotionMonitorTest() {
        engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>()->emojiSpeechBubble =
            PrefabRefs::Template(emoji.path());
        // Created inactive and switched on after the canvas, the level UI and the safe area are in
        // place, so none of them starts up in a half-built HUD.
        engine::GameObject* hudObject = engine::GameObject::createInactive("Hud", &scene.level->transform());
        hudObject->addComponent<engine::Canvas>();
        hud = hudObject->addComponent<LevelUI>();
        engine::GameObject* safe = engine::GameObject::create("SafeArea", &hudObject->transform());
        engine::RectTransform::of(*safe);
        safe->addComponent<SafeArea>();
        hudObject->setActive(true);

        road = scene.makeRoad(kStraight.front(), kStraight.back(), kStraight);
        goal = engine::GameObject::create("Goal", &scene.level->transform())
                   ->addComponent<RoadSort::PickingUpPedestriansGoal>();
        goal->group = road.group;
        goal->pickUpCells = {{1, 1}};

        // Neither this object nor the pedestrian is switched on here. They serve as data for the
        // monitor, and the pedestrian stays at (3, 0, 5), the position a test compares with.
        engine::GameObject* walkers =
            engine::GameObject::createInactive("Walkers", &scene.level->transform());
        spawner = walkers->addComponent<RoadSort::PathAgentSpawner>();
        auto* visualizer = walkers->addComponent<RoadSort::PathAgentVisualizer>();
        spawner->agentVisualizer = visualizer;
        engine::GameObject* agentObject =
            engine::GameObject::createInactive("Pedestrian", &walkers->transform());
        agentObject->transform().setPosition({3, 0, 5});
        pedestrian = agentObject->addComponent<RoadSort::PathAgent>();
        pedestrian->distance = 2;
        auto* visual = engine::GameObject::create("Pedestrian Visual", &scene.level->transform())
                           ->addComponent<RoadSort::PathAgentVisual>();
        // The link goes both ways round: the visual names its agent, and the visualizer lists the
        // visual, so the pedestrian's visual can be found from the spawner.
        visual->agent = pedestrian;
        visualizer->agents.emplace_back(visual);

        engine::GameObject* pickUp = engine::GameObject::createInactive("Pick-Up", &scene.level->transform());
        // The spawner and the goal are assigned while the object is still inactive, so the monitor
        // has both when it starts.
        monitor = pickUp->addComponent<PedestrianEmotionMonitor>();
        monitor->pedestrianSpawner = spawner;
        monitor->pickingUpGoal = goal;
        pickUp->setActive(true);
        monitor->forceInitialize();
    }
    // The spawner's list starts empty, so each test decides when somebody begins to wait.
    void addPedestrian() { spawner->agents.emplace_back(pedestrian); }
    // Adding 0.5 before the cast rounds to the nearest frame: 3.9 s gives 234 frames even if the
    // product comes out slightly below that.
    void seconds(float s) { scene.frames(int(s * 60.0f + 0.5f)); }
    // Null means either that there is no bubble object or that the object has lost its text
    // component. A test that cares about the difference looks at monitor->textSpeechBubble.
    TextSpeechBubble* bubble() const {
        engine::GameObject* object = monitor->textSpeechBubble.get();
        return object ? object->getComponent<TextSpeechBubble>() : nullptr;
    }
    int happyEmojis() {
        std::vector<EmojiSpeechBubbleSprite*> found;
        TransformUtils::findAll<EmojiSpeechBubbleSprite>(&hud->transform(), found, 5, true);
        return int(std::count_if(found.begin(), found.end(),
                                 [](const auto* e) { return e->emojiType == EmojiType::Happy; }));
    }
    // Accepts any of the monitor's calls, so the tests don't depend on which one is picked.
    static bool isCall(const std::string& text) {
        return std::find(PedestrianEmotionMonitor::kCalls.begin(), PedestrianEmotionMonitor::kCalls.end(),
                         text) != PedestrianEmotionMonitor::kCalls.end();
    }

    // Members are built in this order before the constructor body, which needs both the scene and
    // emoji.path(). They are torn down in reverse.
    gametest::TempSettings settings;
    DrawableRoadTestScene scene;
    gametest::ScopedTemplate emoji{"tests/roadsort/emoji_bubble", [](engine::GameObject& root) {
                                       engine::RectTransform::of(root);
                                       root.addComponent<EmojiSpeechBubbleSprite>();
                                   }};
    LevelUI* hud = nullptr;
    DrawableRoadTestScene::Road road;
    RoadSort::PickingUpPedestriansGoal* goal = nullptr;
    RoadSort::PathAgentSpawner* spawner = nullptr;
    RoadSort::PathAgent* pedestrian = nullptr;
    PedestrianEmotionMonitor* monitor = nullptr;
};

TEST_F(PedestrianEmotionMonitorTest, AConnectedRoadThatMissesThePickUpBringsACallThenTheHappyEmojiOnce) {
    addPedestrian();
    // A full second passes with somebody waiting, so the lack of a bubble is due to the
    // unconnected road and not to a poll still to come.
    seconds(1.0f);
    EXPECT_EQ(bubble(), nullptr) << "the road is not connected";
    road.group->autosolve(kStraight);
    ASSERT_TRUE(road.group->areAllConnected());
    // Confirms that this road is the case wanted: all connected, yet past the pick-up. Without it
    // the call below could have another cause.
    ASSERT_FALSE(goal->isGoalComplete());
    seconds(0.5f);
    TextSpeechBubble* call = bubble();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->gameObject().name(), "TextSpeechBubble");
    EXPECT_EQ(call->transform().parent(), &scene.level->transform());
    EXPECT_TRUE(isCall(call->message)) << call->message;
    EXPECT_FLOAT_EQ(call->life, 2.0f);
    EXPECT_FLOAT_EQ(call->scale, 0.6f);
    EXPECT_EQ(call->offset, (engine::Vector3{0, 1.5f, 0}));
    EXPECT_FALSE(call->allowAutomaticLineBreak);
    // The bubble's transform sits exactly at the pedestrian; the raise of 1.5 is kept apart in its
    // offset.
    EXPECT_EQ(call->transform().position(), (engine::Vector3{3, 0, 5})) << "above the furthest pedestrian";
    EXPECT_EQ(happyEmojis(), 0);

    road.group->autosolve(kDetour);
    ASSERT_TRUE(goal->isGoalComplete());
    seconds(0.5f);
    EXPECT_EQ(bubble(), nullptr) << "gone at the next poll";
    EXPECT_EQ(happyEmojis(), 1);
    // Further polls go by with the goal still complete, and the count must stay at one, so the
    // emoji answers the change and not the state.
    seconds(1.5f);
    EXPECT_EQ(happyEmojis(), 1) << "once";
}

TEST_F(PedestrianEmotionMonitorTest, ACallGoesAfterFourToSixSecondsAndANewOneFollows) {
    addPedestrian();
    road.group->autosolve(kStraight);
    seconds(0.5f);
    // A handle of its own to the first bubble, because the monitor's field moves on to the next
    // one. It reads as empty once the object is destroyed.
    const engine::Handle<engine::GameObject> first = monitor->textSpeechBubble;
    ASSERT_TRUE(first);
    // The call appeared at some point in the first half second, so it is now at least 3.9 s old
    // and, after the next wait, at least 6.1 s, beyond the longest lifetime.
    seconds(3.9f);
    EXPECT_TRUE(first) << "before 4 s";
    seconds(2.2f);
    EXPECT_FALSE(first) << "by 6 s";
    seconds(0.5f);
    // The bubble's object, not its component: a text bubble's component goes after its life of 2 s.
    EXPECT_TRUE(monitor->textSpeechBubble) << "still wanted: the next poll brings another";
    EXPECT_NE(monitor->textSpeechBubble.get(), first.get());
}

// On an unconnected road the monitor has no reason of its own to show a bubble, so this one
// survives only because it is marked as custom.
TEST_F(PedestrianEmotionMonitorTest, AScriptedBubbleStaysWhileTheRoadIsNotConnected) {
    addPedestrian();
    monitor->showSpeechBubbleAfterDelay(1.0f, "Pass beside the bus stop!", 5.0f, 0.85f);
    seconds(1.1f);
    ASSERT_NE(bubble(), nullptr);
    EXPECT_EQ(bubble()->message, "Pass beside the bus stop!");
    EXPECT_FLOAT_EQ(bubble()->scale, 0.85f);
    // Long enough for several polls, each of which could have removed the bubble.
    seconds(2.0f);
    ASSERT_NE(bubble(), nullptr) << "the polls leave it alone";
    EXPECT_EQ(bubble()->message, "Pass beside the bus stop!");
    EXPECT_TRUE(monitor->isCustomBubble);
}

// Impatience replaces the need for a connected road, but not the need for somebody waiting.
TEST_F(PedestrianEmotionMonitorTest, ImpatientPedestriansCallOnAnUnconnectedRoadAndNobodyCallsWithoutOne) {
    monitor->setImpatientAfterDelay(1.0f);
    seconds(2.0f);
    EXPECT_EQ(bubble(), nullptr) << "nobody waits";
    // Impatience set in while the list was empty and is kept, so the first pedestrian to arrive
    // brings a call at the next poll.
    addPedestrian();
    seconds(0.5f);
    ASSERT_NE(bubble(), nullptr);
    EXPECT_TRUE(isCall(bubble()->message));
}

TEST_F(PedestrianEmotionMonitorTest, WhenThePickUpRoadIsGoneTheMonitorTakesItsObjectAway) {
    addPedestrian();
    // The monitor is destroyed during this test, so it is watched through a handle; the fixture's
    // plain pointer must not be used after the wait.
    const engine::Handle<PedestrianEmotionMonitor> watching(monitor);
    engine::destroy(&road.group->gameObject());
    // Leaves time for a poll, at which the monitor finds the road gone and removes its own object.
    seconds(0.6f);
    EXPECT_FALSE(watching);
}

}  // namespace
