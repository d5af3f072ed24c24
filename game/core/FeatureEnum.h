// An integer feature value read as a value of the enumeration T (declared with PP_ENUM), stored as the
// enumeration value's number under "Config_Enum_" + key + "value".
#pragma once

#include <string>

#include "engine/scene/field_codec.h"
#include "game/core/FeatureInt.h"

template <class T>
class FeatureEnum : public FeatureInt {
  public:
    std::string getConfigPrefix() const override { return "Config_Enum_"; }

    // The first value of T whose number is the stored integer; the first value of T when none is.
    T enumValue() const {
        const auto& names = engine::EnumNames<T>::names();
        for (const auto& [v, name] : names)
            if (int32_t(v) == value()) return v;
        return names.front().first;
    }
    // Stores the number of the first value equal to `v`, 0 when none is.
    void setEnumValue(T v) {
        for (const auto& [candidate, name] : engine::EnumNames<T>::names())
            if (candidate == v) {
                setValue(int32_t(candidate));
                return;
            }
        setValue(0);
    }
};
