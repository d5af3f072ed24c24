// Follows another transform smoothly. For now it names the moments at which followers and other
// per-frame readers act (UpdateType); the following itself is not part of this class yet.
#pragma once

#include "engine/scene/field_codec.h"

class SmoothFollowTransform {
  public:
    // 0 each frame, 1 each physics step, 2 at the end of the frame (after rendering), 3 each frame after
    // all frame updates.
    enum class UpdateType { Update = 0, FixedUpdate = 1, EndOfFrame = 2, LateUpdate = 3 };
};

PP_ENUM(SmoothFollowTransform::UpdateType, {SmoothFollowTransform::UpdateType::Update, "Update"},
        {SmoothFollowTransform::UpdateType::FixedUpdate, "FixedUpdate"},
        {SmoothFollowTransform::UpdateType::EndOfFrame, "EndOfFrame"},
        {SmoothFollowTransform::UpdateType::LateUpdate, "LateUpdate"})
