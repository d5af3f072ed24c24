// Wall-clock counters (engine::Clock, so tests can set the time).
#pragma once

#include <functional>

class TimeUtils {
  public:
    // Seconds, with fraction, from 2020-01-01 00:00 to now, both in local wall-clock time.
    static double getEpochSeconds();
    // Hours, with fraction, from 2001-01-01 00:00 to now in local wall-clock time; counted in minutes
    // instead while the minutes-as-hours switch reads true, so every minute passes for an hour.
    static double getEpochHours();
    // The switch getEpochHours reads; none reads as off. The feature flags fill it in when they wake
    // (their flag emulateDelaySinceLaunch).
    static void setMinutesAsHoursSwitch(std::function<bool()> isOn);
    // The current UTC time is before 00:00 of that date.
    static bool isBeforeDay(int year, int month, int day);
};
