/*
 * Builds a speech bubble object, chooses its height over the target and starts its endless bob.
 * The object stays inactive until text and offset are set, so the bubble does not become active
 * half configured. Nothing here ends it: the caller has to destroy the returned bubble's object.
 */
#include "game/balancescale/hints/HintBubble.h"

#include <optional>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/balancescale/Weight.h"
#include "game/ui/TextSpeechBubble.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

namespace {

constexpr float kBobHeight = 0.2f;
constexpr float kBobUpSeconds = 0.5f;
constexpr float kBobDownSeconds = 0.6f;
constexpr float kDefaultBubbleRise = 0.5f;
constexpr float kBubbleGapOverWeight = 0.1f;

}  // namespace

TextSpeechBubble* createHintBubble(engine::Transform& over, engine::Transform* parent,
                                   const std::string& message) {
    engine::GameObject* object = engine::GameObject::create(kHintBubbleObjectName, parent);
    object->setActive(false);
    auto* bubble = object->addComponent<TextSpeechBubble>();
    bubble->message = message;
    bubble->allowAutomaticLineBreak = false;
    object->transform().setPosition(over.position());
    bubble->offset = {0, kDefaultBubbleRise, 0};
    if (over.gameObject().getComponent<Weight>()) {
        const std::optional<engine::Bounds> bounds = TransformUtils::getBoundsFromMeshRenderers(&over);
        // A weight whose renderers give no bounds, or bounds of zero size, keeps the default rise.
        // One that is 0.6 high gets an offset of 0.7.
        if (bounds && bounds->size() != engine::Vector3{})
            bubble->offset = {0, bounds->size().y + kBubbleGapOverWeight, 0};
    }
    object->setActive(true);
    // Both ends of the bob are absolute world heights based on this one: from 1 the object rises
    // to 1.2 and returns to 1, so the loop closes without a jump. It also means the bubble does
    // not follow a target that changes height.
    const float startY = object->transform().position().y;
    engine::Transform* bobbed = &object->transform();
    engine::Tweens::sequence()
        .append(
            engine::tween::moveY(bobbed, startY + kBobHeight, kBobUpSeconds).setEase(engine::Ease::OutSine))
        .append(engine::tween::moveY(bobbed, startY, kBobDownSeconds).setEase(engine::Ease::InSine))
        .setLoops(-1)
        .setTarget(bobbed);
    return bubble;
}

}  // namespace BalanceScale
