/*
 * Places a hint mark once, when it starts, from where the stack is at that moment, so the mark
 * does not follow a stack that moves or grows later. Above a stack it then bobs in an endless
 * loop; under one it stays still.
 */
#include "game/balancescale/WeightStackHintArrow.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "game/balancescale/WeightStack.h"
#include "game/util/TransformUtils.h"

namespace Hint {

void WeightStackHintArrow::describe(engine::TypeBuilder<WeightStackHintArrow>& t) {
    t.field("stack", &WeightStackHintArrow::stack).field("underStack", &WeightStackHintArrow::underStack);
}

void WeightStackHintArrow::setColor(engine::Color color) {
    // Without a renderer in reach, or without a material on it, the colour is dropped silently.
    engine::Renderer* first = TransformUtils::find<engine::Renderer>(&transform(), 5, true);
    if (!first) return;
    if (auto material = first->material()) material->setColor(color);
}

void WeightStackHintArrow::start() {
    BalanceScale::WeightStack* target = stack.get();
    if (!target) return;
    if (underStack) {
        transform().setPosition(target->transform().position() - engine::Vector3::up() * kUnderStack);
        return;
    }
    // With the stack's top at height 2 the mark starts at 2.55, bobs up to 2.65 and comes back.
    transform().setPosition(target->getWeightTargetPosition(nullptr) + engine::Vector3::up() * kAboveStack);
    engine::Transform* parent = transform().parent();
    const engine::Vector3 bob{0, kBobHeight, 0};
    // localMoveY works in the parent's space, so the world height is converted first: under an
    // unrotated parent scaled by 2, 0.1 becomes 0.05.
    const float h = parent ? parent->inverseTransformVector(bob).y : bob.y;
    engine::SequenceHandle loop = engine::Tweens::sequence().setTarget(this);
    loop.append(
        engine::tween::localMoveY(&transform(), h, kBobSeconds).setRelative().setEase(engine::Ease::InSine));
    // The relative moves h and -h cancel out, so the mark does not drift as the loop repeats.
    loop.append(engine::tween::localMoveY(&transform(), -h, kBobSeconds)
                    .setRelative()
                    .setEase(engine::Ease::OutSine));
    loop.setLoops(-1);
}

}  // namespace Hint

PP_TYPE_IMPL(Hint::WeightStackHintArrow)
