#include "game/ui/DeveloperScreens.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/services/AdManager.h"
#include "game/services/KestraneApiWrapper.h"
#include "game/services/KestraneManagedAds.h"

namespace {

const char* yesNo(bool value) {
    return value ? "Yes" : "No";
}

}  // namespace

void AdManagerDebugUI::start() {
    if (fg) fg->gameObject().setActive(false);
    startTask(doUpdateStatus());
    if (fg) barWidth = fg->width();
    UIManager::start();
}

void AdManagerDebugUI::update() {
    UIManager::update();
    if (!fg) return;
    AdManager* ads = AdManager::Instance();
    const float cooldown = ads ? ads->getInterstitialCooldown() : 0;
    const float elapsed = ads ? ads->getInterstitialElapsed() : 0;
    const float ratio = std::clamp(cooldown > 0 ? elapsed / cooldown : 1.f, 0.f, 1.f);
    const engine::Vector2 offsetMax = fg->offsetMax();
    fg->setOffsetMax({-ratio * barWidth, offsetMax.y});
}

engine::Task AdManagerDebugUI::doUpdateStatus() {
    for (;;) {
        co_await engine::waitSeconds(kStatusSeconds);
        refreshStatus();
    }
}

void AdManagerDebugUI::refreshStatus() {
    AdLock* newest = nullptr;
    for (AdLock* lock : engine::findObjectsOfType<AdLock>())
        if (!newest || lock->startTimestamp > newest->startTimestamp) newest = lock;
    adLock = newest;
    AdManager* ads = AdManager::Instance();
    if (fg) fg->gameObject().setActive(newest || (ads && ads->isGameJustStarted()));
    if (text) text->setText(statusLine());
}

std::string AdManagerDebugUI::statusLine() {
    AdManager* ads = AdManager::Instance();
    GameManager* game = GameManager::Instance();
    Level* level = game ? game->getLoadedLevel() : nullptr;
    const bool levelFinished = !level || level->isFinished();
    const bool pending = ads && ads->managedAds && ads->managedAds->isRewardAdCurrentlyPending();
    auto number = [](float v) { return engine::invariant(v); };
    std::string line;
    line += "Cooldown: " + number(ads ? ads->getInterstitialCooldown() : 0);
    line += " Elapsed: " + number(ads ? ads->getInterstitialElapsed() : 0);
    line += " Start Level: " + std::to_string(ads ? ads->getInterstitialStartLevel() : 0);
    line += std::string(" RV Rdy: ") + yesNo(ads && ads->isAdReady(AdType::Rv));
    line += std::string(" Pending: ") + yesNo(pending);
    line += std::string(" Intr Rdy: ") + yesNo(ads && ads->isAdReady(AdType::Interstitial));
    line += std::string(" Intr Required: ") + yesNo(ads && ads->requireAdWhenNavigatingToNextLevel);
    line += std::string(" Lvl Finished: ") + yesNo(levelFinished);
    line += std::string(" Ad before win: ") + yesNo(KestraneApiWrapper::isAdBeforeWin());
    line += " No Touch Ad: " + number(ads ? ads->getNoTouchCooldown() : 0);
    line += " Elapsed:" + number(ads ? ads->getNoTouchElapsed() : 0);
    line += " Is Playtime: " + engine::invariant(ads && ads->isPlaytime());
    return line;
}

PP_TYPE_IMPL(AdManagerDebugUI)
PP_TYPE_IMPL(HapticSensitivityDebugUI)
