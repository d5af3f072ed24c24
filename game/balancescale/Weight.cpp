/*
 * Gives a weight its look and size and flies it from stack to stack. A flight is one tween
 * sequence whose callbacks reparent the weight, move its count and near the end give the collider
 * back. `animating` is true from the start of a flight until its count moves, and WeightStack
 * leaves such a weight out of the total it displays. The target stack must be stored in `stack`
 * before the count moves, because the callback reads the handle at that moment.
 */
#include "game/balancescale/Weight.h"

#include <cmath>
#include <exception>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh_outline.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/WeightStack.h"
#include "game/core/FeatureFlags.h"
#include "game/services/VibrationManager.h"
#include "game/ui/SafeArea.h"
#include "game/util/RandomUtils.h"
#include "game/util/ToonShaderUtils.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

namespace {

// Takes a pointer to member so that one helper can read different flags; without a FeatureFlags
// instance a flag reads as off.
bool flagOn(FeatureFlag FeatureFlags::*flag) {
    FeatureFlags* flags = FeatureFlags::Instance();
    return flags && (flags->*flag).enabled();
}

// Instantiates a registry template as a child of `parent`; nothing without the registry or template.
void spawnChild(BalanceScalePrefRefs::Template BalanceScalePrefRefs::*which, engine::Transform& parent) {
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    engine::GameObject* prefab = refs ? (refs->*which).get() : nullptr;
    if (prefab) engine::instantiate(*prefab, &parent);
}

constexpr int kLightImpactPreset = 4;
constexpr int kMediumImpactPreset = 5;
constexpr int kRigidImpactPreset = 7;
constexpr float kCountedHapticDelay = 0.02f;

}  // namespace

void Weight::describe(engine::TypeBuilder<Weight>& t) {
    t.field("weight", &Weight::weight)
        .field("text", &Weight::text)
        .field("stack", &Weight::stack)
        .field("color", &Weight::color)
        .field("collider", &Weight::collider)
        .field("isBlack", &Weight::isBlack)
        .field("allowColorRenderer", &Weight::allowColorRenderer)
        .field("scaleMultiplier", &Weight::scaleMultiplier);
}

// A stack already assigned is kept; the search through the parents only fills an empty handle.
void Weight::start() {
    TouchableRendererObject::start();
    setColor(color);
    if (!stack) stack = TransformUtils::findParent<WeightStack>(&transform(), true);
}

void Weight::setWeight(int value) {
    weight = value;
    refreshScale();
}

void Weight::refreshScale() {
    engine::Transform* parent = transform().parent();
    float parentScale = parent ? parent->lossyScale().x : 1.0f;
    // A parent squashed to nothing would give an infinite scale.
    if (engine::mathf::approximately(parentScale, 0.0f)) parentScale = 1.0f;
    // With weight 1 under a parent of scale 2 this is 3 / 2 * 1.2 = 1.8; weight 5 under scale 1
    // gives 8.4 and is cut to 2.2. scaleMultiplier comes after the clamp, so the result may leave
    // that range.
    const float s =
        engine::mathf::clamp(float(weight + 2) / parentScale * 1.2f, 0.5f, 2.2f) * scaleMultiplier;
    transform().setLocalScale({s, s, s});
}

// The colour is stored even while the weight is black, so that setBlack(false) can paint it later
// and colour comparisons see the real one.
void Weight::setColor(engine::Color c) {
    color = c;
    if (!isBlack) setRendererColor(c);
}

// Paints without touching `color`, which lets setBlack cover the weight and still know what to
// restore.
void Weight::setRendererColor(engine::Color c) {
    if (!allowColorRenderer) return;
    engine::Renderer* first = TransformUtils::find<engine::Renderer>(&transform(), 5, true);
    if (!first) return;
    if (auto material = first->material()) material->setColor(c);
}

void Weight::setBlack(bool b) {
    if (b == isBlack) return;
    isBlack = b;
    if (engine::TextGraphic* label = text.get()) {
        label->gameObject().setActive(b);
        label->setText("?");
    }
    if (b) {
        BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
        setRendererColor(refs ? refs->blackWeightColor : engine::Color::black());
    } else {
        setRendererColor(color);
    }
}

// The outline colour goes both to the outline component and to the toon shader; the lift depends
// on a flag of its own.
void Weight::setFocused(bool b) {
    const engine::Color outlineColor = b ? kFocusColor : engine::Color::black();
    if (auto* outline = TransformUtils::find<engine::MeshOutline>(&transform(), 2, true)) {
        outline->outlineColor = outlineColor;
        outline->setEnabled(b);
    }
    ToonShaderUtils::setHybridToonShaderOutlineColor(&transform(), outlineColor);
    if (flagOn(&FeatureFlags::raiseWeights)) setRaised(b);
}

