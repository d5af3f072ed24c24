/*
 * Shifts the side paddings of the main camera's rig with the provider's progress while enabled.
 * Enabling waits initalDelay, fetches the progress manager, then looks for the rig at the end of a
 * frame and records its paddings; update() leaves everything alone until that is done. Disabling
 * hides the progress bar's container and puts the recorded paddings back.
 */
#include "game/ui/TapTapProgressEffect.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ProgressManager.h"
#include "game/core/ProgressProvider.h"
#include "game/services/camera/CameraMultiTarget.h"

void TapTapProgressEffect::describe(engine::TypeBuilder<TapTapProgressEffect>& t) {
    using Self = TapTapProgressEffect;
    t.field("progressProvider", &Self::progressProvider)
        .field("additionalCameraPadding", &Self::additionalCameraPadding)
        .field("title", &Self::title)
        .field("localizedTitle", &Self::localizedTitle)
        .field("colorGradient", &Self::colorGradient)
        .field("applyColorGradient", &Self::applyColorGradient)
        .field("initalDelay", &Self::initalDelay);
}

void TapTapProgressEffect::onEnable() {
    startTask(waitForDelay());
}

engine::Task TapTapProgressEffect::waitForDelay() {
    co_await engine::waitSeconds(initalDelay);
    progressManager = getProgressManager();
    startTask(findRig());
}

engine::Task TapTapProgressEffect::findRig() {
    co_await engine::endOfFrame();
    engine::Camera* main = engine::Camera::main();
    CameraMultiTarget* rig = main ? main->gameObject().getComponent<CameraMultiTarget>() : nullptr;
    // Stored even when null, so a rig found during an earlier enable is not kept.
    camera = rig;
    if (!rig) co_return;
    originalLeftPadding = rig->paddingLeft;
    originalRightPadding = rig->paddingRight;
}

void TapTapProgressEffect::update() {
    CameraMultiTarget* rig = camera.get();
    // With a padding of 0, k would still be 1 and shift both sides, so this case leaves the rig
    // untouched.
    if (!rig || !progressProvider || additionalCameraPadding == 0) return;
    const float k = 1 - progressProvider->getProgress() * additionalCameraPadding;
    // Each frame starts from the recorded paddings, not the current ones, so the shifts do not add
    // up.
    rig->paddingLeft = originalLeftPadding - k;
    rig->paddingRight = originalRightPadding - k;
    paddingsChanged_ = true;
}

void TapTapProgressEffect::onDisable() {
    if (ProgressManager* manager = progressManager.get())
        if (engine::RectTransform* container = manager->progressBarContainer.get())
            container->gameObject().setActive(false);
    // Put back whenever the rig is known, so the next level starts with its own margins.
    CameraMultiTarget* rig = camera.get();
    // When update() never wrote, there is nothing to undo and the rig keeps the paddings it has.
    if (rig && paddingsChanged_) {
        rig->paddingLeft = originalLeftPadding;
        rig->paddingRight = originalRightPadding;
    }
    paddingsChanged_ = false;
}

PP_TYPE_IMPL(TapTapProgressEffect)
