// Asks the ad manager for a rewarded ad at each enabling (or when showRv is called) and reports its
// outcome: granted (sets `rewarded`, optionally plays a happy voice), closed (sets `closed`), or ignored
// when no ad is shown. Its object may go away meanwhile; late outcomes are then dropped.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/services/AdManager.h"

class TriggerEventOnRv : public engine::Behaviour {
    PP_TYPE(TriggerEventOnRv, engine::Behaviour)
  public:
    engine::PersistentEvent<> successHandler;
    engine::PersistentEvent<> closedHandler;
    engine::PersistentEvent<> ignoredHandler;
    AdManager::RewardAdPlacement adPlacement = AdManager::RewardAdPlacement::Unknown;
    engine::Handle<engine::Transform> buttonForAdNotFoundFeedback;
    bool playHappyVoice = false;
    bool closed = false;
    bool rewarded = false;

    static void describe(engine::TypeBuilder<TriggerEventOnRv>& t);

    void showRv();
    void handleSucccess();
    void handleClosed();
    void handleIgnored();

  protected:
    void onEnable() override { showRv(); }
};
