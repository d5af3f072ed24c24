// Enumerations and global settings of the tween library, with the value names content uses for them.
#pragma once

#include <cstdint>

#include "engine/scene/field_codec.h"
#include "engine/tween/ease.h"

namespace engine {

// What happens when a tween with more than one cycle reaches the end of a cycle.
enum class LoopType : uint8_t {
    Restart,      // starts the next cycle from the start value
    Yoyo,         // plays the next cycle backwards (the ease mirrored in time)
    Incremental,  // starts the next cycle where the last ended: each cycle adds the change once more
};

// The frame phase that advances a tween (see engine.h). Manual tweens move only in Tweens::manualUpdate.
enum class UpdateType : uint8_t { Normal, Late, Fixed, Manual };

// How rotate tweens given Euler angles turn.
enum class RotateMode : uint8_t {
    // Per axis the shortest way to the end angles (never more than half a turn per axis, so never beyond
    // 360 degrees). Relative rotations turn by exactly the given offset. The library default.
    Fast,
    // Per axis from the start angles (in 0..360) to the end angles as given: 2160 about z is six turns.
    FastBeyond360,
    // The angles are an offset turned about the world (parent, for local rotations) axes, added to
    // whatever else turns the object.
    WorldAxisAdd,
    // The angles are an offset turned about the object's own axes, added to whatever else turns it.
    LocalAxisAdd,
    // Another name for Fast: the shortest way round.
    ShortestWay = Fast,
};

enum class TweenLogBehaviour : uint8_t {
    Verbose,     // info lines (settings ignored, handles already gone), warnings and errors
    Default,     // warnings and errors
    ErrorsOnly,  // errors only
};

// Level of the line logged when safe mode ends a tween because its target is gone or its setter threw.
enum class SafeModeLogBehaviour : uint8_t { None, Info, Warning, Error };

// Global settings; Tweens::init applies them and Tweens::settings() changes them later.
struct TweenSettings {
    // Keep a killed tween's buffers (callbacks, sequence entries, waypoints) for the next tween in its
    // slot. Handles are generation-checked either way, so a stale handle never reaches a new tween.
    bool recycleTweens = false;
    // A tween whose target was set with setTarget ends silently once the target is destroyed (targets
    // given to a builder are checked whatever this says), and a getter or setter that throws ends its
    // tween instead of being called again every frame.
    bool useSafeMode = true;
    TweenLogBehaviour logBehaviour = TweenLogBehaviour::Default;
    SafeModeLogBehaviour safeModeLogBehaviour = SafeModeLogBehaviour::Warning;
    // Logs an info line when a tween is created, completes and is killed.
    bool debugMode = false;
    // Defaults taken by every new tween.
    bool defaultAutoPlay = true;
    bool defaultAutoKill = true;
    LoopType defaultLoopType = LoopType::Restart;
    UpdateType defaultUpdateType = UpdateType::Normal;
    bool defaultIndependentOfTimeScale = false;
    // Slots made ready up front (the pool grows beyond it on demand).
    int capacity = 256;
};

}  // namespace engine

PP_ENUM(engine::Ease, {engine::Ease::Unset, "Unset"}, {engine::Ease::Linear, "Linear"},
        {engine::Ease::InSine, "InSine"}, {engine::Ease::OutSine, "OutSine"},
        {engine::Ease::InOutSine, "InOutSine"}, {engine::Ease::InQuad, "InQuad"},
        {engine::Ease::OutQuad, "OutQuad"}, {engine::Ease::InOutQuad, "InOutQuad"},
        {engine::Ease::InCubic, "InCubic"}, {engine::Ease::OutCubic, "OutCubic"},
        {engine::Ease::InOutCubic, "InOutCubic"}, {engine::Ease::InQuart, "InQuart"},
        {engine::Ease::OutQuart, "OutQuart"}, {engine::Ease::InOutQuart, "InOutQuart"},
        {engine::Ease::InQuint, "InQuint"}, {engine::Ease::OutQuint, "OutQuint"},
        {engine::Ease::InOutQuint, "InOutQuint"}, {engine::Ease::InExpo, "InExpo"},
        {engine::Ease::OutExpo, "OutExpo"}, {engine::Ease::InOutExpo, "InOutExpo"},
        {engine::Ease::InCirc, "InCirc"}, {engine::Ease::OutCirc, "OutCirc"},
        {engine::Ease::InOutCirc, "InOutCirc"}, {engine::Ease::InElastic, "InElastic"},
        {engine::Ease::OutElastic, "OutElastic"}, {engine::Ease::InOutElastic, "InOutElastic"},
        {engine::Ease::InBack, "InBack"}, {engine::Ease::OutBack, "OutBack"},
        {engine::Ease::InOutBack, "InOutBack"}, {engine::Ease::InBounce, "InBounce"},
        {engine::Ease::OutBounce, "OutBounce"}, {engine::Ease::InOutBounce, "InOutBounce"},
        {engine::Ease::Flash, "Flash"}, {engine::Ease::InFlash, "InFlash"},
        {engine::Ease::OutFlash, "OutFlash"}, {engine::Ease::InOutFlash, "InOutFlash"})
PP_ENUM(engine::LoopType, {engine::LoopType::Restart, "Restart"}, {engine::LoopType::Yoyo, "Yoyo"},
        {engine::LoopType::Incremental, "Incremental"})
PP_ENUM(engine::UpdateType, {engine::UpdateType::Normal, "Normal"}, {engine::UpdateType::Late, "Late"},
        {engine::UpdateType::Fixed, "Fixed"}, {engine::UpdateType::Manual, "Manual"})
PP_ENUM(engine::RotateMode, {engine::RotateMode::Fast, "Fast"},
        {engine::RotateMode::FastBeyond360, "FastBeyond360"},
        {engine::RotateMode::WorldAxisAdd, "WorldAxisAdd"},
        {engine::RotateMode::LocalAxisAdd, "LocalAxisAdd"})