void Weight::setRaised(bool b) {
    // The moves below are relative, so a second raise in a row would lift the weight another step;
    // this check lets a raise and a lowering cancel out.
    if (b == raised) return;
    raised = b;
    const bool little = flagOn(&FeatureFlags::littleRiseWeights);
    const float step = little ? kLittleRaiseStep : kRaiseStep;
    raiseTween_ = engine::tween::localMoveY(&transform(), b ? step : -step, kRaiseSeconds).setRelative();
    // The turn belongs to the full lift only: the little one just moves, and so does a lowering.
    if (b && !little)
        engine::tween::localRotate(&transform(), {0, kRaiseTurnDegrees, 0}, kRaiseSeconds).setRelative();
}

void Weight::setAnimating(bool b) {
    animating = b;
    // Forgets the lift without lowering the weight: a flight ends at an absolute position, so no
    // step down is owed.
    raised = false;
}

void Weight::setColliderEnabled(bool b) {
    if (engine::Collider* c = collider.get()) c->setEnabled(b);
}

void Weight::animateToLocalPosition(engine::Vector3 targetLocalPosition, float animationDelay, bool allowFlip,
                                    engine::Transform* parent) {
    // A flight cut short before its counting point still moves the count; its own callbacks never run.
    settlePendingFlight();
    tween.kill();
    if (!parent) parent = transform().parent();

    // Sits under the target parent just long enough to read the start in that parent's space, then
    // goes back: the real change of parent waits for the delay in the sequence.
    engine::Transform* previousParent = transform().parent();
    transform().setParent(parent, true);
    const engine::Vector3 start = transform().localPosition();
    const float x0 = start.x;
    const engine::Vector3 offset = start - targetLocalPosition;
    // The limit is on world x, so the offset is turned from the parent's space into a world vector
    // first; without a parent it is used as it stands.
    const bool flip = allowFlip && std::fabs((parent ? parent->transformVector(offset) : offset).x) > 1.0f;
    transform().setParent(previousParent, true);

    const float d = flagOn(&FeatureFlags::weightCards) ? kCardFlightSeconds : kFlightSeconds;
    targetLocalAnimatedPosition = targetLocalPosition;
    setAnimating(true);
    raiseTween_.kill();
    // Off for the flight; handleFlightLanded or stopFlight turns it on again.
    setColliderEnabled(false);

    // A handle, since the parent may be gone once the delay has passed; the weight then keeps the
    // parent it has.
    const engine::Handle<engine::Transform> target(parent);
    engine::Transform* self = &transform();
    engine::SequenceHandle flight = engine::Tweens::sequence().setTarget(this);
    if (animationDelay > 0) flight.appendInterval(animationDelay);
    flight.appendCallback([self, target] {
        if (engine::Transform* p = target.get()) self->setParent(p, true);
    });
    // The jump grows with the distance: an offset 2 units long gives 1.
    flight.append(engine::tween::localJump(self, targetLocalPosition, offset.magnitude() * 0.5f, 1, d)
                      .setEase(engine::Ease::InOutSine));
    if (flip) {
        transform().setRotation(engine::Quaternion::identity());
        // The sign follows the direction in the parent's space: from x 3 to x 1 turns by 360, from
        // 1 to 3 by -360.
        const float turn = x0 - targetLocalPosition.x > 0 ? 360.0f : -360.0f;
        flight.insert(animationDelay,
                      engine::Tweens::toValue(
                          0, turn, d,
                          [self](float angle) { self->setRotation(engine::Quaternion::euler(0, 0, angle)); })
                          .setTarget(this)
                          .setEase(engine::Ease::InOutQuad));
    }
    // Without a delay a 0.4 s flight counts after about 0.13 s and lands at 0.36 s, just before
    // the jump ends; a 0.3 s card flight does so at 0.1 s and 0.27 s.
    flight.insertCallback(animationDelay + d / 3, [this] {
        // A standard exception from the count or the vibration is logged here instead of passing
        // into the tween code; if the count throws, the vibration is skipped.
        try {
            handleFlightCounted();
            const bool medium = RandomUtils::coinToss();
            const bool rigid = RandomUtils::coinToss();
            // `medium` wins over `rigid`, so with even tosses medium comes half the time and the
            // other two a quarter each.
            const int preset = medium ? kMediumImpactPreset : rigid ? kRigidImpactPreset : kLightImpactPreset;
            VibrationManager::vibrateWithCooldownAfterDelay(preset, kCountedHapticDelay, 0);
        } catch (const std::exception& e) {
            engine::Log::exception(e, this);
        }
    });
    flight.insertCallback(animationDelay + d * 0.9f, [this] { handleFlightLanded(); });
    tween = flight;
}

