/*
 * Sells one life in two ways, both ending in LivesManager::giveOneLife. The coin path settles
 * everything within the call, while the ad path gives the life later from a callback.
 */
#include "game/hexa/PopupRefillLives.h"

#include "game/hexa/HexaAudioManager.h"
#include "game/hexa/LivesManager.h"
#include "game/hexa/RewardedOffer.h"

namespace Hexa {

void PopupRefillLives::describe(engine::TypeBuilder<PopupRefillLives>& t) {
    t.field("textTime", &PopupRefillLives::textTime)
        .field("moreLivesAdsBtn", &PopupRefillLives::moreLivesAdsBtn)
        .operation("MoreLivesByCoin", &PopupRefillLives::moreLivesByCoin)
        .operation("MoreLivesByAds", &PopupRefillLives::moreLivesByAds);
}

namespace {

LivesManager* livesOf(GameManager* game) {
    return game ? game->livesManager.get() : nullptr;
}

}  // namespace

void PopupRefillLives::moreLivesByCoin() {
    hideView();
    AudioManager::play(&AudioManager::clickSound);
    GameManager* game = GameManager::Instance();
    LivesManager* lives = livesOf(game);
    // Checked before any coin is spent, so a player who cannot take a life pays nothing. Lives
    // being present also means game is not null below.
    if (!lives || lives->hasMaxLives() || lives->hasInfiniteLives()) return;
    // Exactly 150 coins are enough and 149 are not; the life follows only if subCoin reports
    // success.
    if (game->coinValue < kLifePrice || !game->subCoin(kLifePrice)) return;
    lives->giveOneLife();
}

void PopupRefillLives::moreLivesByAds() {
    AudioManager::play(&AudioManager::clickSound);
    engine::RectTransform* button = moreLivesAdsBtn.get();
    const bool coming = offerRewardedAd(AdManager::RewardAdPlacement::RefillLives,
                                        button ? &button->transform() : nullptr, [] {
                                            // The managers are looked up when the reward arrives,
                                            // so the callback captures nothing and does not depend
                                            // on this popup.
                                            if (LivesManager* lives = livesOf(GameManager::Instance()))
                                                lives->giveOneLife();
                                        });
    // Not ready: the popup stays, so its bubble can be seen.
    if (coming) hideView();
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::PopupRefillLives)
