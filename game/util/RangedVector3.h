// One float range per axis. Random values come from the engine's global random state.
#pragma once

#include "engine/math/vector3.h"
#include "engine/random/float_range.h"
#include "engine/scene/field_codec_types.h"

struct RangedVector3 {
    engine::FloatRange x;
    engine::FloatRange y;
    engine::FloatRange z;

    static void describe(engine::StructBuilder<RangedVector3>& b) {
        b.field("x", &RangedVector3::x).field("y", &RangedVector3::y).field("z", &RangedVector3::z);
    }

    engine::Vector3 randomValue() const { return {x.randomValue(), y.randomValue(), z.randomValue()}; }
    bool isInRange(engine::Vector3 v) const { return x.contains(v.x) && y.contains(v.y) && z.contains(v.z); }
    // minimum + maximum * ratio, per axis.
    engine::Vector3 getValue(float ratio) const {
        return {value(x, ratio), value(y, ratio), value(z, ratio)};
    }
    // |ratio| * minimum below 0, ratio * maximum above 0, 0 at 0, per axis.
    engine::Vector3 getCenteredValue(float ratio) const {
        return {centered(x, ratio), centered(y, ratio), centered(z, ratio)};
    }

  private:
    static float value(const engine::FloatRange& r, float ratio) { return r.minimum + r.maximum * ratio; }
    static float centered(const engine::FloatRange& r, float ratio) {
        if (ratio < 0.0f) return -ratio * r.minimum;
        if (ratio > 0.0f) return ratio * r.maximum;
        return 0.0f;
    }
};
