/*
 * Checks that three registry components publish themselves as global instances when their object
 * wakes, not when they are added. It also looks up two of them by name in the type registry.
 */
#include "game/core/PrefabRefs.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/ColorTypeRegistry.h"
#include "game/core/CommonPrefRefs.h"

namespace {

TEST(PrefabRefsTest, RegistriesAreReachableOnceAwake) {
    engine::LogCapture log;
    engine::Engine engine;
    EXPECT_EQ(PrefabRefs::Instance(), nullptr);
    EXPECT_EQ(Common::CommonPrefRefs::Instance(), nullptr);
    EXPECT_EQ(ColorTypeRegistry::Instance(), nullptr);

    // On an inactive object the components can be added without waking, which leaves a moment to
    // see that the instance is still null.
    engine::GameObject* holder = engine::GameObject::createInactive("Registries");
    auto* prefabs = holder->addComponent<PrefabRefs>();
    auto* common = holder->addComponent<Common::CommonPrefRefs>();
    auto* colors = holder->addComponent<ColorTypeRegistry>();
    EXPECT_EQ(PrefabRefs::Instance(), nullptr) << "set when it wakes";
    holder->setActive(true);

    EXPECT_EQ(PrefabRefs::Instance(), prefabs);
    EXPECT_EQ(Common::CommonPrefRefs::Instance(), common);
    EXPECT_EQ(ColorTypeRegistry::Instance(), colors);
    // The registered name uses a dot where the C++ name has a scope operator.
    EXPECT_NE(engine::TypeRegistry::instance().find("Common.CommonPrefRefs"), nullptr);
    EXPECT_NE(engine::TypeRegistry::instance().find("PrefabRefs")->findField("gameTransition"), nullptr);
}

}  // namespace
