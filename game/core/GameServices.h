// What the game flow and the A/B tests ask of game/services (the publisher's SDK, the ads, the haptics),
// which sits above this folder. game/services implements it and installs it with registerGameServices():
// the app does so before its boot scene loads, tests that need the services in their set-up. Before that
// Instance() is none and the callers go on without the services (a skipped level still advances).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Transform;
}

class GameServices {
  public:
    using Action = std::function<void()>;
    virtual ~GameServices() = default;

    // The installed services; none until a module installs them.
    static GameServices* Instance();
    // Replaces the installed services (none uninstalls them).
    static void install(std::unique_ptr<GameServices> services);

    // Tells the publisher's SDK that the level at `levelIndex` was skipped; `then` runs once after.
    virtual void notifyLevelSkipped(int64_t levelIndex, Action then) = 0;
    // Whether moving to a chosen level shows an ad first.
    virtual bool requireAdWhenNavigatingToNextLevel() = 0;
    // The failure vibration (silent while the player's vibration setting is off).
    virtual void vibrateFailure() = 0;
    // A device whose haptics keep their start-up defaults.
    virtual bool isLowEndDevice() = 0;
    // Selects and loads the haptic preset at `index`.
    virtual void selectHapticPreset(int index) = 0;
    // The level-complete sound of the audio service.
    virtual void playLevelComplete() {}
    // The success vibration (silent while the player's vibration setting is off).
    virtual void vibrateSuccess() {}
    // Asks for a rewarded video at the placement; `granted` runs once the reward is granted. False when
    // the request is turned down (and always without services).
    virtual bool showRewardAd(const std::string& /*placement*/, engine::Transform* /*touchedTransform*/,
                              Action /*granted*/) {
        return false;
    }
};
