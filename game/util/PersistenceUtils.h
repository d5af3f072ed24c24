// How booleans, 3D vectors and time stamps are kept in the stored settings (a stored format):
//   boolean     integer 1 or 0 under the key; only a stored 1 reads as true
//   3D vector   three floats under key + ".x", ".y", ".z"
//   time stamp  integer whole seconds since 2020-01-01 00:00 local time (TimeUtils::getEpochSeconds)
// Nothing here saves the store unless it says so.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/vector3.h"

class PersistenceUtils {
  public:
    static int boolToInt(bool b) { return b ? 1 : 0; }
    static bool intToBool(int i) { return i == 1; }

    static void setBool(std::string_view key, bool value);
    static void setPersistedBool(std::string_view key, bool value) { setBool(key, value); }
    static bool getBool(std::string_view key, bool defaultValue);
    static bool getPersistedBool(std::string_view key, bool defaultValue) {
        return getBool(key, defaultValue);
    }
    // Stores `value` when the stored boolean differs from it (always when the key is missing); returns
    // whether it differed.
    static bool setBoolIfDifferent(std::string_view key, bool value);

    static engine::Vector3 getVector3(std::string_view key, engine::Vector3 defaultValue);
    static void setVector3(std::string_view key, engine::Vector3 value);

    // The stored time stamp; 0 when missing.
    static int32_t getEpochSeconds(std::string_view key);
    // The stored time stamp when it is 0 or more, else the current one (not stored).
    static int32_t getEpochSecondsNow(std::string_view key);
    // Stores the current time stamp and saves the store.
    static void setEpochSecondsNow(std::string_view key);
    static void setEpochSeconds(std::string_view key, int32_t epoch);
    // The current time stamp.
    static int32_t epochSecondsNow();
};
