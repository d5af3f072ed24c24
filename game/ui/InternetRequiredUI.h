// Playing online when the `wifiRequired` feature flag is on: the monitor polls the device's internet
// reachability (every 5 s while online, every 3 s while offline) and after two offline polls in a row asks
// the game manager for the internet-required screen, which holds the game's pause while it is shown and
// closes itself within 0.5 s of the device being online again.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/ui/UIManager.h"

class ReleaseFlag;

class InternetReachabilityMonitor : public engine::Behaviour {
    PP_TYPE(InternetReachabilityMonitor, engine::Behaviour)
  public:
    static constexpr float kFirstPollSeconds = 5;
    static constexpr float kOnlinePollSeconds = 5;
    static constexpr float kOfflinePollSeconds = 3;

    bool wasInternetReachableLastTick = true;

    static void describe(engine::TypeBuilder<InternetReachabilityMonitor>&) {}

    static InternetReachabilityMonitor* Instance() { return instance_.get(); }
    // The device reports no internet reachability.
    static bool isOffline();

  protected:
    void awake() override { instance_ = this; }
    void start() override;

  private:
    engine::Task doMonitor();
    // One poll; returns the seconds to the next.
    float poll();
    static inline engine::Handle<InternetReachabilityMonitor> instance_;
};

class InternetRequiredUI : public UIManager {
    PP_TYPE(InternetRequiredUI, UIManager)
  public:
    static constexpr float kWatchSeconds = 0.5f;

    // The screen is up.
    static inline bool isInternetRequiredUiDisplayed = false;
    // This screen's hold on GameManager::paused while it is enabled.
    std::shared_ptr<ReleaseFlag> paused;

    static void describe(engine::TypeBuilder<InternetRequiredUI>&) {}

  protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

  private:
    engine::Task doWatch();
};
