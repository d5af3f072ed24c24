/*
 * Runs the shared start of a solved board's sequences and returns handles to what it touched, so
 * that the calling sequence can carry on with the same camera, car and headline. Each stage is
 * skipped when its prefab, level or camera definition is absent, which leaves the matching handle
 * empty. The later methods work on those handles and do nothing when their own is empty. Camera
 * changes are made on the shared definition and take effect through assignToCamera.
 */
#include "game/roadsort/levels/BoardCelebration.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/core/GameScreen.h"
#include "game/roadsort/levels/PerfectTextEffect.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/ui/SafeArea.h"
#include "game/ui/UIManager.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

PathAgentSpawner* BoardCelebration::firstSpawnerOf(const BoardGenerationRecord* meta) {
    // Only the front entry is looked at: if it is gone or of another type the result is null, even
    // when later entries would fit.
    if (!meta || meta->agentSpawners.empty()) return nullptr;
    return dynamic_cast<PathAgentSpawner*>(meta->agentSpawners.front().get());
}

engine::Transform* BoardCelebration::textParent(RoadSortLevel* level) {
    if (!level) return nullptr;
    GameScreen* hud = level->levelUi.get();
    // A HUD of another type, or one whose safe area has no transform, falls through to the HUD's
    // own transform.
    if (auto* screen = dynamic_cast<UIManager*>(hud))
        if (SafeArea* area = screen->safeArea.get(); area && area->safeAreaTransform)
            return &area->safeAreaTransform->transform();
    return hud ? &hud->transform() : &level->transform();
}

BoardCelebration BoardCelebration::open(RoadSortBoard* board, const std::string& title,
                                        const std::string& subtitle, float specialAgentSpeed) {
    BoardCelebration c;
    // Without a board the result has only empty handles, and nothing has been marked or shown.
    if (!board) return c;
    c.board = board;
    RoadSortLevel* level = board->getComponentInParent<RoadSortLevel>(true);
    c.level = level;
    board->markCompleted();

    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (refs && refs->boardCompletionEffect && level) {
        engine::GameObject* effect =
            PrefabUtils::instantiatePrefab(*refs->boardCompletionEffect, &level->transform());
        effect->transform().setPosition(board->getCenterWorldPosition() +
                                        engine::Vector3::up() * kEffectHeight);
        effect->transform().setRotation(engine::Quaternion::identity());
    }

    c.cameraController = level ? level->getComponentInChildren<RoadBoardCameraController>() : nullptr;
    c.cameraDefinition = c.cameraController ? c.cameraController->cameraDefinition.get() : nullptr;
    if (CameraMultiTargetDefinition* definition = c.cameraDefinition.get()) {
        // The tilt is relative: a pitch of 50 becomes 45 and a yaw of 0 becomes 5. It therefore
        // has to be taken back by exactly one untilt. The smoothing time is overwritten instead,
        // and untilt leaves it alone.
        definition->pitch -= kTiltDegrees;
        definition->yaw += kTiltDegrees;
        definition->moveSmoothTime = kMoveSmoothTime;
        definition->assignToCamera();
    }

    if (refs && refs->perfectTextEffect && level) {
        engine::GameObject* text =
            PrefabUtils::instantiatePrefab(*refs->perfectTextEffect, textParent(level));
        if (auto* effect = text->getComponent<PerfectTextEffect>()) {
            effect->showText(title, subtitle);
            // The headline removes itself after its time, so it is kept as a handle that
            // removeHeadline can test before destroying it.
            effect->hideAndDestroy(kHeadlineSeconds);
            c.headline = effect;
        }
    }

    c.firstSpawner = firstSpawnerOf(board->levelMeta.get());
    c.pickSpecialAgent(specialAgentSpeed);
    return c;
}

// Needs firstSpawner to be set, which open does just before the call. On false neither the spawner
// nor an agent has been changed and specialAgent keeps its value.
bool BoardCelebration::pickSpecialAgent(float speed) {
    PathAgentSpawner* spawner = firstSpawner.get();
    if (!spawner) return false;
    const std::vector<PathAgent*> agents = spawner->getAgents();
    if (agents.size() != 1) return false;
    specialAgent = agents.front();
    // Leaving the screen is allowed on both the spawner and the agent it already holds.
    spawner->allowMovingOffScreenWhenPathConnected = true;
    agents.front()->allowMovingOffScreenWhenPathConnected = true;
    agents.front()->speedMultiplier = speed;
    return true;
}

// Edits the definition without assigning it; a following assignCamera or follow does that.
void BoardCelebration::untilt() const {
    if (CameraMultiTargetDefinition* definition = cameraDefinition.get()) {
        definition->pitch += kTiltDegrees;
        definition->yaw -= kTiltDegrees;
    }
}

void BoardCelebration::follow(engine::GameObject* target) const {
    CameraMultiTargetDefinition* definition = cameraDefinition.get();
    if (!definition || !target) return;
    // The old targets are dropped first, or the camera would go on framing them together with the
    // new one.
    definition->cameraGameObjects.clear();
    definition->cameraGameObjects.emplace_back(target);
    definition->assignToCamera();
}

void BoardCelebration::removeHeadline() const {
    if (PerfectTextEffect* effect = headline.get()) engine::destroy(&effect->gameObject());
}

void BoardCelebration::assignCamera() const {
    if (CameraMultiTargetDefinition* definition = cameraDefinition.get()) definition->assignToCamera();
}

}  // namespace RoadSort
