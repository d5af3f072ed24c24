// A pupil that looks towards a target: every frame while lookAtTarget is set it moves a quarter of the
// way from where it is towards the target, on the disc of radius maxDistance around its rest point in the
// plane across its up direction; on the rim it stands a tenth of maxDistance up. It rests while no target
// is set.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class CharacterEye : public engine::Behaviour {
    PP_TYPE(CharacterEye, engine::Behaviour)
  public:
    static constexpr float kFollowRate = 0.25f;

    engine::Handle<engine::Transform> pupil;
    engine::Handle<engine::Transform> lookAtTarget;
    engine::Vector3 originalLocalPosition;
    float maxDistance = 0.05f;

    static void describe(engine::TypeBuilder<CharacterEye>& t);

    // One step of the pupil towards the target.
    void follow();

  protected:
    void start() override;
    void update() override;
};
