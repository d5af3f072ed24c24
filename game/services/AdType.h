// The kinds of ad the game knows.
#pragma once

#include "engine/scene/field_codec.h"

enum class AdType { Banner = 0, Interstitial = 1, Rv = 2 };

PP_ENUM(AdType, {AdType::Banner, "Banner"}, {AdType::Interstitial, "Interstitial"}, {AdType::Rv, "Rv"})
