/*
 * Registers the fields and operations of four popups under the names the scene uses. The
 * operations bound here have empty bodies in the header, so triggering one changes nothing, while
 * the field values are still held by the components. The quoted names are separate from the C++
 * ones, so renaming a member leaves the scene's name as it was.
 */
#include "game/hexa/EmptyPopups.h"

namespace Hexa {

void PopupSpin::describe(engine::TypeBuilder<PopupSpin>& t) {
    // The working values of a spin (rotate, rotationAngle, rewardId, rotationRound, angleStop,
    // isFreeTurn) are left out, so they keep their defaults unless code sets them.
    t.field("textAmountTicket", &PopupSpin::textAmountTicket)
        .field("imageAmountTicket", &PopupSpin::imageAmountTicket)
        .field("targetTranform", &PopupSpin::targetTranform)
        .field("btnStart", &PopupSpin::btnStart)
        .field("btnHide", &PopupSpin::btnHide)
        .field("spinTicketPrice", &PopupSpin::spinTicketPrice)
        .field("rotationRoundEnd", &PopupSpin::rotationRoundEnd)
        .field("rotationEffectBegin", &PopupSpin::rotationEffectBegin)
        .field("rotationSpeed", &PopupSpin::rotationSpeed)
        .field("configCountId", &PopupSpin::configCountId)
        .field("configRoundStart", &PopupSpin::configRoundStart)
        .field("configRoundEnd", &PopupSpin::configRoundEnd)
        .field("percentRewards", &PopupSpin::percentRewards)
        .operation("OnHideTapped", &PopupSpin::onHideTapped)
        .operation("OnAdTapped", &PopupSpin::onAdTapped)
        .operation("StartSpin", &PopupSpin::startSpin);
}

void PopupVideoLoading::describe(engine::TypeBuilder<PopupVideoLoading>& t) {
    // The two callbacks are not registered, as they can only be assigned from code; this popup
    // offers no operations either.
    t.field("loadingPanel", &PopupVideoLoading::loadingPanel)
        .field("showAdsTime", &PopupVideoLoading::showAdsTime)
        .field("showAdsFailedTime", &PopupVideoLoading::showAdsFailedTime)
        .field("loadingText", &PopupVideoLoading::loadingText)
        .field("notReadyText", &PopupVideoLoading::notReadyText)
        .field("txtTitle", &PopupVideoLoading::txtTitle);
}

void PopupWinStreakBooster::describe(engine::TypeBuilder<PopupWinStreakBooster>& t) {
    // Both fields and all six methods besides describe() are registered here.
    t.field("goListBoosters", &PopupWinStreakBooster::goListBoosters)
        .field("canvasGroup", &PopupWinStreakBooster::canvasGroup)
        .operation("UpdateView", &PopupWinStreakBooster::updateView)
        .operation("OnHammerTapped", &PopupWinStreakBooster::onHammerTapped)
        .operation("OnSwapTapped", &PopupWinStreakBooster::onSwapTapped)
        .operation("OnShuffleTapped", &PopupWinStreakBooster::onShuffleTapped)
        .operation("OnHideTapped", &PopupWinStreakBooster::onHideTapped)
        .operation("Hide", &PopupWinStreakBooster::hide);
}

void PopupLoader::describe(engine::TypeBuilder<PopupLoader>& t) {
    // Only the two operations without a result are bound; loadPopup(), templateName() and
    // getInstanceForPopup() can be reached from code alone.
    t.field("popupFileName", &PopupLoader::popupFileName)
        .operation("ForceLoadPopup", &PopupLoader::forceLoadPopup)
        .operation("DestroyPopup", &PopupLoader::destroyPopup);
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::PopupSpin)
PP_TYPE_IMPL(Hexa::PopupVideoLoading)
PP_TYPE_IMPL(Hexa::PopupWinStreakBooster)
PP_TYPE_IMPL(Hexa::PopupLoader)
