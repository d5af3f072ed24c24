/*
 * Runs the opening camera look as one setup step followed by two tasks that run side by side.
 * initialize() takes an input pause from each board that exists, frames the landmark, starts the
 * padding tween and then starts both tasks. doShowTitle() only shows and removes the city's name,
 * while doComplete() waits, tells the listeners, may turn the camera to the first board and gives
 * the pauses back last. The pauses and the tween outlive initialize() as members, so onDestroy()
 * can end them if the sequence goes early.
 */
#include "game/roadsort/levels/CityIntroSequence.h"

#include "engine/tween/ease.h"
#include "game/core/PrefabRefs.h"
#include "game/roadsort/board/RoadBoardCameraController.h"
#include "game/roadsort/board/RoadCamera.h"
#include "game/roadsort/levels/BoardCelebration.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/ui/LevelMessageText.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

void CityIntroSequence::initialize() {
    for (const auto& board : boards)
        if (board) pauses_.push_back(board->pauseInput());

    RoadSortLevel* level = getComponentInParent<RoadSortLevel>(true);
    RoadBoardCameraController* camera =
        level ? level->getComponentInChildren<RoadBoardCameraController>(true) : nullptr;
    CameraMultiTargetDefinition* definition = camera ? camera->cameraDefinition.get() : nullptr;
    if (!cityEnvironment && environment)
        cityEnvironment = environment->getComponentInChildren<RoadCityEnvironment>(true);
    const engine::Transform* landmark = cityEnvironment ? cityEnvironment->landmark.get() : nullptr;
    if (definition) {
        definition->setPadding(kLandmarkPadding);
        definition->pitch = kLandmarkPitch;
        // Switched on for this one assignment, so the camera starts in the landmark framing; it is
        // off again before the tween's repeated assignToCamera() calls.
        definition->orientCameraImmediatelyWhenAssigned = true;
        if (landmark) camera->moveToCameraTarget(landmark, 0.0f);
        if (camera->cameraObject) definition->setCameraObject(camera->cameraObject.get());
        definition->assignToCamera();
        definition->orientCameraImmediatelyWhenAssigned = false;

        // The sink gives way for good once anything else sets the framing's top padding (the special
        // pedestrian's close-up does, before the 4 s are over): it never writes over another look's padding.
        engine::Handle<CameraMultiTargetDefinition> sinking(definition);
        // Shared by the setter's copies, so each step compares the padding with the value the
        // tween itself wrote last. An exact float comparison works because the same value goes
        // into both places.
        auto written = std::make_shared<float>(definition->paddingUp);
        sink_ = engine::Tweens::to(
            definition, [sinking] { return sinking ? sinking->paddingUp : 0.0f; },
            [sinking, written](float up) {
                if (!sinking || sinking->paddingUp != *written) return;
                sinking->paddingUp = up;
                *written = up;
                sinking->assignToCamera();
            },
            kSunkPaddingUp, kSinkSeconds);
        sink_.setEase(engine::Ease::OutQuad);
    }
    // The two tasks overlap: the title stays for 2.5 s, while the hand-on comes two frames and 2 s
    // after the start, so the title normally outlasts it by a little under half a second.
    startTask(doShowTitle());
    startTask(doComplete());
}

engine::Task CityIntroSequence::doShowTitle() {
    const PrefabRefs* prefabs = PrefabRefs::Instance();
    RoadSortLevel* level = getComponentInParent<RoadSortLevel>(true);
    if (!city || !prefabs || !prefabs->levelMessageText) co_return;
    engine::GameObject* shown =
        PrefabUtils::instantiatePrefab(*prefabs->levelMessageText, BoardCelebration::textParent(level));
    if (auto* text = shown ? shown->getComponent<LevelMessageText>() : nullptr) {
        text->setText(city->name);
        title_ = text;
    }
    co_await engine::waitSeconds(kTitleSeconds);
    // Tested again after the wait, since the text may have been destroyed in the meantime.
    if (title_) engine::destroy(&title_->gameObject());
    title_ = nullptr;
}

engine::Task CityIntroSequence::doComplete() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    if (RoadCamera* roadCamera = RoadCamera::Instance())
        roadCamera->setOrtho(kOrthoSize, kOrthoSeconds, false, false, 0.0f);
    co_await engine::waitSeconds(kHandOnSeconds);

    // The listeners run while the boards are still paused and before restoreCameraOnCompletion is
    // read, so a listener can still change that flag.
    completionListeners.invoke();
    if (restoreCameraOnCompletion) {
        // The sink would otherwise go on writing its padding over the restored one until 4 s.
        sink_.kill();
        RoadSortLevel* level = getComponentInParent<RoadSortLevel>(true);
        RoadBoardCameraController* camera =
            level ? level->getComponentInChildren<RoadBoardCameraController>(true) : nullptr;
        // With no boards the camera is handed a null board, and its pitch and padding are still
        // restored.
        RoadSortBoard* first = boards.empty() ? nullptr : boards.front().get();
        if (camera) {
            camera->focusOnBoard(first, kBoardFocusSeconds);
            camera->restorePitch();
            camera->restorePadding();
            camera->applyCameraChanges();
        }
    }
    for (const auto& pause : pauses_)
        if (pause) pause->release();
    // Emptied so that onDestroy() does not release the same pauses a second time.
    pauses_.clear();
}

void CityIntroSequence::onDestroy() {
    sink_.kill();
    for (const auto& pause : pauses_)
        if (pause) pause->release();
    pauses_.clear();
    LevelStartAwareBehavior::onDestroy();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::CityIntroSequence)
PP_TYPE_IMPL(RoadSort::RoadCityEnvironment)
