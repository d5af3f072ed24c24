/*
 * Maps booleans, vectors and time stamps onto integer and float entries of the engine settings.
 * The getter and setter of a kind share one encoding and must change together, or values already
 * stored would be misread.
 */
#include "game/util/PersistenceUtils.h"

#include <cmath>
#include <limits>

#include "engine/settings/settings.h"
#include "game/util/TimeUtils.h"

namespace {

engine::Settings& store() {
    return engine::Settings::instance();
}

std::string withSuffix(std::string_view key, const char* suffix) {
    return std::string(key) + suffix;
}

}  // namespace

void PersistenceUtils::setBool(std::string_view key, bool value) {
    store().setInt(key, boolToInt(value));
}

bool PersistenceUtils::getBool(std::string_view key, bool defaultValue) {
    // The default passes through the same encoding as a stored value. A stored 2 reads as false
    // even when the default is true.
    return intToBool(store().getInt(key, boolToInt(defaultValue)));
}

bool PersistenceUtils::setBoolIfDifferent(std::string_view key, bool value) {
    // Passing !value as the default makes a missing key count as different: for true the read
    // gives false, so true is written.
    if (getBool(key, !value) == value) return false;
    setBool(key, value);
    return true;
}

engine::Vector3 PersistenceUtils::getVector3(std::string_view key, engine::Vector3 defaultValue) {
    return {store().getFloat(withSuffix(key, ".x"), defaultValue.x),
            store().getFloat(withSuffix(key, ".y"), defaultValue.y),
            store().getFloat(withSuffix(key, ".z"), defaultValue.z)};
}

void PersistenceUtils::setVector3(std::string_view key, engine::Vector3 value) {
    store().setFloat(withSuffix(key, ".x"), value.x);
    store().setFloat(withSuffix(key, ".y"), value.y);
    store().setFloat(withSuffix(key, ".z"), value.z);
}

int32_t PersistenceUtils::getEpochSeconds(std::string_view key) {
    return store().getInt(key, 0);
}

int32_t PersistenceUtils::getEpochSecondsNow(std::string_view key) {
    // -1 stands for a missing key, so a stored 0 is returned as a valid stamp.
    const int32_t stored = store().getInt(key, -1);
    return stored >= 0 ? stored : epochSecondsNow();
}

void PersistenceUtils::setEpochSecondsNow(std::string_view key) {
    store().setInt(key, epochSecondsNow());
    store().save();
}

void PersistenceUtils::setEpochSeconds(std::string_view key, int32_t epoch) {
    store().setInt(key, epoch);
}

int32_t PersistenceUtils::epochSecondsNow() {
    // Truncated toward zero; clocks far outside the 32-bit span clamp to it.
    const double seconds = std::trunc(TimeUtils::getEpochSeconds());
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    // Clamped before the cast, because converting a double outside the int32_t range is undefined:
    // 3000000000.0 becomes 2147483647.
    return int32_t(seconds < lo ? lo : seconds > hi ? hi : seconds);
}
