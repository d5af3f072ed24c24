// Moves `target` by moveDelta units per second (turned and scaled by the target when localSpace is set)
// times `multiplier`, every frame once its level has started.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/LevelStartAwareBehavior.h"

class MoveConstantly : public LevelStartAwareBehavior {
    PP_TYPE(MoveConstantly, LevelStartAwareBehavior)
  public:
    engine::Handle<engine::Transform> target;
    engine::Vector3 moveDelta;
    float multiplier = 1;
    bool localSpace = false;
    bool initialized = false;

    static void describe(engine::TypeBuilder<MoveConstantly>& t) {
        t.field("target", &MoveConstantly::target)
            .field("moveDelta", &MoveConstantly::moveDelta)
            .field("multiplier", &MoveConstantly::multiplier)
            .field("localSpace", &MoveConstantly::localSpace)
            .operation("setMultiplier", &MoveConstantly::setMultiplier);
    }

    void setMultiplier(float m) { multiplier = m; }
    void initialize() override { initialized = true; }

  protected:
    void update() override;

  private:
    bool reportedMissing_ = false;
};
