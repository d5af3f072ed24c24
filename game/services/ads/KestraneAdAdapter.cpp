/*
 * Forwards create, load and show to the ad object of the given type, whose base operations do
 * nothing. A banner's create reports Created straight back through handleEvent, before createAd
 * returns. The ad objects need initializeSdk first, since it sets the adapter pointer they report
 * through.
 */
#include "game/services/ads/KestraneAdAdapter.h"

#include "engine/log/log.h"

void KestraneBannerAd::create() {
    if (adAdapter) adAdapter->handleEvent(AdType::Banner, AdState::Created);
}

void KestraneRewardAd::show() {
    engine::Log::info("RewardAd -> show");
}

void KestraneAdAdapter::initializeSdk() {
    engine::Log::info("KestraneAdAdapter.initializeSdk()");
    bannerAd->adAdapter = this;
    interstitialAd->adAdapter = this;
    rvAd->adAdapter = this;
    startTask(doInitializeNextFrame());
}

engine::Task KestraneAdAdapter::doInitializeNextFrame() {
    // Waiting a frame lets initializeSdk return before listeners build their monitors and create
    // ads.
    co_await engine::nextFrame();
    handleInitializedEvent();
}

KestraneAd* KestraneAdAdapter::getAd(AdType adType) {
    switch (adType) {
        case AdType::Banner:
            return bannerAd.get();
        case AdType::Interstitial:
            return interstitialAd.get();
        case AdType::Rv:
            return rvAd.get();
    }
    return nullptr;
}

void KestraneAdAdapter::createAd(AdType adType) {
    if (KestraneAd* ad = getAd(adType)) ad->create();
}

void KestraneAdAdapter::loadAd(AdType adType) {
    if (KestraneAd* ad = getAd(adType)) ad->load();
}

void KestraneAdAdapter::showAd(AdType adType) {
    if (KestraneAd* ad = getAd(adType)) ad->show();
}
PP_TYPE_IMPL(KestraneAdAdapter)
