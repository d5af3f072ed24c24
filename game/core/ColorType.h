// The colour vocabulary of the puzzles. The values index the road-sorting registry's colour list.
#pragma once

#include "engine/scene/field_codec.h"

namespace Common {

enum class ColorType {
    Unknown = 0,
    Green = 1,
    Red = 2,
    Yellow = 3,
    Blue = 4,
    Orange = 5,
    Cyan = 6,
    Pink = 7,
    Purple = 8,
    Brown = 9,
    White = 10,
};

}  // namespace Common

PP_ENUM(Common::ColorType, {Common::ColorType::Unknown, "Unknown"}, {Common::ColorType::Green, "Green"},
        {Common::ColorType::Red, "Red"}, {Common::ColorType::Yellow, "Yellow"},
        {Common::ColorType::Blue, "Blue"}, {Common::ColorType::Orange, "Orange"},
        {Common::ColorType::Cyan, "Cyan"}, {Common::ColorType::Pink, "Pink"},
        {Common::ColorType::Purple, "Purple"}, {Common::ColorType::Brown, "Brown"},
        {Common::ColorType::White, "White"})
