/*
 * Checks how a colour type becomes a colour and how that colour reaches an object's renderers. A
 * lookup prefers a tint, then the registry's list, and otherwise logs an error and gives a
 * fallback colour. Colouring an object goes to its colour-aware parts if it has some, and to its
 * first active renderer if not. Tints outlive a single test, so the fixture clears them when it
 * ends.
 */
#include "game/core/ColorTypeHelper.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/ColorTypeAware.h"
#include "game/core/ColorTypeRegistry.h"

namespace {

using Common::ColorType;
using Common::ColorTypeHelper;
using engine::Color;

// A colour registry whose colour k is (k / 10, 1 - k / 10, 0.5).
class ColorTypeHelperTest : public ::testing::Test {
  protected:
    ColorTypeHelperTest() {
        registry = engine::GameObject::create("RoadSortPrefRefs")->addComponent<ColorTypeRegistry>();
        // Fills indices 0 to 10, one per colour type value, as the list is indexed by the type's
        // number.
        for (int k = 0; k <= 10; ++k)
            registry->colors.push_back(colorAt(k));
    }
    // Tints are set through static calls and do not belong to the registry, so one left behind
    // would change the colours seen by later tests.
    ~ColorTypeHelperTest() override { ColorTypeHelper::resetTints(); }
    // Gives each index its own colour, so a lookup that is off by one fails: 2 is (0.2, 0.8, 0.5)
    // and 3 is (0.3, 0.7, 0.5).
    static Color colorAt(int k) { return {k / 10.0f, 1 - k / 10.0f, 0.5f, 1}; }

    // The material's name tells later whether the renderer was coloured: an untouched one still
    // has "Shared", a coloured one has "Shared (Instance)".
    engine::MeshRenderer* addRenderer(engine::GameObject* o) {
        auto* r = o->addComponent<engine::MeshRenderer>();
        r->setSharedMaterial(engine::Material::create("Standard", "Shared"));
        return r;
    }

    engine::LogCapture log;
    engine::Engine engine;
    ColorTypeRegistry* registry = nullptr;
};

TEST_F(ColorTypeHelperTest, EveryColourTypeReadsItsRegistryEntry) {
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(ColorTypeHelper::getColor(static_cast<ColorType>(k)), colorAt(k)) << k;
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
}

TEST_F(ColorTypeHelperTest, TintsWinUntilReset) {
    // White differs from each registry colour, whose blue is 0.5, so the tint cannot be mistaken
    // for the entry it covers.
    ColorTypeHelper::setTint(ColorType::Red, Color::white());
    EXPECT_EQ(ColorTypeHelper::getColor(ColorType::Red), Color::white());
    EXPECT_EQ(ColorTypeHelper::getColor(ColorType::Blue), colorAt(4));
    ColorTypeHelper::resetTints();
    EXPECT_EQ(ColorTypeHelper::getColor(ColorType::Red), colorAt(2));
}

TEST_F(ColorTypeHelperTest, ATypeBeyondTheListIsLoggedAndGivesTheFallback) {
    // Leaves indices 0 to 4, which puts the limit between Blue (4), still valid, and Orange (5),
    // the first one missing.
    registry->colors.resize(5);
    EXPECT_EQ(ColorTypeHelper::getColor(ColorType::Orange), ColorTypeHelper::kFallbackColor);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "has no colour 5"));
    EXPECT_EQ(ColorTypeHelper::getColor(ColorType::Blue), colorAt(4));
    // A negative value is caught as well, rather than being used as an index.
    EXPECT_EQ(ColorTypeHelper::getColor(static_cast<ColorType>(-1)), ColorTypeHelper::kFallbackColor);
}

TEST_F(ColorTypeHelperTest, AMissingRegistryIsLoggedAndGivesTheFallback) {
    engine::destroy(&registry->gameObject());
    // Destruction takes effect when the engine steps, so a frame has to pass before the lookup.
    // The registry pointer must not be used from here on.
    engine.step(0.02f);
    EXPECT_EQ(ColorTypeHelper::getColor(ColorType::Green), ColorTypeHelper::kFallbackColor);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "registry is not there"));
}

TEST_F(ColorTypeHelperTest, DefaultPaletteHasTheTenRealColours) {
    const auto palette = ColorTypeHelper::getDefaultColorTypePalette();
    ASSERT_EQ(palette.size(), 10u);
    EXPECT_EQ(palette.front(), ColorType::Green);
    EXPECT_EQ(palette.back(), ColorType::White);
    EXPECT_EQ(std::count(palette.begin(), palette.end(), ColorType::Unknown), 0);
}

TEST_F(ColorTypeHelperTest, SetColorColoursTheColourAwareParts) {
    engine::GameObject* car = engine::GameObject::create("car");
    auto* bodyRenderer = addRenderer(engine::GameObject::create("body", &car->transform()));
    auto* roofRenderer = addRenderer(engine::GameObject::create("roof", &car->transform()));
    // Sits on the car itself and has no ColorTypeAware, so it would be coloured only if the helper
    // fell back to plain renderers.
    auto* plainRenderer = addRenderer(car);
    auto* body = bodyRenderer->gameObject().addComponent<Common::ColorTypeAware>();
    body->renderer = bodyRenderer;
    auto* roof = roofRenderer->gameObject().addComponent<Common::ColorTypeAware>();
    roof->renderer = roofRenderer;
    roof->colorOffset = 0.25f;

    ColorTypeHelper::setColor(*car, ColorType::Yellow);

    EXPECT_EQ(bodyRenderer->material()->color(), colorAt(3)) << "an offset of 0 gives exactly the colour";
    // The offset is added to red, green and blue but not to alpha: (0.3, 0.7, 0.5, 1) becomes
    // (0.55, 0.95, 0.75, 1).
    const Color shifted = colorAt(3) + Color{0.25f, 0.25f, 0.25f, 0};
    EXPECT_EQ(roofRenderer->material()->color(), shifted);
    EXPECT_EQ(plainRenderer->sharedMaterial()->name(), "Shared") << "the plain renderer is left alone";
    EXPECT_EQ(bodyRenderer->sharedMaterial()->name(), "Shared (Instance)") << "its own material instance";
}

TEST_F(ColorTypeHelperTest, SetColorWithoutColourAwarePartsColoursTheFirstRenderer) {
    engine::GameObject* pedestrian = engine::GameObject::create("pedestrian");
    // The hidden child is created first, so a search that ignored the active state would pick its
    // renderer instead of the shown one.
    engine::GameObject* hidden = engine::GameObject::create("hidden", &pedestrian->transform());
    auto* hiddenRenderer = addRenderer(hidden);
    hidden->setActive(false);
    auto* shown = addRenderer(engine::GameObject::create("shown", &pedestrian->transform()));
    auto* second = addRenderer(engine::GameObject::create("second", &pedestrian->transform()));

    ColorTypeHelper::setColor(*pedestrian, ColorType::Pink);

    EXPECT_EQ(shown->material()->color(), colorAt(7));
    // Both neighbours keep the shared material: the one before is inactive, and the search stops
    // before the one after.
    EXPECT_EQ(hiddenRenderer->sharedMaterial()->name(), "Shared");
    EXPECT_EQ(second->sharedMaterial()->name(), "Shared");
}

TEST_F(ColorTypeHelperTest, SetColorWithNothingToColourIsLogged) {
    engine::GameObject* empty = engine::GameObject::create("empty");
    // With neither a colour-aware part nor a renderer the call still returns normally, and the
    // error in the log is the only sign.
    ColorTypeHelper::setColor(*empty, ColorType::Red);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "no renderer"));
}

}  // namespace
