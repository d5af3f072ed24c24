// The monitors of the self-driven ad stack: one per ad type, each running its type's cycle
// create -> load -> show -> retry through the wrapper's adapter. Retries are frame-stepped tasks on the
// adapter component (game time); a retry cancels the one pending, so at most one creation is scheduled.
// A monitor is ready to show from its ad's Loaded event until the ad is shown, fails or closes.
#pragma once

#include <functional>

#include "engine/scene/event.h"
#include "engine/task/task.h"
#include "game/services/AdType.h"
#include "game/services/ads/AdState.h"

class AdAdapter;
class AdAdapterWrapper;

class AdMonitor {
  public:
    explicit AdMonitor(AdAdapterWrapper* wrapper) : adapterWrapper(wrapper) {}
    virtual ~AdMonitor();
    AdMonitor(const AdMonitor&) = delete;
    AdMonitor& operator=(const AdMonitor&) = delete;

    virtual AdType adType() const = 0;
    // Listens to the type's events and asks the adapter to create the ad.
    virtual void initialize();
    virtual void handleEvent(AdState state) = 0;
    // A creation scheduled and not yet made.
    bool isCreationPending() const { return createCoroutine.isRunning(); }

    AdAdapterWrapper* adapterWrapper = nullptr;

  protected:
    AdAdapter* adapter() const;
    // Cancels the pending creation, if any, and creates the ad again `delay` seconds (game time) from now.
    void retryCreation(float delay);
    virtual const char* logName() const = 0;
    virtual bool retryLogsAreErrors() const { return false; }

    engine::TaskHandle createCoroutine;

  private:
    engine::Connection connection_;
};

class InterstitialAdMonitor : public AdMonitor {
  public:
    static constexpr float kLoadTimeoutSeconds = 15;

    using AdMonitor::AdMonitor;
    AdType adType() const override { return AdType::Interstitial; }
    void initialize() override;
    void handleEvent(AdState state) override;
    // Shows a ready ad unless AdManager holds a lock (ignoreAdLock shows it anyway).
    bool show(bool ignoreAdLock);
    bool isReady() const { return readyToShow; }

    bool readyToShow = false;
    float loadTriggerTimestamp = 0;  // game time; 0 while no load is pending

  protected:
    const char* logName() const override { return "InterstitialAdMonitor"; }
};

class RewardAdMonitor : public AdMonitor {
  public:
    using Action = std::function<void()>;
    static constexpr float kLoadTimeoutSeconds = 15;
    static constexpr float kShownSeconds = 4;

    using AdMonitor::AdMonitor;
    AdType adType() const override { return AdType::Rv; }
    void handleEvent(AdState state) override;
    bool show(const std::string& placementName, Action granted, Action closed);
    bool isReady() const { return readyToShow; }
    // Both listeners held and less than 4 s of game time since the ad was shown.
    bool isShown() const;

    bool readyToShow = false;
    float loadTriggerTimestamp = 0;
    float timeAdShown = 0;
    Action grantedListener;
    Action closedListener;

  protected:
    const char* logName() const override { return "RewardAdMonitor"; }

  private:
    void runClosedListener();
};

class BannerAdMonitor : public AdMonitor {
  public:
    using AdMonitor::AdMonitor;
    AdType adType() const override { return AdType::Banner; }
    void handleEvent(AdState state) override;

  protected:
    const char* logName() const override { return "BannerAdMonitor"; }
    bool retryLogsAreErrors() const override { return true; }
};
