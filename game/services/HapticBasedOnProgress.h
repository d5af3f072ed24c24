// Continuous haptics that follow a level's progress: a snapshot of the remaining way (1 - progress of the
// ProgressProvider on the same object) that trails it by at most the tuning's backlog, catching up by the
// tuning's change delta per 60th of a second and jumping back when the progress goes back. It plays no
// vibration itself; a strong preset played by VibrationManager switches every active one in the level
// off, and is held back while a progress haptic has just played.
//
// It switches itself off when enabled on a low-end device, with no tuning preset selected (index 0) or
// with the `continuousVibration` feature flag off.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/handle.h"
#include "game/core/ProgressProvider.h"

class HapticBasedOnProgress : public engine::Behaviour {
    PP_TYPE(HapticBasedOnProgress, engine::Behaviour)
  public:
    // Game time of the last progress haptic.
    static inline float lastTimestamp = 0;
    float hapticLastProgressHitSnapshot = 0;
    engine::Handle<ProgressProvider> source;

    static void describe(engine::TypeBuilder<HapticBasedOnProgress>&) {}

  protected:
    void onEnable() override;
    void update() override;
};

// Adds a HapticBasedOnProgress to its object when it starts, unless there is one. Its `type` names the
// kind of movement and does not change the haptics.
class PredefinedHapticBasedOnProgress : public engine::Behaviour {
    PP_TYPE(PredefinedHapticBasedOnProgress, engine::Behaviour)
  public:
    enum class Type {
        TableSmoothing,
        Ironing,
        Vacuuming,
        Sprinkling,
        SprayWashing,
        ClothPulling,
        Cereal,
        Rolling,
        Pouring,
        PlacingClothingOnIroningBoard,
        Identity,
    };
    // Named hapticType because type() is the run-time type; the content field is "type".
    Type hapticType = Type::TableSmoothing;

    static void describe(engine::TypeBuilder<PredefinedHapticBasedOnProgress>& t);

    // Tunes nothing: every type shares the stored tuning presets.
    void assignParameters(HapticBasedOnProgress& haptic) { (void)haptic; }

  protected:
    void start() override;
};

PP_ENUM(PredefinedHapticBasedOnProgress::Type,
        {PredefinedHapticBasedOnProgress::Type::TableSmoothing, "TableSmoothing"},
        {PredefinedHapticBasedOnProgress::Type::Ironing, "Ironing"},
        {PredefinedHapticBasedOnProgress::Type::Vacuuming, "Vacuuming"},
        {PredefinedHapticBasedOnProgress::Type::Sprinkling, "Sprinkling"},
        {PredefinedHapticBasedOnProgress::Type::SprayWashing, "SprayWashing"},
        {PredefinedHapticBasedOnProgress::Type::ClothPulling, "ClothPulling"},
        {PredefinedHapticBasedOnProgress::Type::Cereal, "Cereal"},
        {PredefinedHapticBasedOnProgress::Type::Rolling, "Rolling"},
        {PredefinedHapticBasedOnProgress::Type::Pouring, "Pouring"},
        {PredefinedHapticBasedOnProgress::Type::PlacingClothingOnIroningBoard,
         "PlacingClothingOnIroningBoard"},
        {PredefinedHapticBasedOnProgress::Type::Identity, "Identity"})
