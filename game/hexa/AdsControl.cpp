/*
 * Guards the single instance in awake and offers the ad operations by name to level content.
 */
#include "game/hexa/AdsControl.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Hexa {

void AdsControl::describe(engine::TypeBuilder<AdsControl>& t) {
    t.field("currentAdsType", &AdsControl::currentAdsType)
        .operation("LoadInterstitialAd", &AdsControl::loadInterstitialAd)
        .operation("ShowInterstitialAd", &AdsControl::showInterstitialAd)
        .operation("DestroyInterstitialAd", &AdsControl::destroyInterstitialAd)
        .operation("ShowInterstital", &AdsControl::showInterstital);
}

void AdsControl::awake() {
    // The count includes this object, so 1 means it is alone; with 2, this one destroys itself and
    // leaves instance_ untouched.
    if (engine::findObjectsOfType<AdsControl>(true).size() > 1) {
        engine::destroy(&gameObject());
        return;
    }
    instance_ = this;
    // Only a root object is marked; a child shares its parent's lifetime.
    if (!transform().parent()) engine::dontDestroyOnLoad(&gameObject());
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::AdsControl)
