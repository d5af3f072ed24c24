// A road level for the camera sequences: a main camera with the road camera, the level's camera
// definition and controller (board framing at pitch 64.5, padding 1 all round), one 5x5 board with a car
// spawner and its car visualizer, the registry's headline template, and a HUD that shows speech bubbles
// and level messages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_typewriter.h"
#include "game/core/PrefabRefs.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/RoadBoardCameraController.h"
#include "game/roadsort/board/RoadCamera.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/PerfectTextEffect.h"
#include "game/roadsort/levels/RoadLevelGenerator.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/CarVisualizer.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/ui/EmojiSpeechBubbleSprite.h"
#include "game/ui/LevelMessageText.h"
#include "game/ui/LevelUI.h"
#include "game/ui/SafeArea.h"
#include "game/ui/TextSpeechBubbleSprite.h"
#include "game/util/TransformUtils.h"
#include "tests/game/support/LevelTestSupport.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace RoadSortTesting {

// 1/64 s frames, so that sums of frames are exact.
inline constexpr float kSequenceFrame = 1.0f / 64.0f;

// Member order matters: settings, log, engine and templates are built before the constructor body
// creates the first object, and are torn down in reverse, the templates before the engine. The raw
// pointers to scene objects own nothing. A test adds agents with addAgent(), starts a sequence,
// steps time with seconds() and reads the outcome from the camera definition, the board, and
// headlines(), linesOf(), emojisOf() or messages().
struct SequenceScene {
    static constexpr float kBoardPitch = 64.5f;

    // Builds from the outside in: cameras, prefab registries, the level with its HUD and camera
    // controller, then the board, which goes to the level only once its size and metadata are set.
    SequenceScene() {
        testsupport::resetServiceStandIns();
        engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        camera->orthographic = true;
        // A starting size well away from the 4 that the vehicle test expects in its close-up.
        camera->orthographicSize = 8.0f;
        engine::GameObject::create("Road Camera")->addComponent<RoadSort::RoadCamera>();
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
        // Templates are referred to by path, not by pointer. The ScopedTemplate members already
        // exist here, since members are built before this body runs.
        refs->perfectTextEffect = engine::AssetRef<engine::GameObject>(headline.path());

        prefabs = engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>();
        prefabs->textSpeechBubble = PrefabRefs::Template(bubble.path());
        prefabs->emojiSpeechBubble = PrefabRefs::Template(emoji.path());
        prefabs->levelMessageText = PrefabRefs::Template(message.path());

        level = engine::GameObject::create("Level")->addComponent<RoadSort::RoadSortLevel>();
        engine::GameObject* hudObject = engine::GameObject::create("HUD", &level->transform());
        hudObject->addComponent<engine::Canvas>();
        hud = hudObject->addComponent<LevelUI>();
        engine::GameObject* area = engine::GameObject::create("SafeArea", &hudObject->transform());
        engine::RectTransform::of(*area);
        area->addComponent<SafeArea>();
        level->levelUi = hud;
        definition = engine::GameObject::create("Board View", &level->transform())
                         ->addComponent<CameraMultiTargetDefinition>();
        // The same pitch and padding go into the definition and, below, into the controller's
        // original values, so a test can tell a restored view from a focused one, for instance
        // 64.5 against 34.
        definition->pitch = kBoardPitch;
        definition->setPadding({1, 1, 1, 1});
        controller = engine::GameObject::create("Camera Controller", &level->transform())
                         ->addComponent<RoadSort::RoadBoardCameraController>();
        controller->cameraDefinition = definition;
        controller->cameraObject = engine::GameObject::create("Camera Target");
        controller->originalPitch = kBoardPitch;
        controller->originalCameraPadding = {1, 1, 1, 1};

        board =
            engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
        board->boardWidth = 5;
        board->boardHeight = 5;
        meta = std::make_shared<RoadSort::RoadLevelGenerator::Meta>();
        // The metadata gathers the board, its spawner and its visualizer, and is put on the board
        // before setBoard() passes that board to the level.
        meta->board = board;
        spawner = engine::GameObject::create("Cars", &board->transform())
                      ->addComponent<RoadSort::PathAgentSpawner>();
        spawner->board = board;
        meta->agentSpawners.emplace_back(spawner);
        carVisualizer = engine::GameObject::create("Car Visualizer", &board->transform())
                            ->addComponent<RoadSort::CarVisualizer>();
        meta->agentVisualizers.emplace_back(carVisualizer);
        board->levelMeta = meta;
        // Comes last and is followed by 64 frames, so a test starts from a level that is already
        // running rather than one just built.
        level->setBoard(board);
        // The level starts and frames its board.
        seconds(1.0f);
    }

