// The registry of the game's feature flags, a component of the game's start-up scene reached through
// FeatureFlags::Instance(). Readers read a flag's enabled() at the moment they act; settings screens and the
// developer console change flags and save them.
//
// When it wakes, the registry:
//  1. becomes the instance;
//  2. applies the designers' defaults (`defaults`, content/config/feature_flags.json);
//  3. discovers its values from the ordered field table (fieldTable()) into `flags`, keying each by its
//     field name, and loads their stored values (a stored value wins over the defaults);
//  4. runs the new-install and upgrade rules: on a first launch or an app version change, every value gets
//     handleNewInstall() (when no version was stored before) or handleVersionUpgrade(), then all are saved;
//  5. prepares remote configuration (adds the A/B test component once the analytics service is ready);
//  6. sets the audio listener volume to defaultAudioListenerVolume.
// Failures in steps 3 to 5 are logged and never stop the start-up.
//
// The last seen app version is kept as a float under lastSavedVersionConfigKey ("ffv2LastSavedVersion") and,
// beside it, as text under that key + "Text". Dotted versions ("1.3", "1.10", "1.2.3") are compared part
// by part as whole numbers, so "1.1" -> "1.10" is an upgrade and "1.3" -> "1.3.0" is not; any other
// version text ("beta2") is compared as it stands. A store with only the float (from before the text was
// kept) compares a plain decimal version with that float.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/FeatureFlag.h"
#include "game/core/FeatureFlagDefaults.h"
#include "game/core/FeatureRangeAttribute.h"
#include "game/core/FeatureValue.h"

class FeatureFlagABTests;

class FeatureFlags : public engine::Behaviour {
    PP_TYPE(FeatureFlags, engine::Behaviour)
  public:
    // The running registry; none before one wakes or once it is destroyed.
    static FeatureFlags* Instance() { return instance_.get(); }

    // Added when remote configuration is prepared.
    engine::Handle<FeatureFlagABTests> ab;

    FeatureFlag adBeforeWin;
    FeatureFlag vibration;
    FeatureFlag continuousVibration;
    FeatureFlag music;
    FeatureFlag wifiRequired;
    FeatureFlag noRvs;
    FeatureFlag showRestartButton;
    FeatureFlag debugNav;
    FeatureFlag fakeGame;
    FeatureFlag delayHaptics;
    // Elapsed epoch hours are counted in minutes.
    FeatureFlag emulateDelaySinceLaunch;
    FeatureFlag recordingAd;
    FeatureFlag blackWeights;
    FeatureFlag raiseWeights;
    FeatureFlag littleRiseWeights;
    FeatureFlag useCheckmarksForHints;
    FeatureFlag showGuidePointSprites;
    FeatureFlag moreRealisticBalancing;
    FeatureFlag hints;
    FeatureFlag weightCards;
    FeatureFlag zeroPitch;
    FeatureFlag whiteCells;
    FeatureFlag showSolveButton;
    FeatureFlag subwayMapGraphics;
    FeatureFlag gradualBoards;
    FeatureFlag debugButtons;
    FeatureFlag freeFlowControls;
    FeatureFlag cuttingRoads;
    FeatureFlag boosters;
    FeatureFlag lockRoads;
    FeatureFlag avoidMovingCarsUntilConnected;

    // The discovered values, in field order; they point into this registry.
    std::vector<FeatureValue*> flags;
    static inline float defaultAudioListenerVolume = 1;
    // 1-based positions of excluded levels.
    std::vector<int> excludedLevels;
    std::string lastSavedVersionConfigKey = "ffv2LastSavedVersion";
    // The designers' defaults; none leaves every flag off until loaded.
    engine::AssetRef<FeatureFlagDefaults> defaults{std::string(kDefaultsPath)};

    static constexpr std::string_view kDefaultsPath = "config/feature_flags";
    static constexpr const char* kFirstLaunchKey = "VimbelFirstLaunch";

    // One row of the ordered field table: the field's name (the value's key), the value, and the range of
    // a numeric value.
    struct Field {
        const char* name;
        FeatureValue& (*value)(FeatureFlags&);
        std::optional<FeatureRangeAttribute> range;
    };
    // The registry's feature values in declaration order: the order of discovery and of every listing.
    static const std::vector<Field>& fieldTable();

    // The first discovered value whose key is `name`, else none.
    FeatureValue* getFeatureFlag(std::string_view name) const;
    bool isAnyLevelExcluded() const { return !excludedLevels.empty(); }
    bool isLevelExcluded(int levelIndex) const;
    // save(false) on every value in order, then the settings go to disk.
    void saveFlags();
    // Runs discovery again, appending to `flags`.
    void initializeFlags();
    void applyCustomConditions() {}
    // Applies remote configuration entries, in order: a name is a remote key (getRemoteConfigKey) followed
    // by one custom-dimension letter; "ExcldLvl..." names exclude the level given as value. The values are
    // loaded and saved again (a stored value still wins) without writing the settings to disk.
    void applyRemoteConfigValues(const std::vector<std::pair<std::string, std::string>>& values);

    static void describe(engine::TypeBuilder<FeatureFlags>& t) {
        t.field("defaults", &FeatureFlags::defaults);
    }

  protected:
    void awake() override;

  private:
    template <FeatureFlag FeatureFlags::*Member>
    static FeatureValue& flagField(FeatureFlags& registry) {
        return registry.*Member;
    }

    void applyDefaults();
    void handleNewInstallOrVersionUpgrade();
    bool isNewInstall() const;
    bool checkVersionChange();
    bool checkFirstLaunch();
    void prepareRemoteConfig();
    void initRemoteConfig();
    engine::Task doDeferredRemoteConfigInit();
    engine::Task doWatchRemoteConfigReady();
    std::string versionTextKey() const { return lastSavedVersionConfigKey + "Text"; }

    static inline engine::Handle<FeatureFlags> instance_;
};
