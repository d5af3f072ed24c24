// Plain per-engine state for modules that need no phase work of their own: the stand-in services,
// haptics, the sound listener, localization, the render component lists, the canvas drawer, the UI
// layout queue.
//
//     struct HapticsState { std::vector<HapticCall> calls; ... };      // in the module's .cpp
//     HapticsState& state() { return engineState<HapticsState>(); }
//
// While an engine is current the state is that engine's (made on first use, destroyed with it, so a
// new engine starts from the state's defaults); outside any engine one stand-alone instance is used.
#pragma once

#include "engine/scene/engine.h"

namespace engine {

template <class State>
struct EngineStateHolder final : Subsystem {
    State value;
    explicit EngineStateHolder(Engine&) {}
};

template <class State>
State& engineState() {
    if (Engine* engine = Engine::tryCurrent()) return engine->subsystem<EngineStateHolder<State>>().value;
    static State outside;
    return outside;
}

}  // namespace engine
