/*
 * Builds one looping tween at start and keeps its handle for the teardown.
 */
#include "game/ravad/CharacterFace.h"

#include "engine/tween/transform_tweens.h"

void CharacterFace::describe(engine::TypeBuilder<CharacterFace>& t) {
    t.field("eyes", &CharacterFace::eyes);
}

void CharacterFace::start() {
    engine::Transform* target = eyes.get();
    if (!target) return;
    blink_ = engine::Tweens::sequence()
                 .appendInterval(kOpenSeconds)
                 .append(engine::tween::scaleZ(target, kClosedDepth, kBlinkSeconds))
                 .append(engine::tween::scaleZ(target, 1, kBlinkSeconds))
                 .setLoops(-1);
}

void CharacterFace::onDestroy() {
    // The loop has no end of its own, so it must be stopped here.
    blink_.kill();
}

PP_TYPE_IMPL(CharacterFace)
