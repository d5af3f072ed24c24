// Keyframed float curves: cubic Hermite segments between keys with in and out tangents (slope per
// second). Before the first key and after the last the curve holds the end values. A curve without keys
// reads 0. Keys are kept sorted by time; two keys at the same time make a step.
#pragma once

#include <vector>

#include "engine/scene/field_codec.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    static void describe(StructBuilder<Keyframe>& b) {
        b.field("time", &Keyframe::time)
            .field("value", &Keyframe::value)
            .field("inTangent", &Keyframe::inTangent)
            .field("outTangent", &Keyframe::outTangent);
    }
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two keys (tangents equal to the slope).
    static AnimationCurve linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve constant(float timeStart, float timeEnd, float value);
    // Flat tangents at both ends.
    static AnimationCurve easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float evaluate(float time) const;

    // Inserts in time order; returns the key's index.
    int addKey(Keyframe key);
    int addKey(float time, float value);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return int(keys_.size()); }
    void setKeys(std::vector<Keyframe> keys);

    // Time of the first and last key (0 without keys).
    float startTime() const { return keys_.empty() ? 0.f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

    static void describe(StructBuilder<AnimationCurve>& b) { b.field("keys", &AnimationCurve::keys_); }
    // Content may list keys out of order.
    void sortKeys();

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
