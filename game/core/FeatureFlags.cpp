/*
 * Runs the feature flag registry from wake-up to remote overrides. A table built from the type's
 * own field descriptions drives the rest: it names the flags, gives access to them in a registry
 * and fills the `flags` list that loading, saving and lookup walk. On waking, state is layered
 * from defaults to stored values, then install or upgrade rules, then run overrides. Remote values
 * arrive later through applyRemoteConfigValues, which relies on the keys and the list set up at
 * wake-up. Most steps catch and log exceptions, so that a failing one does not stop the start of
 * the game.
 */
#include "game/core/FeatureFlags.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <map>

#include "engine/app/application.h"
#include "engine/audio/audio_listener.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/services/event_analytics.h"
#include "engine/settings/settings.h"
#include "game/core/FeatureFlagABTests.h"
#include "game/core/FeatureRangeAware.h"
#include "game/core/VersionText.h"
#include "game/util/PersistenceUtils.h"
#include "game/util/TimeUtils.h"

namespace {

using game::sameVersion;

std::string_view trimmed(std::string_view s) {
    return game::trimmedVersion(s);
}

// The leading decimal number of `text` read with the invariant culture, and whether it is the whole text.
struct LeadingNumber {
    // Empty when the text does not begin with a number.
    std::optional<float> value;
    bool whole = false;
};

// "1.12" gives 1.12 and whole; "1.12.3" gives 1.12 and not whole, because reading stops at the
// second dot; "beta" gives no value. The fixed format does not read an exponent.
LeadingNumber readLeadingNumber(std::string_view text) {
    const std::string_view s = trimmed(text);
    float value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    // Covers text without a leading number and numbers out of range for a float.
    if (ec != std::errc() || s.empty()) return {};
    return {value, end == s.data() + s.size()};
}

// The whole trimmed text must be a number that fits an int: " 12 " gives 12, while "12a", the
// empty string and an overflowing number give nothing.
std::optional<int> parseInt(std::string_view text) {
    std::string_view s = trimmed(text);
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || s.empty() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

const std::vector<FeatureFlags::Field>& FeatureFlags::fieldTable() {
    // Built once, on first use, and shared by every registry; a row therefore holds no registry
    // and gets one passed in.
    static const std::vector<Field> table = [] {
        std::vector<Field> rows;
        for (const engine::FieldInfo& field : engine::typeOf<FeatureFlags>().ownFields()) {
            // The codec identifies the field's type, so a flag joins the registry by being listed
            // in the type's description, and fields of other types are passed over.
            if (field.codec != &engine::codecFor<FeatureFlag>()) continue;
            const engine::FieldInfo* info = &field;
            // The row points into the engine's field description for both its name and its
            // accessor, so it relies on that description staying in place.
            rows.push_back({info->name.c_str(),
                            [info](FeatureFlags& registry) -> FeatureValue& {
                                return *static_cast<FeatureFlag*>(info->address(&registry));
                            },
                            std::nullopt});
        }
        return rows;
    }();
    return table;
}

// Kept outside any registry instance, so overrides can be set before a registry exists and outlast
// one that is destroyed.
std::vector<std::pair<std::string, bool>>& FeatureFlags::runOverrides() {
    static std::vector<std::pair<std::string, bool>> overrides;
    return overrides;
}

bool FeatureFlags::setRunOverride(std::string_view name, bool enabled) {
    bool known = false;
    for (const Field& field : fieldTable())
        known = known || name == field.name;
    // An unknown name changes nothing and is reported by the result.
    if (!known) return false;
    auto& overrides = runOverrides();
    // Removing the earlier entry keeps one override per name, so the last call wins. The list is
    // read when a registry wakes; one that is already awake is not changed.
    std::erase_if(overrides, [name](const auto& entry) { return entry.first == name; });
    overrides.emplace_back(std::string(name), enabled);
    return true;
}

void FeatureFlags::clearRunOverrides() {
    runOverrides().clear();
}

void FeatureFlags::awake() {
    // Set first, because the code below and the callbacks it installs may look the registry up
    // through Instance().
    instance_ = this;
    // The callback captures nothing and finds the registry at each call, so it holds no pointer to
    // this object and answers false when there is none.
    TimeUtils::setMinutesAsHoursSwitch([] {
        const FeatureFlags* flags = Instance();
        return flags && flags->emulateDelaySinceLaunch.enabled();
    });
    // The order matters: defaults come before load, which falls back on the current state, and
    // initializeFlags comes before load, which needs the keys and the filled list.
    applyDefaults();
    initializeFlags();
    for (FeatureValue* value : flags)
        value->load();
    // Follows the loads, so a rule that turns a flag on is not undone by an older stored value,
    // and the save inside it writes loaded states.
    handleNewInstallOrVersionUpgrade();
    // Applied after the save above, so that save does not store the overrides. A later save of
    // such a flag does store its overridden state.
    for (const auto& [name, enabled] : runOverrides())
        if (auto* flag = dynamic_cast<FeatureFlag*>(getFeatureFlag(name))) flag->setEnabled(enabled);
    prepareRemoteConfig();
    engine::AudioListener::setVolume(defaultAudioListenerVolume);
}

// Works through the field table and not through getFeatureFlag, since the `flags` list is still
// empty at this point.
void FeatureFlags::applyDefaults() {
    // No asset named is a normal case and passes silently; a named asset that cannot be found is
    // logged as an error.
    if (defaults.empty()) return;
    const FeatureFlagDefaults* data = defaults.get();
    if (!data) {
        engine::Log::error(
            "Feature flag defaults \"" + defaults.path() + "\" are missing; the flags start off", this);
        return;
    }
    const auto& table = fieldTable();
    for (size_t k = 0; k < data->flags.size(); ++k) {
        const FeatureFlagDefaults::Entry& entry = data->flags[k];
        auto row =
            std::find_if(table.begin(), table.end(), [&](const Field& f) { return entry.name == f.name; });
        auto* flag = row == table.end() ? nullptr : dynamic_cast<FeatureFlag*>(&row->value(*this));
        if (!flag) {
            engine::Log::error(data->resourcePath() + ".json: /fields/flags/" + std::to_string(k) +
                                   "/name: expected the name of a feature flag (no flag \"" + entry.name +
                                   "\")",
                               this);
            // A bad entry is reported with its position and skipped; the entries after it still
            // apply.
            continue;
        }
        // Replaces the state and both rules together. If a name is listed twice, the later entry
        // wins.
        flag->android = {entry.enabled, entry.applyToAllDevices, entry.applyOnlyToNewInstalls};
    }
    // Added to the levels already excluded, not put in their place.
    excludedLevels.insert(excludedLevels.end(), data->excludedLevels.begin(), data->excludedLevels.end());
}

void FeatureFlags::initializeFlags() {
    try {
        for (const Field& field : fieldTable()) {
            FeatureValue& value = field.value(*this);
            // Gives the value its registry key, the same name that defaults, run overrides and
            // getFeatureFlag use.
            value.setKey(field.name);
            if (auto* ranged = dynamic_cast<FeatureRangeAware*>(&value)) {
                // Caught here so that a value whose range fails is still added to the list, and
                // the fields after it are still set up.
                try {
                    ranged->attribute = field.range;
                } catch (const std::exception& e) {
                    engine::Log::exception(e, this);
                }
            }
            // The list points at members of this registry and owns nothing, so its pointers are
            // good only as long as the registry lives.
            flags.push_back(&value);
        }
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error initializing feature flags: ") + e.what(), this);
        engine::Log::exception(e, this);
    }
}

// Finds nothing before initializeFlags has filled the list. The result is null for an unknown
// name.
FeatureValue* FeatureFlags::getFeatureFlag(std::string_view name) const {
    for (FeatureValue* value : flags)
        if (value->key == name) return value;
    return nullptr;
}

// Levels are matched by value, so a level that was added twice does no harm.
bool FeatureFlags::isLevelExcluded(int levelIndex) const {
    return std::find(excludedLevels.begin(), excludedLevels.end(), levelIndex) != excludedLevels.end();
}

void FeatureFlags::saveFlags() {
    // Each value is stored without a flush, and the single save below writes them to disk
    // together.
    for (FeatureValue* value : flags)
        value->save(false);
    engine::Settings::instance().save();
}

void FeatureFlags::handleNewInstallOrVersionUpgrade() {
    try {
        // Decided before the version check stores the running version.
        const bool newInstall = isNewInstall();
        // Both checks run before the test below because each one also stores something. Joined in
        // one short-circuit condition, a version change would leave the first-launch marker set,
        // and the next start would count as a first launch.
        const bool versionChanged = checkVersionChange();
        const bool firstLaunch = checkFirstLaunch();
        if (!versionChanged && !firstLaunch) return;
        // A first launch without signs of an earlier version is a new install; a stored version
        // means an upgrade, even when the first-launch marker was never cleared.
        if (newInstall) {
            engine::Log::info("Handling new install", this);
            try {
                for (FeatureValue* value : flags)
                    value->handleNewInstall();
            } catch (const std::exception& e) {
                engine::Log::error("MAJOR ISSUE: FEATURE FLAG NEW INSTALL CALL FAILED!!", this);
                engine::Log::exception(e, this);
            }
        } else {
            engine::Log::info("Handling version upgrade", this);
            try {
                for (FeatureValue* value : flags)
                    value->handleVersionUpgrade();
            } catch (const std::exception& e) {
                engine::Log::error("MAJOR ISSUE: FEATURE FLAG VERSION UPGRADE CALL FAILED!!", this);
                engine::Log::exception(e, this);
            }
        }
        // Runs even when a rule threw, because the inner handlers catch it, so the flags changed
        // up to then are stored.
        saveFlags();
    } catch (const std::exception& e) {
        engine::Log::error("Error handling new install or version update", this);
        engine::Log::exception(e, this);
    }
}

// True when neither form of the version is stored: the float is missing or about 0, and the text
// key is absent. checkVersionChange writes both, so the answer is only useful before it runs.
bool FeatureFlags::isNewInstall() const {
    const engine::Settings& store = engine::Settings::instance();
    return engine::mathf::approximately(store.getFloat(lastSavedVersionConfigKey, 0), 0) &&
           !store.hasKey(versionTextKey());
}

// Compares the running version with the stored one and, if they differ, stores the new one at
// once. A second call in the same run therefore gives false.
bool FeatureFlags::checkVersionChange() {
    try {
        engine::Settings& store = engine::Settings::instance();
        const std::string& version = engine::Application::version();
        const LeadingNumber number = readLeadingNumber(version);
        // The text is the precise record and is used whenever it exists: 1.12.3 and 1.12.4 both
        // have the float 1.12, so the float cannot tell them apart. For that reason it is
        // consulted only if the whole version is a plain number.
        if (store.hasKey(versionTextKey())) {
            if (sameVersion(store.getString(versionTextKey()), version)) return false;
        } else if (number.whole && store.hasKey(lastSavedVersionConfigKey)) {
            // A store from before the text was kept has only the float to go by.
            if (engine::mathf::approximately(*number.value, store.getFloat(lastSavedVersionConfigKey, 0)))
                return false;
        }
        // The float keeps the leading "major.minor" so the stored float stays a readable version.
        if (number.value) store.setFloat(lastSavedVersionConfigKey, *number.value);
        store.setString(versionTextKey(), version);
        // Saved here and not left to saveFlags, so the version reaches the disk before the install
        // or upgrade rules run.
        store.save();
        return true;
    } catch (const std::exception& e) {
        engine::Log::error("Error checking the app version", this);
        engine::Log::exception(e, this);
        // A failed check counts as no change, so the upgrade rules then run only on a first
        // launch.
        return false;
    }
}

bool FeatureFlags::checkFirstLaunch() {
    // A missing key reads as true, which makes the first start a first launch. The caller goes on
    // to saveFlags in that case, which saves the settings.
    const bool firstLaunch = PersistenceUtils::getBool(kFirstLaunchKey, true);
    if (firstLaunch) PersistenceUtils::setBoolIfDifferent(kFirstLaunchKey, false);
    return firstLaunch;
}

void FeatureFlags::prepareRemoteConfig() {
    try {
        // Both branches end in initRemoteConfig: at once if the service is ready, otherwise from a
        // task that keeps asking.
        if (engine::EventAnalytics::isRemoteConfigsReady()) {
            engine::Log::info("Remote config ready, initializing", this);
            initRemoteConfig();
        } else {
            engine::Log::info("Remote config not ready, deferring initialization", this);
            startTask(doDeferredRemoteConfigInit());
        }
    } catch (const std::exception& e) {
        engine::Log::error("Analytics initialization failed", this);
        engine::Log::exception(e, this);
    }
}

engine::Task FeatureFlags::doDeferredRemoteConfigInit() {
    // Waits before the first check, because prepareRemoteConfig has just found the service not
    // ready; after that it checks every half second without a time limit.
    do {
        co_await engine::waitSeconds(0.5f);
    } while (!engine::EventAnalytics::isRemoteConfigsReady());
    engine::Log::info("Running deferred remote config initialization", this);
    initRemoteConfig();
}

void FeatureFlags::initRemoteConfig() {
    try {
        // The A/B companion lives on the registry's own object, and `ab` stays unset until this
        // point.
        ab = gameObject().addComponent<FeatureFlagABTests>();
        if (!engine::EventAnalytics::isRemoteConfigsReady()) startTask(doWatchRemoteConfigReady());
    } catch (const std::exception& e) {
        engine::Log::error("Error initializing remote config", this);
        engine::Log::exception(e, this);
    }
}

engine::Task FeatureFlags::doWatchRemoteConfigReady() {
    do {
        co_await engine::waitSeconds(0.5f);
    } while (!engine::EventAnalytics::isRemoteConfigsReady());
}

// A name is a remote key followed by one character, the dimension: "FooB" with "true" sets the
// value whose remote key is "Foo" and records dimension "B". Names matching neither a flag nor the
// excluded-level prefix are ignored.
void FeatureFlags::applyRemoteConfigValues(const std::vector<std::pair<std::string, std::string>>& values) {
    std::map<std::string, FeatureValue*, std::less<>> byRemoteKey;
    for (FeatureValue* value : flags) {
        // emplace keeps the first entry, so of two values sharing a remote key the one earlier in
        // the list receives the remote text.
        const auto [it, added] = byRemoteKey.emplace(value->getRemoteConfigKey(), value);
        if (!added)
            engine::Log::info("Remote config key " + it->first + " already present; ignoring " + value->key,
                              this);
    }
    std::vector<FeatureValue*> remembered;
    for (const auto& [name, raw] : values) {
        // A shorter name cannot hold both a key and a dimension character.
        if (name.size() < 2) continue;
        const std::string dimension = name.substr(name.size() - 1);
        const std::string remoteKey = name.substr(0, name.size() - 1);
        if (auto it = byRemoteKey.find(remoteKey); it != byRemoteKey.end()) {
            it->second->setBackendValue(raw);
            // Must be set before load: a flag's load takes the backend value only if its letter is
            // not empty.
            it->second->letter = dimension;
            remembered.push_back(it->second);
            engine::EventAnalytics::setCustomDimension03(dimension);
        } else if (remoteKey.starts_with("ExcldLvl")) {
            // For example "ExcldLvl1A" with "12" excludes level 12 and records dimension "A"; the
            // level comes from the value, not from the digit in the name.
            if (const auto level = parseInt(raw)) {
                excludedLevels.push_back(*level);
                engine::Log::info("Registering excluded level " + std::to_string(*level), this);
            } else {
                engine::Log::error("Error parsing integer: " + raw, this);
            }
            engine::EventAnalytics::setCustomDimension03(dimension);
        }
    }
    // Loading waits until the input has been read, so if a key comes twice, its last text and
    // letter are the ones in force. Such a value is listed twice and loaded twice.
    for (FeatureValue* value : remembered) {
        value->load();
        // Stored without a flush, so the result goes to disk with a later save of the settings.
        value->save(false);
        if (!value->letter.empty())
            engine::Log::info("<color=yellow>Enabling flag using backend. Key: " + value->getSummary() +
                                  " Dimension: " + value->letter + "</color>",
                              this);
    }
}

PP_TYPE_IMPL(FeatureFlags)
