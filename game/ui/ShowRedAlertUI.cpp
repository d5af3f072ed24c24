/*
 * Creates a red alert from a shared template, passes this trigger's settings to it and later
 * dismisses it. start launches doShow, which launches doHideAfter when a duration is set; the
 * timer and onDisable both end in hideAlert, whichever comes first.
 */
#include "game/ui/ShowRedAlertUI.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/core/Level.h"
#include "game/core/PrefabRefs.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/ui/RedAlertEffectUI.h"

void ShowRedAlertUI::describe(engine::TypeBuilder<ShowRedAlertUI>& t) {
    t.field("duration", &ShowRedAlertUI::duration)
        .field("message", &ShowRedAlertUI::message)
        .field("sfx", &ShowRedAlertUI::sfx)
        .field("boss", &ShowRedAlertUI::boss)
        .field("pulsateGlow", &ShowRedAlertUI::pulsateGlow)
        .field("stripes", &ShowRedAlertUI::stripes)
        .field("color", &ShowRedAlertUI::color);
}

void ShowRedAlertUI::start() {
    startTask(doShow());
}

engine::Task ShowRedAlertUI::doShow() {
    co_await engine::nextFrame();
    PrefabRefs* refs = PrefabRefs::Instance();
    engine::GameObject* prefab = refs ? refs->redAlertEffectUI.get() : nullptr;
    if (!prefab) {
        engine::Log::error("No red alert template (PrefabRefs.redAlertEffectUI)", this);
        co_return;
    }
    Level* level = TransformExtensionsPR::findLevelParent(&transform());
    // Without an enclosing level the alert is created with no parent.
    engine::GameObject* created = engine::instantiate(*prefab, level ? &level->transform() : nullptr);
    RedAlertEffectUI* alert = created ? created->getComponent<RedAlertEffectUI>() : nullptr;
    if (!alert) co_return;
    // Remembered so that hideAlert can reach it; while this is empty, hideAlert has nothing to
    // dismiss.
    ui = alert;
    alert->message = message;
    alert->pulsateGlow = pulsateGlow;
    if (boss) alert->showBossImage();
    if (!stripes) alert->hideStripes();
    const engine::Color keep{0, 0, 0, 1};
    // Only an exact match keeps the template's colour: black at alpha 0.5 is applied like any
    // other colour.
    if (!(color == keep)) alert->setColor(color);
    // With 0 or less no timer starts, and the alert stays until onDisable.
    if (duration > 0) startTask(doHideAfter(duration));
}

engine::Task ShowRedAlertUI::doHideAfter(float seconds) {
    co_await engine::waitSeconds(seconds);
    hideAlert();
}

void ShowRedAlertUI::hideAlert() {
    // Hidden once: the alert is forgotten as it starts to leave.
    if (RedAlertEffectUI* alert = ui.get()) alert->hideAndDestroy();
    // Makes a second call harmless: if the timer hid the alert, a later onDisable finds nothing to
    // hide.
    ui = nullptr;
}

void ShowRedAlertUI::onDisable() {
    hideAlert();
}

PP_TYPE_IMPL(ShowRedAlertUI)
