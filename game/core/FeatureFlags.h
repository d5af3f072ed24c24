// The registry of the game's feature flags, a component of the game's start-up scene reached through
// FeatureFlags::Instance(). Readers read a flag's enabled() at the moment they act; settings screens and the
// developer console change flags and save them.
//
// When it wakes, the registry:
//  1. becomes the instance;
//  2. applies the designers' defaults (`defaults`, content/config/feature_flags.json);
//  3. discovers its values from its type's field table (describe(), in declaration order; fieldTable()
//     lists the feature values of it) into `flags`, keying each by its field name, and loads their stored
//     values (a stored value wins over the defaults);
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

#include <functional>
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

    // A flag state for this run (the app's --flag), given to every registry that wakes after the stored
    // values and the install rules, as a stored value would be; it is not stored by itself. False for a
    // name that is not a flag of the registry.
    static bool setRunOverride(std::string_view name, bool enabled);
    static void clearRunOverrides();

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

    // One feature value of the type's field table: the field's name (the value's key), the value, and the
    // range of a numeric value.
    struct Field {
        const char* name;
        std::function<FeatureValue&(FeatureFlags&)> value;
        std::optional<FeatureRangeAttribute> range;
    };
    // The registry's feature values in declaration order, taken from describe(): the order of discovery and
    // of every listing.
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
        t.field("adBeforeWin", &FeatureFlags::adBeforeWin)
            .field("vibration", &FeatureFlags::vibration)
            .field("continuousVibration", &FeatureFlags::continuousVibration)
            .field("music", &FeatureFlags::music)
            .field("wifiRequired", &FeatureFlags::wifiRequired)
            .field("noRvs", &FeatureFlags::noRvs)
            .field("showRestartButton", &FeatureFlags::showRestartButton)
            .field("debugNav", &FeatureFlags::debugNav)
            .field("fakeGame", &FeatureFlags::fakeGame)
            .field("delayHaptics", &FeatureFlags::delayHaptics)
            .field("emulateDelaySinceLaunch", &FeatureFlags::emulateDelaySinceLaunch)
            .field("recordingAd", &FeatureFlags::recordingAd)
            .field("blackWeights", &FeatureFlags::blackWeights)
            .field("raiseWeights", &FeatureFlags::raiseWeights)
            .field("littleRiseWeights", &FeatureFlags::littleRiseWeights)
            .field("useCheckmarksForHints", &FeatureFlags::useCheckmarksForHints)
            .field("showGuidePointSprites", &FeatureFlags::showGuidePointSprites)
            .field("moreRealisticBalancing", &FeatureFlags::moreRealisticBalancing)
            .field("hints", &FeatureFlags::hints)
            .field("weightCards", &FeatureFlags::weightCards)
            .field("zeroPitch", &FeatureFlags::zeroPitch)
            .field("whiteCells", &FeatureFlags::whiteCells)
            .field("showSolveButton", &FeatureFlags::showSolveButton)
            .field("subwayMapGraphics", &FeatureFlags::subwayMapGraphics)
            .field("gradualBoards", &FeatureFlags::gradualBoards)
            .field("debugButtons", &FeatureFlags::debugButtons)
            .field("freeFlowControls", &FeatureFlags::freeFlowControls)
            .field("cuttingRoads", &FeatureFlags::cuttingRoads)
            .field("boosters", &FeatureFlags::boosters)
            .field("lockRoads", &FeatureFlags::lockRoads)
            .field("avoidMovingCarsUntilConnected", &FeatureFlags::avoidMovingCarsUntilConnected)
            .field("defaults", &FeatureFlags::defaults);
    }

  protected:
    void awake() override;

  private:
    static std::vector<std::pair<std::string, bool>>& runOverrides();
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
