// The ad adapter that fakes ads: ads are created and loaded at once, and showing one opens the mock ad
// screen, which it hides 2 s later (game time) and reports the reward granted and the ad closed.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/services/ads/AdAdapter.h"

class MockAdUI;

class MockAdAdapter : public AdAdapter {
    PP_TYPE(MockAdAdapter, AdAdapter)
  public:
    static constexpr float kShowSeconds = 2;

    // The mock ad screen (a MockAdUI at its root); without it a shown ad only reports Opened.
    engine::AssetRef<engine::GameObject> uiMockAdPrefab;

    static void describe(engine::TypeBuilder<MockAdAdapter>& t) {
        t.field("uiMockAdPrefab", &MockAdAdapter::uiMockAdPrefab);
    }

    void initializeSdk() override { handleInitializedEvent(); }
    void createAd(AdType adType) override { handleEvent(adType, AdState::Created); }
    void loadAd(AdType adType) override { handleEvent(adType, AdState::Loaded); }
    void showAd(AdType adType) override;

  private:
    engine::Task doFinishAfterDelay(AdType adType, engine::Handle<MockAdUI> screen);
};
