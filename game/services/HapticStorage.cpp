/*
 * Keeps haptic tuning presets in memory and mirrors them in the engine settings. The first
 * Instance() call seeds the list from the default table through registerDefault, where a stored
 * value wins over the default. From then on setIndex and loadHapticValues move values from the
 * settings into a Registration and on to HapticsConstants, while saveHapticValues runs the
 * opposite way. Lookups go through findOrAdd, so asking for an unknown index adds an entry. The
 * kFields table ties each settings name to its member, and load, persist and registerDefault all
 * walk it.
 */
#include "game/services/HapticStorage.h"

#include <algorithm>
#include <utility>

#include "engine/settings/settings.h"
#include "game/services/HapticsConstants.h"

namespace {

// Filled by position, both in the table below and in the brace lists passed to setValues, so
// reordering the members would silently swap values.
struct DefaultPreset {
    float intensity, sharpness, intensityRange, sharpnessRange, progressChangeDelta, progressBacklog;
};

// A row's position becomes its preset index and so part of its settings keys. Inserting or
// reordering rows would pair tuning already stored with a different preset; add new rows at the
// end.
constexpr DefaultPreset kDefaults[] = {
    {0.372f, 0.005f, 0, 0.33f, 0.015f, 0.065f},      {0.299f, 0.005f, 0, 0.266f, 0.015f, 0.089f},
    {0.405f, 0.005f, 0, 0.367f, 0.015f, 0.108f},     {0.504f, 0.005f, 0, 0.391f, 0.015f, 0.108f},
    {0.268f, 0.281f, 0.255f, 0.24f, 0.008f, 0.039f}, {0.52f, 0.255f, 0.169f, 0.184f, 0.04f, 0.08f},
    {0.4f, 0.279f, 0.342f, 0.327f, 0.018f, 0.084f},  {0.333f, 0.27f, 0.32f, 0.16f, 0.007f, 0.022f},
    {0.048f, 0.005f, 0, 0.123f, 0.015f, 0.108f},
};

// The six stored fields, in their order.
using Field = float HapticStorage::Registration::*;
// These strings are part of the settings keys. After a rename, a value saved under the old name is
// no longer found and the default takes its place.
constexpr std::pair<const char*, Field> kFields[] = {
    {"hapticIntensityScale", &HapticStorage::Registration::hapticIntensityScale},
    {"hapticSharpnessScale", &HapticStorage::Registration::hapticSharpnessScale},
    {"hapticIntensityRangeScale", &HapticStorage::Registration::hapticIntensityRangeScale},
    {"hapticSharpnessRangeScale", &HapticStorage::Registration::hapticSharpnessRangeScale},
    {"hapticProgressChangeDelta", &HapticStorage::Registration::hapticProgressChangeDelta},
    {"hapticMaxProgressBacklog", &HapticStorage::Registration::hapticMaxProgressBacklog},
};

void setValues(HapticStorage::Registration& r, const DefaultPreset& p) {
    r.hapticIntensityScale = p.intensity;
    r.hapticSharpnessScale = p.sharpness;
    r.hapticIntensityRangeScale = p.intensityRange;
    r.hapticSharpnessRangeScale = p.sharpnessRange;
    r.hapticProgressChangeDelta = p.progressChangeDelta;
    r.hapticMaxProgressBacklog = p.progressBacklog;
}

}  // namespace

std::string HapticStorage::Registration::key(std::string_view name) const {
    return "Haptic" + std::string(name) + std::to_string(index);
}

float HapticStorage::Registration::loadValue(std::string_view name) const {
    return engine::Settings::instance().getFloat(key(name), 0.f);
}

void HapticStorage::Registration::saveValue(std::string_view name, float value) const {
    engine::Settings::instance().setFloat(key(name), value);
}

void HapticStorage::Registration::load() {
    for (const auto& [name, field] : kFields)
        this->*field = loadValue(name);
}

void HapticStorage::Registration::persist() {
    for (const auto& [name, field] : kFields)
        saveValue(name, this->*field);
    engine::Settings::instance().save();
}

// hapticFeedbackScale is absent here and in assignFromConstants: it belongs to no preset, so
// switching presets leaves it alone.
void HapticStorage::Registration::assignToConstants() const {
    HapticsConstants::hapticIntensityScale = hapticIntensityScale;
    HapticsConstants::hapticSharpnessScale = hapticSharpnessScale;
    HapticsConstants::hapticIntensityRangeScale = hapticIntensityRangeScale;
    HapticsConstants::hapticSharpnessRangeScale = hapticSharpnessRangeScale;
    HapticsConstants::hapticProgressChangeDelta = hapticProgressChangeDelta;
    HapticsConstants::hapticMaxProgressBacklog = hapticMaxProgressBacklog;
}

