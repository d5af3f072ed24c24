/*
 * Watches contacts by adding switches to ragdoll bodies or trigger objects, and turns the toggles
 * of their shared flag into calls of a handler. customize only starts a delayed task; the task
 * creates the flag and connects the handler before it adds the first switch, so the first counted
 * contact already has a listener. Subclasses differ in the reaction: they activate objects, fade
 * ragdoll weights or play a sound. Characters and ragdolls are kept as handles and looked up again
 * when a toggle arrives, because they can disappear between contacts.
 */
#include "game/characters/customizations/CollisionCustomizations.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "game/characters/CharacterPlaceholder.h"
#include "game/characters/ConfigurableCharacter.h"
#include "game/characters/PuppetUtils.h"
#include "game/core/EventWhileEnabled.h"
#include "game/core/TransformExtensionsPR.h"

using engine::Ragdoll;
using engine::Rigidbody;
using engine::mathf::approximately;

namespace {

// A switch on `object` feeding `flag`, relevant with `condition` for colliders on or below `commonParent`.
template <class Switch>
Switch* addSwitch(engine::GameObject& object, const std::shared_ptr<CountedFlag>& flag,
                  engine::Transform* commonParent, CommonParentCondition condition) {
    // The switch is configured only after it has been added, so whatever it does while being added
    // runs without these values.
    auto* made = object.addComponent<Switch>();
    // Every switch of one component gets the same flag, so contacts on different bodies add up in
    // one count instead of toggling separately.
    made->flag = flag;
    made->commonParent = commonParent;
    made->condition = condition;
    return made;
}

void activateAll(const std::vector<engine::Handle<engine::GameObject>>& objects) {
    // An unset or destroyed entry is skipped and the rest are still activated.
    for (const auto& object : objects)
        if (engine::GameObject* o = object.get()) o->setActive(true);
}

}  // namespace

// ---- contacts with another character

void StickerCollisionTrackerCharacterCustomization::describe(
    engine::TypeBuilder<StickerCollisionTrackerCharacterCustomization>& t) {
    t.field("other", &StickerCollisionTrackerCharacterCustomization::other);
}

void StickerCollisionTrackerCharacterCustomization::customize(CharacterPlaceholder&) {
    startTask(doCustomizeAfterDelay());
}

engine::Task StickerCollisionTrackerCharacterCustomization::doCustomizeAfterDelay() {
    // Everything below sees the state one frame after customize, including whether the other
    // placeholder has a character by then.
    co_await engine::nextFrame();
    ConfigurableCharacter* own = requireCharacter();
    if (!own) co_return;
    character = own;
    CharacterPlaceholder* otherPlaceholder = other.get();
    ConfigurableCharacter* theirs = otherPlaceholder ? otherPlaceholder->getCharacter() : nullptr;
    otherCharacter = theirs;
    flag = std::make_shared<CountedFlag>();
    // The handler is virtual, so the subclass's reaction runs. The lambda holds a bare this and
    // must not be called once the component is gone.
    toggled_ =
        flag->toggleListeners().connect([this](bool colliding) { handleCollisionToggled(colliding); }, this);
    Ragdoll* ownRagdoll = own->getPuppet();
    Ragdoll* otherRagdoll = theirs ? theirs->getPuppet() : nullptr;
    // Logged here and not through requirePuppet because the message has to say whose ragdoll is
    // absent; if both are, it names only the component's own character. The flag exists by now, so
    // update keeps copying its count although no switch feeds it.
    if (!ownRagdoll || !otherRagdoll) {
        engine::Log::error(std::string(type().name()) + " on " + gameObject().name() + ": " +
                               (!ownRagdoll ? "its own character" : "the other placeholder's character") +
                               " has no ragdoll, so no contact is watched",
                           this);
        co_return;
    }
    // A ragdoll with 11 rigid bodies gets 11 switches. The common parent is the other ragdoll's
    // transform, so touching scenery or the character's own limbs does not count.
    for (Rigidbody* body : TransformExtensionsPR::findAll<Rigidbody>(&ownRagdoll->transform()))
        collisionSwitches.emplace_back(addSwitch<CollisionSwitch>(
            body->gameObject(), flag, &otherRagdoll->transform(), CommonParentCondition::Require));
}

// The plain tracker only keeps the count; subclasses override this to react.
void StickerCollisionTrackerCharacterCustomization::handleCollisionToggled(bool) {}

void StickerCollisionTrackerCharacterCustomization::update() {
    // The flag is null until the set-up task has run, and contactCount keeps its initial 0 until
    // then.
    if (flag) contactCount = flag->getCount();
}

void EnableObjectCollisionTrackerCharacterCustomization::describe(
    engine::TypeBuilder<EnableObjectCollisionTrackerCharacterCustomization>& t) {
    t.field("objects", &EnableObjectCollisionTrackerCharacterCustomization::objects);
}

void EnableObjectCollisionTrackerCharacterCustomization::handleCollisionToggled(bool colliding) {
    if (colliding) activateAll(objects);
}

// ---- entries into triggers

