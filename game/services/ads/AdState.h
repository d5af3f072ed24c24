// What an ad adapter reports about one ad of a type.
#pragma once

#include <string>

#include "engine/scene/field_codec.h"
#include "game/services/AdType.h"

enum class AdState {
    Created = 0,
    Loaded = 1,
    Opened = 2,
    FailedLoad = 3,
    FailedShow = 4,
    RewardGranted = 5,
    Closed = 6
};

PP_ENUM(AdState, {AdState::Created, "Created"}, {AdState::Loaded, "Loaded"}, {AdState::Opened, "Opened"},
        {AdState::FailedLoad, "FailedLoad"}, {AdState::FailedShow, "FailedShow"},
        {AdState::RewardGranted, "RewardGranted"}, {AdState::Closed, "Closed"})

// The enumerator's name of an ad type or state ("Rv", "Loaded"); empty for a value outside the enumeration.
template <class E>
std::string adEnumName(E value) {
    for (const auto& [v, name] : engine::EnumNames<E>::names())
        if (v == value) return name;
    return "";
}