    // An agent the spawner holds, `toEnd` path units before the end of its road.
    RoadSort::PathAgent* addAgent(RoadSort::PathAgentSpawner* to, float toEnd = 5.0f) {
        // Fills the spawner's list directly and invokes no spawnListeners; a test that wants the
        // spawn event invokes it itself. toEnd counts back from the point moveToEnd() uses. Were
        // radius and pathPadding 0.5 each, that point would be 10 - 0.5 - 0.5 = 9, and the default
        // of 5 would put the agent at 4.
        auto* agent =
            engine::GameObject::create("Agent", &to->transform())->addComponent<RoadSort::PathAgent>();
        // Set first, since the distance is computed from it.
        agent->pathLength = 10.0f;
        agent->distance = agent->pathLength - agent->radius - agent->pathPadding - toEnd;
        to->agents.emplace_back(agent);
        return agent;
    }
    // The same place as a toEnd of 0. Only the distance changes; a sequence waiting for it needs
    // frames to run before it can react.
    static void moveToEnd(RoadSort::PathAgent* agent) {
        agent->distance = agent->pathLength - agent->radius - agent->pathPadding;
    }
    // Rounds to the nearest whole frame: 2.15 s plus a frame is 138.6 frames and runs 139, while
    // less than half a frame runs none. Each call rounds on its own, so two calls of 0.15 s run 20
    // frames but one of 0.3 s runs 19. Add up frames, not seconds, when a check sits close to a
    // deadline.
    void seconds(float s) { engine.runFrames(int(s / kSequenceFrame + 0.5f), kSequenceFrame); }

    // Returns plain pointers, good only while the components live, so the readers below search
    // anew on each call.
    template <class T>
    std::vector<T*> under(engine::GameObject& root) const {
        std::vector<T*> found;
        TransformUtils::findAll<T>(&root.transform(), found, true);
        return found;
    }
    // The headlines' titles as typed so far.
    std::vector<std::u32string> headlines() const {
        std::vector<std::u32string> typed;
        for (RoadSort::PerfectTextEffect* e : under<RoadSort::PerfectTextEffect>(level->gameObject())) {
            auto* t = e->title ? e->title->gameObject().getComponent<engine::TextTypewriter>() : nullptr;
            typed.push_back(t ? t->visibleCharacters() : U"<none>");
        }
        return typed;
    }

    // The texts of the speech bubbles that follow `speaker`.
    std::vector<std::string> linesOf(const engine::Transform* speaker) const {
        // Bubbles are looked for under the HUD, not under the speaker, and matched by the
        // transform they follow. The match is exact: a bubble following a child of the speaker
        // does not count. One marked for destruction counts as gone even while its object still
        // exists.
        std::vector<std::string> lines;
        for (TextSpeechBubbleSprite* b : under<TextSpeechBubbleSprite>(hud->gameObject()))
            if (b->followedTransform.get() == speaker && !b->gameObject().isDestroyRequested())
                lines.push_back(b->message);
        return lines;
    }
    size_t emojisOf(const engine::Transform* speaker) const {
        // Unlike linesOf(), this also counts a bubble already marked for destruction, so it can
        // stay above zero until the object is really gone.
        size_t n = 0;
        for (EmojiSpeechBubbleSprite* b : under<EmojiSpeechBubbleSprite>(hud->gameObject()))
            n += b->followedTransform.get() == speaker ? 1 : 0;
        return n;
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        // Takes the messages of the whole level, whoever caused them, less those marked for
        // destruction.
        for (LevelMessageText* m : under<LevelMessageText>(level->gameObject()))
            if (!m->gameObject().isDestroyRequested()) texts.push_back(m->text->text);
        return texts;
    }

    gametest::TempSettings settings;
    engine::LogCapture log;
    engine::Engine engine;
    // Title and subtitle are wired to the effect here; headlines() reads the title through that
    // link.
    gametest::ScopedTemplate headline{
        "tests/roadsort/sequence_headline", [](engine::GameObject& root) {
            auto* effect = root.addComponent<RoadSort::PerfectTextEffect>();
            effect->title =
                engine::GameObject::create("Title", &root.transform())->addComponent<engine::Text>();
            effect->subtitle =
                engine::GameObject::create("Subtitle", &root.transform())->addComponent<engine::Text>();
        }};
    // The label is only added as a child named "Text"; unlike in the headline and message
    // templates, no field is pointed at it.
    gametest::ScopedTemplate bubble{"tests/roadsort/sequence_bubble", [](engine::GameObject& root) {
                                        engine::RectTransform::of(root);
                                        root.addComponent<TextSpeechBubbleSprite>();
                                        engine::GameObject* label =
                                            engine::GameObject::create("Text", &root.transform());
                                        engine::RectTransform::of(*label);
                                        label->addComponent<engine::RichText>();
                                    }};
    gametest::ScopedTemplate emoji{"tests/roadsort/sequence_emoji", [](engine::GameObject& root) {
                                       engine::RectTransform::of(root);
                                       root.addComponent<EmojiSpeechBubbleSprite>();
                                   }};
    gametest::ScopedTemplate message{
        "tests/roadsort/sequence_message", [](engine::GameObject& root) {
            auto* m = root.addComponent<LevelMessageText>();
            // messages() reads this text without a null check, so the template has to supply it.
            m->text = engine::GameObject::create("Text", &root.transform())->addComponent<engine::Text>();
        }};
    // These start as null and are filled in by the constructor body, which runs after the
    // initialisers.
    engine::Camera* camera = nullptr;
    PrefabRefs* prefabs = nullptr;
    LevelUI* hud = nullptr;
    RoadSort::RoadSortPrefRefs* refs = nullptr;
    RoadSort::RoadSortLevel* level = nullptr;
    CameraMultiTargetDefinition* definition = nullptr;
    RoadSort::RoadBoardCameraController* controller = nullptr;
    RoadSort::RoadSortBoard* board = nullptr;
    std::shared_ptr<RoadSort::RoadLevelGenerator::Meta> meta;
    RoadSort::PathAgentSpawner* spawner = nullptr;
    RoadSort::CarVisualizer* carVisualizer = nullptr;
};

}  // namespace RoadSortTesting
