/*
 * Spawns short-lived text objects under a canvas from a timed task that start() launches. Each
 * text is placed by projecting a world position through the main camera, then moved and faded by
 * two independent tweens. The object is destroyed when its fade ends, so no list of live texts is
 * kept.
 */
#include "game/ui/RandomTextMessagesUI.h"

#include "engine/random/rand.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/services/VibrationManager.h"
#include "game/ui/UIUtils.h"
#include "game/util/TransformUtils.h"

void RandomTextMessagesUI::describe(engine::TypeBuilder<RandomTextMessagesUI>& t) {
    t.field("messages", &RandomTextMessagesUI::messages)
        .field("rate", &RandomTextMessagesUI::rate)
        .field("worldTransform", &RandomTextMessagesUI::worldTransform)
        .field("textPrefab", &RandomTextMessagesUI::textPrefab);
}

void RandomTextMessagesUI::start() {
    UIManager::start();
    // The canvas is looked up before the task starts, because spawnMessage puts nothing on screen
    // without it.
    canvas = TransformUtils::find<engine::Canvas>(&transform(), 5, false);
    startTask(doSpawn());
}

engine::Task RandomTextMessagesUI::doSpawn() {
    while (gameObject().activeInHierarchy() && enabled()) {
        // Waiting comes first, so the first text appears `rate` seconds after the start and not at
        // once.
        co_await engine::waitSeconds(rate);
        // The object may have been deactivated during the wait, so the state is tested again
        // before spawning.
        if (!gameObject().activeInHierarchy()) break;
        spawnMessage();
    }
}

void RandomTextMessagesUI::spawnMessage() {
    VibrationManager::playLightHaptic();
    engine::Canvas* target = canvas.get();
    engine::GameObject* prefab = textPrefab.get();
    if (!target || !prefab) return;
    engine::GameObject* created = engine::instantiate(*prefab, &target->transform());
    if (!created) return;
    // This is also the fallback place: without a world object or a main camera the text drifts
    // from here.
    created->transform().setLocalPosition({0, 0, 0});
    created->transform().setLocalRotation(engine::Quaternion::identity());
    engine::RichText* label = TransformUtils::find<engine::RichText>(&created->transform(), 5, true);
    // A list left empty in content shows empty texts rather than dividing by its size.
    const std::string text =
        messages.empty() ? std::string() : messages[size_t(messageIndex) % messages.size()];
    // The index only grows and the modulo above wraps it: with 3 messages, index 4 picks
    // messages[1].
    ++messageIndex;
    if (label) label->setText(text);

    engine::RectTransform& rect = engine::RectTransform::of(*created);
    const engine::Camera* camera = engine::Camera::main();
    if (engine::Transform* from = worldTransform.get(); from && camera)
        rect.setAnchoredPosition(UIUtils::worldToCanvasPosition(
            engine::RectTransform::of(target->gameObject()), *camera, from->position()));
    const engine::Vector2 drift{engine::Rand::range(-kDriftX, kDriftX),
                                engine::Rand::range(-kDriftY, kDriftY)};
    // The end point is taken from the position set just above, so this must follow it: a start of
    // (100, 50) with a drift of (-40, 120) ends at (60, 170).
    engine::tween::anchorPos(&rect, rect.anchoredPosition() + drift, kDriftSeconds);
    // A handle, not the raw pointer, goes into the callback, since the text can be destroyed with
    // its canvas before the fade ends.
    const engine::Handle<engine::GameObject> handle(created);
    if (label) {
        engine::tween::fade(label, 0, kFadeSeconds).setDelay(kFadeDelaySeconds).onComplete([handle] {
            if (engine::GameObject* object = handle.get()) engine::destroy(object);
        });
    } else {
        // With no label there is no fade to end the object, so it is removed after the same 1 + 1
        // = 2 s.
        engine::destroy(created, kFadeDelaySeconds + kFadeSeconds);
    }
}

PP_TYPE_IMPL(RandomTextMessagesUI)