void CollisionTriggerCharacterCustomization::describe(
    engine::TypeBuilder<CollisionTriggerCharacterCustomization>& t) {
    t.field("triggers", &CollisionTriggerCharacterCustomization::triggers);
}

void CollisionTriggerCharacterCustomization::customize(CharacterPlaceholder&) {
    startTask(doCustomizeAfterDelay());
}

engine::Task CollisionTriggerCharacterCustomization::doCustomizeAfterDelay() {
    co_await engine::nextFrame();
    // Flag and listener are made before the ragdoll check, so without a ragdoll the component
    // still has a flag, which then nothing feeds.
    flag = std::make_shared<CountedFlag>();
    toggled_ =
        flag->toggleListeners().connect([this](bool colliding) { handleCollisionToggled(colliding); }, this);
    Ragdoll* ragdoll = requirePuppet();
    if (!ragdoll) co_return;
    // The choice depends on the length of the list, not on live entries: a list of two dead
    // handles adds no switch and does not fall back to the ragdoll's own object.
    if (!triggers.empty()) {
        for (const auto& trigger : triggers)
            if (engine::GameObject* object = trigger.get())
                collisionSwitches.emplace_back(addSwitch<CollisionTriggerSwitch>(
                    *object, flag, &ragdoll->transform(), CommonParentCondition::Require));
    } else {
        collisionSwitches.emplace_back(addSwitch<CollisionTriggerSwitch>(ragdoll->gameObject(), flag, nullptr,
                                                                         CommonParentCondition::Require));
    }
}

void CollisionTriggerCharacterCustomization::handleCollisionToggled(bool) {}

void CollisionTriggerCharacterCustomization::update() {
    if (flag) contactCount = flag->getCount();
}

void EnableObjectCollisionTriggerCharacterCustomization::describe(
    engine::TypeBuilder<EnableObjectCollisionTriggerCharacterCustomization>& t) {
    t.field("objects", &EnableObjectCollisionTriggerCharacterCustomization::objects);
}

void EnableObjectCollisionTriggerCharacterCustomization::handleCollisionToggled(bool colliding) {
    if (colliding) activateAll(objects);
}

// ---- the ragdoll's own contacts

void RagdollCollisionCustomization::customize(CharacterPlaceholder&) {
    startTask(doCustomizeAfterDelay());
}

// Looks the ragdoll up afresh on each toggle and, unlike requirePuppet, logs nothing when it is
// gone, since a toggle can arrive after the character was destroyed.
Ragdoll* RagdollCollisionCustomization::puppet() {
    ConfigurableCharacter* c = character.get();
    return c ? c->getPuppet() : nullptr;
}

engine::Task RagdollCollisionCustomization::doCustomizeAfterDelay() {
    co_await engine::waitSeconds(kSetUpDelay);
    ConfigurableCharacter* own = requireCharacter();
    if (!own) co_return;
    // puppet() reads this handle, so it has to be set before a switch can cause a toggle;
    // otherwise setPuppet would find no ragdoll and return.
    character = own;
    flag = std::make_shared<CountedFlag>();
    toggled_ =
        flag->toggleListeners().connect([this](bool colliding) { handleCollisionToggled(colliding); }, this);
    Ragdoll* ragdoll = requirePuppet();
    if (!ragdoll) co_return;
    // A rigid body found in the hierarchy does not tell its muscle group, so the foot bodies are
    // gathered from the muscles first and left out below. With 14 bodies and 2 foot muscles, 12
    // bodies get a switch.
    std::vector<Rigidbody*> feet;
    for (const engine::Muscle& m : ragdoll->muscles)
        if (m.props.group == engine::Muscle::Group::Foot)
            if (Rigidbody* body = m.rigidbody.get()) feet.push_back(body);
    for (Rigidbody* body : TransformExtensionsPR::findAll<Rigidbody>(&ragdoll->transform()))
        if (std::find(feet.begin(), feet.end(), body) == feet.end())
            collisionSwitches.emplace_back(addSwitch<CollisionSwitch>(
                body->gameObject(), flag, &ragdoll->transform(), CommonParentCondition::Require));
}

engine::TweenHandle RagdollCollisionCustomization::mappingWeightWithoutTarget(Ragdoll& ragdoll,
                                                                              float endValue,
                                                                              float duration) {
    // The closures capture a handle, not the reference, because the fade can outlast the ragdoll.
    // The getter must still return a number then; its 0 has no effect, as the setter drops the
    // value.
    const engine::Handle<Ragdoll> target(&ragdoll);
    return engine::Tweens::to(
        [target] {
            const Ragdoll* r = target.get();
            return r ? r->mappingWeight : 0.f;
        },
        [target](float v) {
            if (Ragdoll* r = target.get()) r->mappingWeight = v;
        },
        endValue, duration);
}

void EnablePuppetOnCollisionCharacterCustomization::describe(
    engine::TypeBuilder<EnablePuppetOnCollisionCharacterCustomization>& t) {
    t.field("mappingWeight", &EnablePuppetOnCollisionCharacterCustomization::mappingWeight)
        .field("muscleWeight", &EnablePuppetOnCollisionCharacterCustomization::muscleWeight)
        .field("pinWeight", &EnablePuppetOnCollisionCharacterCustomization::pinWeight);
}

