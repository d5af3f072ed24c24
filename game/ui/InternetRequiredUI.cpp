/*
 * Two loops that meet only in isOffline(): the monitor remembers the last poll in one flag and
 * asks GameManager for the screen, while the screen runs its own watch and closes itself. The
 * screen's pause hold is taken on enable and given back on recovery or on disable, whichever comes
 * first.
 */
#include "game/ui/InternetRequiredUI.h"

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/util/ReleaseFlag.h"

bool InternetReachabilityMonitor::isOffline() {
    return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
}

void InternetReachabilityMonitor::start() {
    startTask(doMonitor());
}

engine::Task InternetReachabilityMonitor::doMonitor() {
    co_await engine::waitSeconds(kFirstPollSeconds);
    for (;;) {
        const float wait = poll();
        co_await engine::waitSeconds(wait);
    }
}

float InternetReachabilityMonitor::poll() {
    if (!isOffline()) {
        wasInternetReachableLastTick = true;
        return kOnlinePollSeconds;
    }
    engine::Log::info("Error. Check internet connection!");
    FeatureFlags* flags = FeatureFlags::Instance();
    // The flag still holds the previous poll's result here. After an online poll, the first
    // offline one just clears it, and the second, 3 s later, asks for the screen. While the device
    // stays offline, later polls ask again.
    if (!wasInternetReachableLastTick && flags && flags->wifiRequired.enabled())
        if (GameManager* game = GameManager::Instance()) game->showInternetRequiredUI();
    wasInternetReachableLastTick = false;
    return kOfflinePollSeconds;
}

void InternetRequiredUI::onEnable() {
    UIManager::onEnable();
    // A hold that is still in hand is kept, so enabling again takes no second one.
    if (paused) return;
    if (GameManager* game = GameManager::Instance()) paused = game->paused.enable();
}

void InternetRequiredUI::onDisable() {
    if (paused) {
        paused->release();
        paused.reset();
    }
    UIManager::onDisable();
}

void InternetRequiredUI::start() {
    isInternetRequiredUiDisplayed = true;
    startTask(doWatch());
    UIManager::start();
}

engine::Task InternetRequiredUI::doWatch() {
    for (;;) {
        co_await engine::waitSeconds(kWatchSeconds);
        if (!InternetReachabilityMonitor::isOffline()) {
            isInternetRequiredUiDisplayed = false;
            // The game plays on while the screen fades out.
            if (paused) {
                // Dropping the pointer after the release keeps onDisable() from releasing the same
                // hold again.
                paused->release();
                paused.reset();
            }
            hideAndDestroy();
            co_return;
        }
    }
}

PP_TYPE_IMPL(InternetReachabilityMonitor)
PP_TYPE_IMPL(InternetRequiredUI)
