// Widens or narrows the camera rig's side margins with a progress value: after `initalDelay` seconds and
// the end of that frame it finds the rig on the main camera and remembers its paddings; then each frame
// both paddings become the remembered ones minus (1 - progress x `additionalCameraPadding`). Disabling
// puts the remembered paddings back on the rig, so later levels keep their own margins.
#pragma once

#include <string>

#include "engine/render/gradient.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/ui/LocalizedTitle.h"

class CameraMultiTarget;
class ProgressManager;
class ProgressProvider;

class TapTapProgressEffect : public engine::Behaviour {
    PP_TYPE(TapTapProgressEffect, engine::Behaviour)
  public:
    engine::Handle<ProgressProvider> progressProvider;
    engine::Handle<ProgressManager> progressManager;
    engine::Handle<CameraMultiTarget> camera;
    float originalLeftPadding = 0;
    float originalRightPadding = 0;
    float additionalCameraPadding = 1.5f;
    std::string title;
    LocalizedTitle localizedTitle;
    engine::Gradient colorGradient;
    bool applyColorGradient = false;
    float initalDelay = 0;

    static void describe(engine::TypeBuilder<TapTapProgressEffect>& t);

    // This effect shows no progress bar of its own: none.
    ProgressManager* getProgressManager() const { return nullptr; }

  protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    engine::Task waitForDelay();
    engine::Task findRig();

    // Set once this effect has written the rig's paddings, so only then are they put back.
    bool paddingsChanged_ = false;
};
