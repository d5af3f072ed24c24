// Small components that fill the target list of the main camera's rig when they start or are enabled:
// a fixed list of objects, the animated characters of the level, their hands and feet (and heads), or
// copies of the current targets that stay where the targets stood or follow them only sideways. None of
// them touches the rig's angles or paddings, and nothing is undone when they are disabled.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/util/Generator.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

// When it starts, adds each present object of the list that the rig does not frame yet.
class AddGameObjectToCameraMultiTarget : public engine::Behaviour {
    PP_TYPE(AddGameObjectToCameraMultiTarget, engine::Behaviour)
  public:
    std::vector<engine::Handle<engine::GameObject>> gameObjects;

    static void describe(engine::TypeBuilder<AddGameObjectToCameraMultiTarget>& t) {
        t.field("gameObjects", &AddGameObjectToCameraMultiTarget::gameObjects);
    }

  protected:
    void start() override;
};

// When enabled, frames the objects of the active animators of the enclosing level (five levels deep).
class AssignAllActiveAnimatorsToCameraMultiTarget : public engine::Behaviour {
    PP_TYPE(AssignAllActiveAnimatorsToCameraMultiTarget, engine::Behaviour)
  public:
    bool keepExistingTargets = false;

    static void describe(engine::TypeBuilder<AssignAllActiveAnimatorsToCameraMultiTarget>& t) {
        t.field("keepExistingTargets", &AssignAllActiveAnimatorsToCameraMultiTarget::keepExistingTargets);
    }

  protected:
    void onEnable() override;
};

// When enabled (or generated), frames the feet and hands, and optionally the heads, of the level's
// characters: its active animators, then its active puppet roots, or only the animators listed.
class AssignAllActiveAnimatorLimbsToCameraMultiTarget : public Generator {
    PP_TYPE(AssignAllActiveAnimatorLimbsToCameraMultiTarget, Generator)
  public:
    // How far below a character the limbs are searched.
    static constexpr int kLimbSearchDepth = 10;

    std::string leftFootLimbName = "mixamorig:LeftFoot";
    std::string rightFootLimbName = "mixamorig:RightFoot";
    std::string leftHandLimbName = "mixamorig:LeftHand";
    std::string rightHandLimbName = "mixamorig:RightHand";
    std::string headName = "mixamorig:Head";
    bool keepExistingTargets = false;
    bool includeHead = false;
    bool waitUntilEndOfFrame = false;
    std::vector<engine::Handle<engine::Animator>> optionalAnimatorList;

    static void describe(engine::TypeBuilder<AssignAllActiveAnimatorLimbsToCameraMultiTarget>& t);

    void generate() override { findAndAssignLimbs(); }
    void clearGenerated() override {}
    void findAndAssignLimbs();
    // Appends the limbs found under `targetTransform` that the list does not hold yet.
    void addGameObjects(std::vector<engine::Handle<engine::GameObject>>& gameObjects,
                        engine::Transform* targetTransform) const;

  protected:
    void onEnable() override;

  private:
    engine::Task doAssignAtEndOfFrame();
};

// Once the level has started, frames empty copies placed where the rig's targets stand (then, with
// keepExistingTargets, the targets themselves); a definition on the same object gets the same list.
class CameraSwapTargetsWithClones : public LevelStartAwareBehavior {
    PP_TYPE(CameraSwapTargetsWithClones, LevelStartAwareBehavior)
  public:
    bool waitForEndOfFrame = false;
    bool keepExistingTargets = false;

    static void describe(engine::TypeBuilder<CameraSwapTargetsWithClones>& t) {
        t.field("waitForEndOfFrame", &CameraSwapTargetsWithClones::waitForEndOfFrame)
            .field("keepExistingTargets", &CameraSwapTargetsWithClones::keepExistingTargets);
    }

    void initialize() override;
    void swap();

  private:
    engine::Task doSwapAtEndOfFrame();
};

// When enabled, frames copies of the rig's targets that follow them sideways at up to 5 units per
// second and keep the height they were made at, so the camera ignores vertical movement.
class CameraSwapTargetsWithFollowingClonesSnapToY : public engine::Behaviour {
    PP_TYPE(CameraSwapTargetsWithFollowingClonesSnapToY, engine::Behaviour)
  public:
    static constexpr float kFollowSpeed = 5;

    bool waitForEndOfFrame = false;

    static void describe(engine::TypeBuilder<CameraSwapTargetsWithFollowingClonesSnapToY>& t) {
        t.field("waitForEndOfFrame", &CameraSwapTargetsWithFollowingClonesSnapToY::waitForEndOfFrame);
    }

    void swap();

  protected:
    void onEnable() override;

  private:
    engine::Task doSwapAtEndOfFrame();
};