void EnablePuppetOnCollisionCharacterCustomization::setPuppet(bool b) {
    // Stops the running fade first, or two tweens would write the mapping weight at once when
    // contact is lost 0.1 s into the 0.25 s rise. It comes before the ragdoll check so that the
    // old fade ends even if the ragdoll is gone.
    if (tween.isActive()) tween.kill();
    tween = {};
    Ragdoll* ragdoll = puppet();
    if (!ragdoll) return;
    // A configured weight of 1 means leave that weight alone. The same test guards both
    // directions, so a weight that is not changed on contact is not written on release either.
    const bool muscle = !approximately(muscleWeight, 1);
    const bool pin = !approximately(pinWeight, 1);
    if (b) {
        tween = PuppetUtils::DOMappingWeight(ragdoll, mappingWeight, 0.25f);
        if (muscle) PuppetUtils::DOMuscleWeight(ragdoll, muscleWeight, 0.25f);
        if (pin) PuppetUtils::DOPinWeight(ragdoll, pinWeight, 0.25f);
    } else {
        tween = mappingWeightWithoutTarget(*ragdoll, 0, 0.5f);
        if (muscle) PuppetUtils::DOMuscleWeight(ragdoll, 1, 0.5f);
        if (pin) PuppetUtils::DOPinWeight(ragdoll, 1, 0.5f);
    }
}

void PuppetOnCollisionCharacterCustomization::describe(
    engine::TypeBuilder<PuppetOnCollisionCharacterCustomization>& t) {
    t.field("mappingWeight", &PuppetOnCollisionCharacterCustomization::mappingWeight)
        .field("muscleWeight", &PuppetOnCollisionCharacterCustomization::muscleWeight);
}

// Works like the other setPuppet but never touches the pin weight. On release the muscle weight is
// back at 1 after 0.25 s, when the mapping weight is only halfway through its 0.5 s fade.
void PuppetOnCollisionCharacterCustomization::setPuppet(bool b) {
    if (tween.isActive()) tween.kill();
    tween = {};
    Ragdoll* ragdoll = puppet();
    if (!ragdoll) return;
    const bool muscle = !approximately(muscleWeight, 1);
    if (b) {
        tween = PuppetUtils::DOMappingWeight(ragdoll, mappingWeight, 0.25f);
        if (muscle) PuppetUtils::DOMuscleWeight(ragdoll, muscleWeight, 0.25f);
    } else {
        tween = mappingWeightWithoutTarget(*ragdoll, 0, 0.5f);
        if (muscle) PuppetUtils::DOMuscleWeight(ragdoll, 1, 0.25f);
    }
}

// ---- sound on contact

void PlaySoundOnCollisionCharacterCustomization::describe(
    engine::TypeBuilder<PlaySoundOnCollisionCharacterCustomization>& t) {
    t.field("sounds", &PlaySoundOnCollisionCharacterCustomization::sounds)
        .field("cooldown", &PlaySoundOnCollisionCharacterCustomization::cooldown)
        .field("whileMoving", &PlaySoundOnCollisionCharacterCustomization::whileMoving);
}

void PlaySoundOnCollisionCharacterCustomization::initialize() {
    // The base call starts the contact set-up; the gate below is added whether or not a
    // placeholder was found.
    StickerCollisionTrackerCharacterCustomization::initialize();
    // Without a gate nothing here changes soundEnabled, so it keeps its initial true and movement
    // plays no part.
    if (!whileMoving) return;
    auto* gate = gameObject().addComponent<EventWhileEnabled>();
    gate->onlyWhenTouchMoving = true;
    // The listener belongs to another component, so it captures a handle and does nothing once
    // this customization is destroyed.
    gate->listeners.addListener(
        [self = engine::Handle<PlaySoundOnCollisionCharacterCustomization>(this)](bool moving) {
            if (PlaySoundOnCollisionCharacterCustomization* s = self.get()) s->soundEnabled = moving;
        },
        this);
}

void PlaySoundOnCollisionCharacterCustomization::handleCollisionToggled(bool colliding) {
    // The gate is checked only at the moment of the toggle: a contact that begins while
    // soundEnabled is false stays silent, even if the touch starts moving during it, until the
    // flag toggles to true again.
    if (colliding && soundEnabled) EffectManager::playSoundWithCooldown(sounds, cooldown);
}

PP_TYPE_IMPL(StickerCollisionTrackerCharacterCustomization)
PP_TYPE_IMPL(EnableObjectCollisionTrackerCharacterCustomization)
PP_TYPE_IMPL(CollisionTriggerCharacterCustomization)
PP_TYPE_IMPL(EnableObjectCollisionTriggerCharacterCustomization)
PP_TYPE_IMPL(RagdollCollisionCustomization)
PP_TYPE_IMPL(EnablePuppetOnCollisionCharacterCustomization)
PP_TYPE_IMPL(PuppetOnCollisionCharacterCustomization)
PP_TYPE_IMPL(PlaySoundOnCollisionCharacterCustomization)
