// Checks that module state belongs to an engine: an engine made after another one ends starts clean,
// and a nested engine neither sees nor disturbs the state of the one it is nested in.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/engine.h"

namespace testsupport {

// One module's state: `dirty` leaves a mark in the current engine, `clean` says whether the current
// engine shows none.
struct EngineStateCase {
    const char* name;
    std::function<void()> dirty;
    std::function<bool()> clean;
};

inline void expectStatePerEngine(const std::vector<EngineStateCase>& cases) {
    for (const EngineStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            engine::Engine first;
            ASSERT_TRUE(c.clean()) << "a fresh engine starts clean";
            c.dirty();
            ASSERT_FALSE(c.clean()) << "the mark shows in the engine that made it";
        }
        {
            engine::Engine second;
            EXPECT_TRUE(c.clean()) << "an engine after another starts clean";
        }
        engine::Engine outer;
        c.dirty();
        {
            engine::Engine inner;
            EXPECT_TRUE(c.clean()) << "the inner engine does not see the outer one's state";
            c.dirty();
        }
        EXPECT_FALSE(c.clean()) << "the outer engine's state is still there";
    }
}

}  // namespace testsupport
