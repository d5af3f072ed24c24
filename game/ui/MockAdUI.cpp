/*
 * Shows the numbered title of a mock ad and adds an AdLock to the ad manager's object on awake and
 * on the close button.
 */
#include "game/ui/MockAdUI.h"

#include "engine/log/log.h"
#include "game/services/AdLock.h"
#include "game/services/AdManager.h"

void MockAdUI::awake() {
    UIManager::awake();
    addLock();
}

void MockAdUI::start() {
    if (text) text->setText(title + " " + std::to_string(counter));
    ++counter;
    UIManager::start();
}

// The adapter's timed hide calls hideAndDestroy directly and so adds no second lock.
void MockAdUI::handleClose() {
    addLock();
    hideAndDestroy();
}

void MockAdUI::addLock() {
    engine::Log::info("Adding Ad lock for delay: " + engine::invariant(delayBetweenAds));
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    auto* lock = ads->gameObject().addComponent<AdLock>();
    lock->life = delayBetweenAds;
}

PP_TYPE_IMPL(MockAdUI)
