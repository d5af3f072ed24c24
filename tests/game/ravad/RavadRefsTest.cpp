/*
 * Checks that the most recently woken registry becomes the shared instance.
 */
#include "game/ravad/RavadRefs.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

TEST(RavadRefsTest, TheRegistryThatWokeLastIsTheInstanceUntilItIsDestroyed) {
    engine::Engine engine;
    auto* first = engine::GameObject::create("Refs")->addComponent<RavadRefs>();
    EXPECT_EQ(RavadRefs::getInstance(), first);
    auto* second = engine::GameObject::create("Refs2")->addComponent<RavadRefs>();
    EXPECT_EQ(RavadRefs::getInstance(), second);
    engine::destroyImmediate(&second->gameObject());
    // The first registry is still alive, but destroying the second does not bring it back as the
    // instance; callers get null.
    EXPECT_EQ(RavadRefs::getInstance(), nullptr);
}

}  // namespace
