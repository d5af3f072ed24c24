/*
 * Plays the event sequence of an ad without a real one. showAd reports Opened, puts up the mock
 * screen and leaves the rest to a task.
 */
#include "game/ui/MockAdAdapter.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/instantiate.h"
#include "game/ui/MockAdUI.h"

void MockAdAdapter::showAd(AdType adType) {
    handleEvent(adType, AdState::Opened);
    engine::GameObject* prefab = uiMockAdPrefab.get();
    if (!prefab) return;
    const std::string title = "Ad: " + adEnumName(adType);
    engine::Log::info("Showing mock ad " + title);
    engine::GameObject* object = engine::instantiate(*prefab);
    MockAdUI* screen = object->getComponent<MockAdUI>();
    // MockAdUI::start builds its text from the title, so it has to be set before that runs.
    if (screen) screen->title = title;
    startTask(doFinishAfterDelay(adType, engine::Handle<MockAdUI>(screen)));
}

engine::Task MockAdAdapter::doFinishAfterDelay(AdType adType, engine::Handle<MockAdUI> screen) {
    co_await engine::waitSeconds(kShowSeconds);
    // The close button may have removed the screen already; the reward and the close are reported
    // all the same.
    if (MockAdUI* s = screen.get()) s->hideAndDestroy();
    handleEvent(adType, AdState::RewardGranted);
    handleEvent(adType, AdState::Closed);
}

PP_TYPE_IMPL(MockAdAdapter)
