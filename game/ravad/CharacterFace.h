// A face that blinks: from its start an endless cycle squashes the depth (z scale) of `eyes` to 0.1 and
// back after every 3 s, 0.1 s each way (3.2 s a cycle).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

class CharacterFace : public engine::Behaviour {
    PP_TYPE(CharacterFace, engine::Behaviour)
  public:
    static constexpr float kOpenSeconds = 3;
    static constexpr float kBlinkSeconds = 0.1f;
    static constexpr float kClosedDepth = 0.1f;

    engine::Handle<engine::Transform> eyes;

    static void describe(engine::TypeBuilder<CharacterFace>& t);

    const engine::SequenceHandle& blink() const { return blink_; }

  protected:
    void start() override;
    void onDestroy() override;

  private:
    engine::SequenceHandle blink_;
};
