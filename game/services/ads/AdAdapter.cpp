/*
 * Routes an adapter's ad events to the one listener matching the ad type, logging each event
 * first. An unknown type is logged with an empty name and then dropped, because no listener is
 * found for it.
 */
#include "game/services/ads/AdAdapter.h"

#include "engine/log/log.h"
#include "game/services/ads/AdAdapterWrapper.h"

void AdAdapter::handleEvent(AdType adType, AdState adState) {
    engine::Log::info("AdAdapter.handleEvent(" + adEnumName(adType) + ", " + adEnumName(adState) + ")");
    if (engine::Event<AdState>* listener = listenerOf(adType)) listener->invoke(adState);
}

engine::Event<AdState>* AdAdapter::listenerOf(AdType adType) {
    switch (adType) {
        case AdType::Banner:
            return &bannerAdListener;
        case AdType::Interstitial:
            return &interstitialAdListener;
        case AdType::Rv:
            return &rvAdListener;
    }
    return nullptr;
}

// The wrapper keeps a plain pointer to this adapter and does not own it.
std::unique_ptr<AdAdapterWrapper> AdAdapter::getWrapper() {
    return std::make_unique<AdAdapterWrapper>(this);
}
PP_TYPE_IMPL(AdAdapter)