void HapticStorage::Registration::assignFromConstants() {
    hapticIntensityScale = HapticsConstants::hapticIntensityScale;
    hapticSharpnessScale = HapticsConstants::hapticSharpnessScale;
    hapticIntensityRangeScale = HapticsConstants::hapticIntensityRangeScale;
    hapticSharpnessRangeScale = HapticsConstants::hapticSharpnessRangeScale;
    hapticProgressChangeDelta = HapticsConstants::hapticProgressChangeDelta;
    hapticMaxProgressBacklog = HapticsConstants::hapticMaxProgressBacklog;
}

HapticStorage& HapticStorage::Instance() {
    if (!instance) {
        // The pointer is set before the loop because the defaults are registered through it. The
        // constructor is private, so std::make_unique could not call it.
        instance.reset(new HapticStorage());
        for (int i = 0; i < int(std::size(kDefaults)); ++i) {
            const DefaultPreset& p = kDefaults[i];
            instance->registerDefault(i, p.intensity, p.sharpness, p.intensityRange, p.sharpnessRange,
                                      p.progressChangeDelta, p.progressBacklog);
        }
        // registerDefault only sets values in the settings; this one save covers all nine presets.
        engine::Settings::instance().save();
    }
    return *instance;
}

// Drops the in-memory state only. The settings stay, so the next Instance() reads the stored
// tuning back, with index 0 selected again. References from earlier Instance() calls dangle
// afterwards.
void HapticStorage::destroyInstance() {
    instance.reset();
}

// Searches from the back, so the last entry wins when several share an index. Adding an entry may
// move the vector's storage, so don't keep a Registration reference across a later call that can
// add one.
HapticStorage::Registration& HapticStorage::findOrAdd(int index) {
    for (auto it = registrations.rbegin(); it != registrations.rend(); ++it)
        if (it->index == index) return *it;
    Registration& r = registrations.emplace_back();
    r.index = index;
    return r;
}

void HapticStorage::registerDefault(int index, float intensity, float sharpness, float intensityRange,
                                    float sharpnessRange, float progressChangeDelta, float progressBacklog) {
    Registration& r = findOrAdd(index);
    setValues(r,
              {intensity, sharpness, intensityRange, sharpnessRange, progressChangeDelta, progressBacklog});
    engine::Settings& store = engine::Settings::instance();
    // The values set above serve as fallbacks. For preset 0 with no stored intensity, 0.372 stays
    // in r and is written to the settings; if 0.5 is stored there, r takes 0.5 and the settings
    // are left as they are.
    for (const auto& [name, field] : kFields) {
        const std::string key = r.key(name);
        if (store.hasKey(key))
            r.*field = store.getFloat(key, 0.f);
        else
            store.setFloat(key, r.*field);
    }
}

// Unlike registerDefault, this overwrites whatever is stored for the index and saves at once.
void HapticStorage::registerPreset(int index, float intensity, float sharpness, float intensityRange,
                                   float sharpnessRange, float progressChangeDelta, float progressBacklog) {
    Registration& r = findOrAdd(index);
    setValues(r,
              {intensity, sharpness, intensityRange, sharpnessRange, progressChangeDelta, progressBacklog});
    r.persist();
}

HapticStorage::Registration& HapticStorage::getRegistrationByIndex(int index) {
    return findOrAdd(index);
}

void HapticStorage::setIndex(int newIndex) {
    // std::clamp needs its low bound not above its high one, so the inner max turns the -1 of an
    // empty list into 0. With presets 0 to 8, a request for 12 selects 8 and -3 selects 0.
    index = std::clamp(newIndex, 0, std::max(getMaxIndex(), 0));
    loadHapticValues();
}

void HapticStorage::loadHapticValues() {
    Registration& r = getRegistrationByIndex(index);
    // Reading the settings first replaces unsaved changes in the registration, so the constants
    // receive the stored values.
    r.load();
    r.assignToConstants();
}

void HapticStorage::saveHapticValues() {
    Registration& r = getRegistrationByIndex(index);
    // Must come before persist, which writes the registration's members and not the constants.
    r.assignFromConstants();
    r.persist();
}

int HapticStorage::getMaxIndex() const {
    int max = -1;
    for (const Registration& r : registrations)
        max = std::max(max, r.index);
    return max;
}
