// The arithmetic of the family's counters that refill over wall-clock time (lives, free ads): how many
// units came back while the game was closed, the time left to the next one, and the countdown text.
// Wall-clock time may jump (a clock set back, a daylight-saving shift): elapsed time is never below 0 and
// a countdown never exceeds one period.
#pragma once

#include <string>

#include "game/hexa/LocalTicks.h"

namespace Hexa {

// Minutes from `from` to `now`, never below 0.
double elapsedMinutes(LocalTicks from, LocalTicks now);
LocalTicks minutesToTicks(double minutes);

// Gives back one unit per full period since `start`, up to `maxCount`; each moves `start` on by one
// period, so the part of a period already waited is kept. A start in the future is moved to `now`.
// Returns the seconds left to the next unit (0 at the maximum), never more than one period.
double catchUpRecovery(int& count, int maxCount, LocalTicks& start, double minutesToRecover, LocalTicks now);

// "mm:ss" below one hour, "hh:mm:ss" from one hour on (the hours may pass 24); with simpleHourFormat,
// from one hour on, ">N hr" with the hours rounded to the nearest whole number, halves to the even one.
// Fractions of a second are dropped; a negative time reads as 0.
std::string countdownText(double seconds, bool simpleHourFormat);

}  // namespace Hexa