// `animating` drops when the count moves, so a second call does nothing. The tween itself goes on;
// stopping it is left to the caller.
void Weight::settlePendingFlight() {
    if (animating) handleFlightCounted();
}

void Weight::stopFlight() {
    settlePendingFlight();
    // A flight past its counting point has nothing left to settle but may still be running, so the
    // tween is checked on its own. Without one the collider stays as it is.
    if (!tween.isActive()) return;
    tween.kill();
    setColliderEnabled(true);
}

// The flag and the lingering entry go before either stack is told, because both add up their
// totals during the notice. For a 3 leaving a stack that holds another 2 for an empty one, the
// totals change from 5 and 0 to 2 and 3.
void Weight::handleFlightCounted() {
    animating = false;
    raised = false;
    if (WeightStack* source = lingeringStack.get()) {
        source->removeLingeringWeight(this);
        source->notifyWeightMoved();
    }
    if (WeightStack* own = stack.get()) own->notifyWeightMoved();
}

void Weight::handleFlightLanded() {
    // The effect becomes a child of the weight, which is how WeightPlacedEffect finds its colour.
    spawnChild(&BalanceScalePrefRefs::weightPlacedEffect, transform());
    setColliderEnabled(true);
}

void Weight::showAffirmationText(float delay) {
    startTask(doShowAffirmationText(delay));
}

engine::Task Weight::doShowAffirmationText(float delay) {
    if (delay > 0) co_await engine::waitSeconds(delay);
    // The level, its HUD and the weight's colour are looked up after the wait, so they are those
    // of the moment the text appears.
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    engine::GameObject* prefab = refs ? refs->affirmationTextEffect.get() : nullptr;
    BalanceScaleLevel* level = BalanceScaleLevel::enclosing(&transform());
    BalanceScaleLevelUI* ui = level ? level->getUi() : nullptr;
    SafeArea* area = ui ? ui->safeArea.get() : nullptr;
    if (!prefab || !area) co_return;
    engine::Transform* parent = &area->transform();
    // The inner safe-area transform is preferred; the area's own transform stands in when it is
    // not set.
    if (engine::RectTransform* inner = area->safeAreaTransform.get()) parent = &inner->transform();
    engine::GameObject* text = engine::instantiate(*prefab, parent);
    if (auto* label = text ? text->getComponentInChildren<engine::TextGraphic>() : nullptr)
        label->setColor(color);
}

void Weight::showCelebrationEffect() {
    spawnChild(&BalanceScalePrefRefs::weightCelebrationEffect, transform());
}

engine::Bounds Weight::getBounds() {
    // A zero size means not measured yet. The first real measurement is kept, so the centre
    // belongs to where the weight stood then; WeightPackingStack uses only the size.
    if (bounds.size() == engine::Vector3::zero())
        bounds = TransformUtils::getBoundsFromAllRenderers(transform());
    return bounds;
}

ScalePlate* Weight::getScalePlate() {
    return TransformUtils::findParent<ScalePlate>(&transform(), true);
}

engine::Vector3 Weight::getScale(WeightSize size) {
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    WeightConfigurator* configurator = refs ? refs->getWeightConfigurator() : nullptr;
    const CountWeightConfig* config = configurator ? configurator->getConfig(size) : nullptr;
    // Falls back to a scale of one when the registry, the configurator or an entry for the size is
    // missing.
    return config ? config->scale : engine::Vector3::one();
}

// Counts from 1 and keeps 0 for Unknown, so it is not the enum's own number, where Small is 0.
int Weight::getSizeIndex(WeightSize size) {
    switch (size) {
        case WeightSize::Small:
            return 1;
        case WeightSize::Medium:
            return 2;
        case WeightSize::Big:
            return 3;
        default:
            return 0;
    }
}

// Small is the floor and Unknown stands above Big: repeated calls from Unknown give Big, Medium,
// Small and then stay at Small.
WeightSize Weight::getLowerSize(WeightSize size) {
    switch (size) {
        case WeightSize::Small:
        case WeightSize::Medium:
            return WeightSize::Small;
        case WeightSize::Big:
            return WeightSize::Medium;
        default:
            return WeightSize::Big;
    }
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::Weight)
