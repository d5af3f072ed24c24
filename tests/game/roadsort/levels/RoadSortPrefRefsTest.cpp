/*
 * Checks that the road-sort registry component becomes the shared instance once it is added to an
 * object, that it can be found by the type name content uses, and that the common colour lookup
 * reads its palette.
 */
#include "game/roadsort/levels/RoadSortPrefRefs.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/ColorTypeHelper.h"

namespace {

TEST(RoadSortPrefRefsTest, IsAFamilyRegistryReachableOnceAwakeAndNamedInContent) {
    engine::LogCapture log;
    engine::Engine engine;
    // A fresh engine starts with no registry, so the instance seen next must be the one added
    // here.
    EXPECT_EQ(RoadSort::RoadSortPrefRefs::Instance(), nullptr);
    auto* registry =
        engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    EXPECT_EQ(RoadSort::RoadSortPrefRefs::Instance(), registry);
    EXPECT_NE(dynamic_cast<PrefRefs*>(registry), nullptr);
    const engine::TypeInfo* type = engine::TypeRegistry::instance().find("RoadSort.RoadSortPrefRefs");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->findField("colors"), nullptr);
}

TEST(RoadSortPrefRefsTest, ItsColorsAreTheColourTypeColours) {
    engine::LogCapture log;
    engine::Engine engine;
    auto* registry =
        engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    // Green is expected at index 1, so white at index 0 exposes a lookup that ignores the type.
    // The components 0.25, 0.5 and 0.75 are exact in binary, which lets the colours be compared
    // for equality.
    registry->colors = {engine::Color::white(), engine::Color{0.25f, 0.5f, 0.75f, 1}};
    EXPECT_EQ(Common::ColorTypeHelper::getColor(Common::ColorType::Green), registry->colors[1]);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "registry"));
}

}  // namespace
