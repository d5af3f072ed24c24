// The enumerations of the hexagon family's data records, with the numbers stored records hold.
#pragma once

#include "engine/scene/field_codec.h"

namespace Hexa {

// Data holds these numbers, so an existing one must keep its meaning and a new state needs an
// unused number. Dead is negative, so a state cannot index an array directly.
enum class EnumStateOfBottomCell {
    Dead = -1,
    Open = 0,
    RV = 1,
    Cost = 2,
    Wood = 3,
    Ice = 4,
    Hole = 5,
    Grass = 6,
    Camera = 7,
    LockHighRise = 8,
    FridgeCan = 9,
    BirdHouse = 10,
};

// Powers of two, so one value can hold a set of colours.
enum class EnumHexaColorType {
    // The empty set. Red with Blue is 1 + 4 = 5, a value that has no enumerator and no name in the
    // table below.
    None = 0,
    Red = 1,
    Green = 2,
    Blue = 4,
    Yellow = 8,
    Purple = 16,
    Aqua = 32,
    White = 64,
    // The next colour would be 256, as a number between the powers would read as a mix of existing
    // colours.
    Black = 128,
};

// Goal kinds are plain consecutive numbers, not bits, and do not line up with the other
// enumerations. Colour 4 is Blue but goal 4 is Red, and Ice is 4 as a cell state but 2 as a goal,
// so convert by name and never by casting.
enum class EnumMapTypeOfGoal {
    None = 0,
    AnyColor = 1,
    Ice = 2,
    Wood = 3,
    Red = 4,
    Green = 5,
    Blue = 6,
    Yellow = 7,
    Purple = 8,
    Aqua = 9,
    White = 10,
    Black = 11,
    Hole = 12,
};

// Classic is 0, so a zero-initialised mode is Classic.
enum class EnumModeGameplayOfMap { Classic = 0, BoardClear = 1 };

// A zero-initialised difficulty is Easy.
enum class EnumConfigDiffTypeOfMap { Easy = 0, Medium = 1, Hard = 2 };

}  // namespace Hexa

// These tables pair each enumerator with its text name, so a value added to an enumeration above
// needs its pair here as well. They stand outside the namespace, hence the qualified names.
PP_ENUM(Hexa::EnumStateOfBottomCell, {Hexa::EnumStateOfBottomCell::Dead, "Dead"},
        {Hexa::EnumStateOfBottomCell::Open, "Open"}, {Hexa::EnumStateOfBottomCell::RV, "RV"},
        {Hexa::EnumStateOfBottomCell::Cost, "Cost"}, {Hexa::EnumStateOfBottomCell::Wood, "Wood"},
        {Hexa::EnumStateOfBottomCell::Ice, "Ice"}, {Hexa::EnumStateOfBottomCell::Hole, "Hole"},
        {Hexa::EnumStateOfBottomCell::Grass, "Grass"}, {Hexa::EnumStateOfBottomCell::Camera, "Camera"},
        {Hexa::EnumStateOfBottomCell::LockHighRise, "LockHighRise"},
        {Hexa::EnumStateOfBottomCell::FridgeCan, "FridgeCan"},
        {Hexa::EnumStateOfBottomCell::BirdHouse, "BirdHouse"})
PP_ENUM(Hexa::EnumHexaColorType, {Hexa::EnumHexaColorType::None, "None"},
        {Hexa::EnumHexaColorType::Red, "Red"}, {Hexa::EnumHexaColorType::Green, "Green"},
        {Hexa::EnumHexaColorType::Blue, "Blue"}, {Hexa::EnumHexaColorType::Yellow, "Yellow"},
        {Hexa::EnumHexaColorType::Purple, "Purple"}, {Hexa::EnumHexaColorType::Aqua, "Aqua"},
        {Hexa::EnumHexaColorType::White, "White"}, {Hexa::EnumHexaColorType::Black, "Black"})
PP_ENUM(Hexa::EnumMapTypeOfGoal, {Hexa::EnumMapTypeOfGoal::None, "None"},
        {Hexa::EnumMapTypeOfGoal::AnyColor, "AnyColor"}, {Hexa::EnumMapTypeOfGoal::Ice, "Ice"},
        {Hexa::EnumMapTypeOfGoal::Wood, "Wood"}, {Hexa::EnumMapTypeOfGoal::Red, "Red"},
        {Hexa::EnumMapTypeOfGoal::Green, "Green"}, {Hexa::EnumMapTypeOfGoal::Blue, "Blue"},
        {Hexa::EnumMapTypeOfGoal::Yellow, "Yellow"}, {Hexa::EnumMapTypeOfGoal::Purple, "Purple"},
        {Hexa::EnumMapTypeOfGoal::Aqua, "Aqua"}, {Hexa::EnumMapTypeOfGoal::White, "White"},
        {Hexa::EnumMapTypeOfGoal::Black, "Black"}, {Hexa::EnumMapTypeOfGoal::Hole, "Hole"})
PP_ENUM(Hexa::EnumModeGameplayOfMap, {Hexa::EnumModeGameplayOfMap::Classic, "Classic"},
        {Hexa::EnumModeGameplayOfMap::BoardClear, "BoardClear"})
PP_ENUM(Hexa::EnumConfigDiffTypeOfMap, {Hexa::EnumConfigDiffTypeOfMap::Easy, "Easy"},
        {Hexa::EnumConfigDiffTypeOfMap::Medium, "Medium"}, {Hexa::EnumConfigDiffTypeOfMap::Hard, "Hard"})
