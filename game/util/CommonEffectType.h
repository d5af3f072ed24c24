// The kinds of common effects; the hit effects are Bang up to Zap, in this order.
#pragma once

#include <cstdint>

#include "engine/scene/field_codec.h"

// Numbers the common effects with explicit values in a fixed 32-bit type, so adding an enumerator
// doesn't renumber the others.
enum class CommonEffectType : int32_t {
    Explosion = 0,
    Fire = 1,
    Sparks = 2,
    ConfettiBlast = 3,
    HeadShot = 4,
    ConfettiSpray = 5,
    PowerUpSpeed = 6,
    PowerUpStrength = 7,
    // The hit effects fill 8 to 17 without a gap; a new effect of another kind needs a value
    // outside that run to keep the range intact.
    Bang = 8,
    Blam = 9,
    Boom = 10,
    Crack = 11,
    Hit = 12,
    KaPow = 13,
    Poof = 14,
    Pow = 15,
    Smack = 16,
    Zap = 17,
    Splash = 18,
    CarSmoke = 19,
};

// Pairs each enumerator with its text name. The names are separate strings, so a new or renamed
// enumerator needs its entry changed here as well.
PP_ENUM(CommonEffectType, {CommonEffectType::Explosion, "Explosion"}, {CommonEffectType::Fire, "Fire"},
        {CommonEffectType::Sparks, "Sparks"}, {CommonEffectType::ConfettiBlast, "ConfettiBlast"},
        {CommonEffectType::HeadShot, "HeadShot"}, {CommonEffectType::ConfettiSpray, "ConfettiSpray"},
        {CommonEffectType::PowerUpSpeed, "PowerUpSpeed"},
        {CommonEffectType::PowerUpStrength, "PowerUpStrength"}, {CommonEffectType::Bang, "Bang"},
        {CommonEffectType::Blam, "Blam"}, {CommonEffectType::Boom, "Boom"},
        {CommonEffectType::Crack, "Crack"}, {CommonEffectType::Hit, "Hit"},
        {CommonEffectType::KaPow, "KaPow"}, {CommonEffectType::Poof, "Poof"}, {CommonEffectType::Pow, "Pow"},
        {CommonEffectType::Smack, "Smack"}, {CommonEffectType::Zap, "Zap"},
        {CommonEffectType::Splash, "Splash"}, {CommonEffectType::CarSmoke, "CarSmoke"})
