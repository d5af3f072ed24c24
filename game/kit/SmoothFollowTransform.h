// A component that moves an object after a target, and the timing it shares with the components that
// measure or follow on the same beats: when in the frame they tick.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

class SmoothFollowTransform : public engine::Behaviour {
    PP_TYPE(SmoothFollowTransform, engine::Behaviour)
  public:
    // Every frame, every physics step, at the end of the frame, late in the frame.
    enum class UpdateType { Update = 0, FixedUpdate = 1, EndOfFrame = 2, LateUpdate = 3 };
};

PP_ENUM(SmoothFollowTransform::UpdateType, {SmoothFollowTransform::UpdateType::Update, "Update"},
        {SmoothFollowTransform::UpdateType::FixedUpdate, "FixedUpdate"},
        {SmoothFollowTransform::UpdateType::EndOfFrame, "EndOfFrame"},
        {SmoothFollowTransform::UpdateType::LateUpdate, "LateUpdate"})
