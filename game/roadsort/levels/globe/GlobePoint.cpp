/*
 * Seats a city marker on the globe and runs its animations: the flag drop, the name pop-in and the
 * effects spawned under it. awake records the label's authored scale, which later shrinking
 * multiplies, so it has to run first. Planting seats the marker before it works out the drop
 * direction. didPlantFlag and didShowText hold what has already been done; hiding the name clears
 * the latter so that it can pop in again.
 */
#include "game/roadsort/levels/globe/GlobePoint.h"

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween_ui/ui_tweens.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

constexpr float kFlagDropDistance = 1;
constexpr float kFlagPause = 0.25f;
constexpr float kFlagDropSeconds = 0.25f;
constexpr float kFlagTurnDegrees = 5;
constexpr float kFlagTurnSeconds = 1;
constexpr float kTextRise = 0.5f;
constexpr float kTextSeconds = 0.25f;

}  // namespace

void GlobePoint::awake() {
    if (!camera) camera = engine::Camera::main();
    // The base for setCityNameShrunk. Scaling from this stored size keeps repeated changes from
    // adding up: 1 goes to 0.5 and back to 1.
    if (engine::Text* label = text.get()) originalTextSize = label->transform().localScale();
    if (engine::Transform* model = flag.get()) originalFlagSize = model->localScale();
}

// Starts from the marker's present position, so the marker must be placed near its city
// beforehand. Without a globe it stays where it is.
void GlobePoint::orientToClosestPointOnGlobe() {
    Globe* sphere = globe.get();
    if (!sphere) return;
    engine::Quaternion rotation;
    const engine::Vector3 position =
        sphere->getClosestPointOnGlobe(transform().position(), distanceFromGlobe, &rotation);
    transform().setPosition(position);
    transform().setRotation(rotation);
}

void GlobePoint::plantFlag() {
    if (didPlantFlag) return;
    // Set before the model is looked up, so a marker without a flag model counts as planted too.
    didPlantFlag = true;
    setFlagVisible(true);
    orientToClosestPointOnGlobe();
    engine::Transform* model = flag.get();
    if (!model) return;
    // The authored position is the landing spot, so it is read before the model is moved outward.
    const engine::Vector3 end = model->localPosition();
    // One unit further out along the marker's forward axis, in the flag's parent space.
    const engine::Vector3 outward = transform().forward() * kFlagDropDistance;
    engine::Transform* parent = model->parent();
    model->setLocalPosition(end + (parent ? parent->inverseTransformDirection(outward) : outward));
    // The flag waits in its raised place for 0.25 s, drops in 0.25 s and turns for 1 s, 1.5 s in
    // all.
    engine::Tweens::sequence()
        .appendInterval(kFlagPause)
        .append(engine::tween::localMove(model, end, kFlagDropSeconds).setEase(engine::Ease::OutBack))
        .append(engine::tween::localRotate(model, {0, kFlagTurnDegrees, 0}, kFlagTurnSeconds)
                    .setRelative()
                    .setEase(engine::Ease::OutElastic))
        .setTarget(model);
}

void GlobePoint::showText(const std::string& message) {
    engine::Text* label = text.get();
    if (!label) return;
    didShowText = true;
    label->setText(message);
    label->gameObject().setActive(true);
    engine::Transform& t = label->transform();
    t.setLocalPosition(t.localPosition() + engine::Vector3{0, kTextRise, 0});
    label->setAlpha(0);
    engine::tween::fade(label, 1, kTextSeconds);
    // The label was raised just above, so the target is its starting height: from y 2 it jumps to
    // 2.5 and eases back to 2.
    engine::tween::localMoveY(&t, t.localPosition().y - kTextRise, kTextSeconds)
        .setEase(engine::Ease::OutBack);
}

void GlobePoint::showTextAfterDelay(const std::string& message, float delay) {
    startTask(doShowTextAfterDelay(message, delay));
}

// Takes the message by value: the task outlives the call, and a reference could dangle after the
// wait.
engine::Task GlobePoint::doShowTextAfterDelay(std::string message, float delay) {
    co_await engine::waitSeconds(delay);
    showText(message);
}

bool GlobePoint::showCityNameText() {
    if (didShowText) return false;
    RoadCityDefinition* definition = city.definition.get();
    showText(definition ? definition->name : std::string());
    return true;
}

void GlobePoint::hideCityNameText() {
    didShowText = false;
    if (engine::Text* label = text.get()) label->gameObject().setActive(false);
}

void GlobePoint::setCityNameShrunk(bool shrunk) {
    if (shrunk == textShrunk) return;
    textShrunk = shrunk;
    if (engine::Text* label = text.get())
        label->transform().setLocalScale(originalTextSize * (shrunk ? kShrunkTextScale : 1.f));
}

void GlobePoint::setFlagVisible(bool visible) {
    if (engine::Transform* model = flag.get()) model->gameObject().setActive(visible);
}

void GlobePoint::lateUpdate() {
    engine::Text* label = text.get();
    engine::Camera* view = camera.get();
    // Copies the camera's rotation instead of aiming at its position, which keeps the name
    // parallel to the screen.
    if (label && view) label->transform().setRotation(view->transform().rotation());
}

void GlobePoint::spawnEffect(engine::GameObject* prefab) {
    if (prefab) PrefabUtils::instantiatePrefab(*prefab, &transform());
}

void GlobePoint::showConfettiEffect() {
    RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    spawnEffect(refs ? refs->globeConfettiEffect.get() : nullptr);
}

void GlobePoint::showCheckmarkEffect() {
    RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    spawnEffect(refs ? refs->globeCityCheckmarkEffect.get() : nullptr);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::GlobePoint)
PP_TYPE_IMPL(RoadSort::GlobeCheckmarkEffect)
