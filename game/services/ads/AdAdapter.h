// Turns one ad SDK into uniform events: an initialization event, then per ad type the states of its ad
// (created, loaded, opened, failed, reward granted, closed). The adapter is driven by an AdAdapterWrapper
// and its monitors, which create, load and show the ads through the virtual operations below.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/services/AdType.h"
#include "game/services/ads/AdState.h"

class AdAdapterWrapper;

class AdAdapter : public engine::Behaviour {
    PP_TYPE(AdAdapter, engine::Behaviour)
  public:
    engine::Event<> initializationListener;
    engine::Event<AdState> bannerAdListener;
    engine::Event<AdState> interstitialAdListener;
    engine::Event<AdState> rvAdListener;
    std::string placementName;

    static void describe(engine::TypeBuilder<AdAdapter>& t) {
        t.field("placementName", &AdAdapter::placementName);
    }

    virtual void initializeSdk() = 0;
    virtual void setPlacementName(const std::string& name) { placementName = name; }
    virtual void createAd(AdType adType) = 0;
    virtual void loadAd(AdType adType) = 0;
    virtual void showAd(AdType adType) = 0;

    const std::string& getPlacementName() const { return placementName; }
    void handleInitializedEvent() { initializationListener.invoke(); }
    // Logs the event and fires the listener of the type.
    void handleEvent(AdType adType, AdState adState);
    // The listener of a type; none for an unknown type.
    engine::Event<AdState>* listenerOf(AdType adType);
    // A new wrapper holding this adapter.
    std::unique_ptr<AdAdapterWrapper> getWrapper();
};
