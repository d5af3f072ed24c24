/*
 * Measures a chain's turn onto its target by comparing the signed angle taken once in start() with
 * the same angle taken afresh at each getProgress() call. The sign of the starting angle tells
 * which side the chain came from, so a change of sign means it has gone past the target.
 */
#include "game/ravad/FABRIKTargetProgressProvider.h"

#include <cmath>

void FABRIKTargetProgressProvider::describe(engine::TypeBuilder<FABRIKTargetProgressProvider>& t) {
    t.field("behavior", &FABRIKTargetProgressProvider::behavior)
        .field("rootBone", &FABRIKTargetProgressProvider::rootBone)
        .field("tip", &FABRIKTargetProgressProvider::tip)
        .field("target", &FABRIKTargetProgressProvider::target);
}

void FABRIKTargetProgressProvider::start() {
    ProgressProvider::start();
    // A behavior, when set, replaces the three handles; this has to come before the starting angle
    // is taken from them.
    if (FABRIKBehavior* b = behavior.get()) {
        target = b->target;
        tip = b->getTip();
        rootBone = b->getRootBone();
    }
    originalAngle = currentAngle();
}

float FABRIKTargetProgressProvider::currentAngle() const {
    const engine::Transform* root = rootBone.get();
    const engine::Transform* end = tip.get();
    const engine::Transform* goal = target.get();
    if (!root || !end || !goal) return 0;
    return FABRIKBehavior::signedAngle(end->position() - root->position(),
                                       goal->position() - root->position(), {1, 0, 0});
}

float FABRIKTargetProgressProvider::getProgress() {
    if (std::isnan(originalAngle)) return 0;
    const float a = currentAngle();
    if (originalAngle == 0) {
        // Started on the target direction: nothing to turn through.
        faults_.warnOnce(*this, "FABRIKTargetProgressProvider starts on its target direction");
        return 1;
    }
    // Starting at -80, an angle of -20 gives 1 - 0.25 = 0.75, +5 has crossed over and gives 1, and
    // -120 has turned away and gives -0.5.
    if (originalAngle < 0) return a > 0 ? 1.f : 1 - std::fabs(a / originalAngle);
    return a < 0 ? 1.f : 1 - std::fabs(a / originalAngle);
}

PP_TYPE_IMPL(FABRIKTargetProgressProvider)
