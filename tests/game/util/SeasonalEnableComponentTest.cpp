/*
 * Checks that a seasonal switch enables its main and additional components when the date lies in
 * its season and leaves them off otherwise. The date comes from an overridden global clock, which
 * is set before the object is activated and reset after each test.
 */
#include "game/util/SeasonalEnableComponent.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

using namespace std::chrono;

// Has no behaviour of its own; the tests only look at its enabled flag.
class Decoration : public engine::Behaviour {
    PP_TYPE_INLINE(Decoration, engine::Behaviour)
};

class SeasonalEnableComponentTest : public ::testing::Test {
  protected:
    // The override is shared by the whole process, so without the reset the next test would run on
    // this one's date.
    ~SeasonalEnableComponentTest() override { engine::Clock::resetOverride(); }

    // A seasonal switch for two disabled decorations, enabled on an active object at `now`.
    std::pair<Decoration*, Decoration*> enableAt(engine::Clock::TimePoint now, SeasonalUtils::Season season) {
        // Has to come before the activation below, because the switch compares the date with its
        // season when it is enabled.
        engine::Clock::setOverride(now);
        engine::GameObject* object = engine::GameObject::createInactive("seasonal");
        auto* first = object->addComponent<Decoration>();
        auto* second = object->addComponent<Decoration>();
        first->setEnabled(false);
        second->setEnabled(false);
        auto* seasonal = object->addComponent<SeasonalEnableComponent>();
        seasonal->season = season;
        seasonal->component = first;
        seasonal->additionalComponents = {second};
        object->setActive(true);
        return {first, second};
    }

    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(SeasonalEnableComponentTest, EnablesItsComponentsOnlyInSeason) {
    auto [inFirst, inSecond] = enableAt(sys_days(year(2022) / 10 / 25), SeasonalUtils::Season::Halloween);
    EXPECT_TRUE(inFirst->enabled());
    EXPECT_TRUE(inSecond->enabled());

    // Each call builds a new object, so the components enabled by the first call can't affect this
    // result.
    auto [outFirst, outSecond] = enableAt(sys_days(year(2022) / 12 / 25), SeasonalUtils::Season::Halloween);
    EXPECT_FALSE(outFirst->enabled());
    EXPECT_FALSE(outSecond->enabled());

    // The regular season has no dates to miss: the same day that is outside Halloween enables both
    // components.
    auto [regular, regularSecond] = enableAt(sys_days(year(2022) / 12 / 25), SeasonalUtils::Season::Regular);
    EXPECT_TRUE(regular->enabled());
    EXPECT_TRUE(regularSecond->enabled());
}

}  // namespace
