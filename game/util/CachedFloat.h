// A memoised float function: get(raw) calls the calculator only when raw differs (beyond the engine's
// approximate float comparison) from the raw value of the cached result.
#pragma once

#include <functional>

class CachedFloat {
  public:
    explicit CachedFloat(std::function<float(float)> calculator) : calculator_(std::move(calculator)) {}

    float get(float rawValue);
    void clearCache() { wasCalculated_ = false; }
    // Overwrites the cached result only; it is returned while the cache holds and the raw value matches.
    void setCalculatedValue(float value) { calculatedValue_ = value; }

  private:
    std::function<float(float)> calculator_;
    float calculatedValue_ = 0.0f;
    float lastRawValue_ = 0.0f;
    bool wasCalculated_ = false;
};
