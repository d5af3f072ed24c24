// A serializable value-or-nothing for value types. Reading value() of an empty one throws
// std::logic_error "Serializable nullable object must have a value.". Converts to and from std::optional.
#pragma once

#include <optional>
#include <stdexcept>

#include "engine/scene/field_codec.h"

template <class T>
class Optional {
  public:
    Optional() = default;
    Optional(T v) : v_(std::move(v)), hasValue_(true) {}
    Optional(bool hasValue, T v) : v_(std::move(v)), hasValue_(hasValue) {}
    Optional(const std::optional<T>& o) : v_(o ? *o : T{}), hasValue_(o.has_value()) {}

    bool hasValue() const { return hasValue_; }
    const T& value() const {
        if (!hasValue_) throw std::logic_error("Serializable nullable object must have a value.");
        return v_;
    }
    operator std::optional<T>() const { return hasValue_ ? std::optional<T>(v_) : std::nullopt; }

    friend bool operator==(const Optional& a, const Optional& b) = default;

    static void describe(engine::StructBuilder<Optional>& b) {
        b.field("v", &Optional::v_).field("hasValue", &Optional::hasValue_);
    }

  private:
    T v_{};
    bool hasValue_ = false;
};
