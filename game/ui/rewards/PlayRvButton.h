// The watch-a-video-for-a-reward button pair of a screen: a play button that asks the ad manager for a
// rewarded video (or grants at once when `rv` is off) and fires `onReward` on the grant, and an optional
// no-thanks button revealed 2 s after the start when both `showNoThanks` and `rv` are set.
//
// With a `rememberRvGrantedKey` K, a grant stores the boolean 1 under "playrvbutton_" + K and saves at
// once; from then on setRv(true) leaves `rv` off and hides the video icon, so the reward is free.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/persistent_event.h"
#include "engine/localization/localized_string.h"
#include "engine/localization/localized_text.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/AdManager.h"

class PlayRvButton : public engine::Behaviour {
    PP_TYPE(PlayRvButton, engine::Behaviour)
  public:
    static constexpr const char* kKeyPrefix = "playrvbutton_";
    static constexpr float kNoThanksDelay = 2;

    AdManager::RewardAdPlacement placement = AdManager::RewardAdPlacement::Unknown;
    engine::PersistentEvent<> onReward;
    engine::PersistentEvent<> onNoThanks;
    engine::Handle<engine::Button> playButton;
    engine::Handle<engine::Button> noThanksButton;
    engine::Handle<engine::Image> rvIcon;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::LocalizedText> localizedText;
    bool showNoThanks = false;
    bool rv = false;
    std::string rememberRvGrantedKey;

    static void describe(engine::TypeBuilder<PlayRvButton>& t);

    virtual void handlePlayClick();
    virtual void handleNoThanksClick();
    virtual void handleRewardGranted();
    virtual void handleClosed() {}
    virtual void handleIgnored() {}

    std::string getRvKey() const { return getRvKeyForButton(rememberRvGrantedKey); }
    // "" for an empty key, else "playrvbutton_" + key.
    static std::string getRvKeyForButton(std::string_view key);
    // True for an empty key; else whether 1 is stored under the button key.
    static bool wasRvWatched(std::string_view key);
    // Remembers a grant under the button key and saves; nothing for an empty key.
    static void markRvWatched(std::string_view key);

    void setRv(bool value);
    void setText(const engine::LocalizedString& localizedString, const std::string& t);

  protected:
    void start() override;

  private:
    engine::Task revealNoThanks();
};
