// The shipped screens laid out on phone, tablet and desktop-window shapes, portrait and landscape: every
// button lies on the screen, no two buttons overlap (but for a full-screen backdrop behind a dialog), and a
// tap on a button's centre reaches that button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/content/resources.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/service_stand_ins.h"
#include "tests/support/test_names.h"

namespace {

// Runs every pairing of a screen path and a shape as its own case: the template is loaded,
// instantiated and run for two frames, and its buttons are measured as pixel boxes. The boxes feed
// the bounds and overlap checks, while the tap check asks the event system what lies at a button's
// centre. The screen size is global state, so it is set before the screen is instantiated and
// reset by the fixture afterwards.
struct ScreenShape {
    int width;
    int height;
};

// Width over height runs from 540/1170, about 0.46, through the square to 2400/1080, about 2.22.
// 540x960 and 1080x1920 share one ratio, so a layout that depends on absolute pixels can fail at
// one of them alone.
constexpr ScreenShape kShapes[] = {{540, 960}, {1080, 1920}, {540, 1170},  {720, 960},
                                   {800, 800}, {960, 540},   {1920, 1080}, {2400, 1080}};

// Nine paths times eight shapes give 72 cases. A path added here must load as a GameObject and
// show at least one button, or its cases fail.
constexpr const char* kScreens[] = {
    "templates/ui/level_complete",    "templates/roadsort/road_level_complete",
    "templates/ui/level_failed",      "templates/ui/level_hud",
    "templates/ui/settings_dialog",   "templates/ui/modal_text_dialog",
    "balancescale/ui/level_complete", "balancescale/ui/level_hud",
    "balancescale/ui/menu",
};

// A screen-space rectangle: x and y from the lower left corner, in screen pixels.
struct Box {
    float left, bottom, right, top;
    // Boxes must share more than half a pixel on both axes. With one box ending at x = 100, a
    // neighbour starting at 99.6 is let through, while one starting at 99 overlaps if the heights
    // meet too.
    bool overlaps(const Box& o) const {
        // Touching edges do not count: a tap lands inside one of them.
        return left < o.right - 0.5f && o.left < right - 0.5f && bottom < o.top - 0.5f &&
               o.bottom < top - 0.5f;
    }
    // Rounding may push an edge out by up to half a pixel: at width 540 a right edge at 540.4
    // passes and one at 541 fails.
    bool inside(float width, float height) const {
        return left >= -0.5f && bottom >= -0.5f && right <= width + 0.5f && top <= height + 0.5f;
    }
};

// Corners 0 and 2 are taken as diagonal opposites, and min and max put them in order, so a
// mirrored rectangle still gives left <= right. The result is in pixels only while the canvas's
// world units are screen pixels.
Box boxOf(engine::GameObject& object) {
    const auto c = engine::RectTransform::of(object).worldCorners();
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
            std::max(c[0].y, c[2].y)};
}

// The casts cut towards zero, so an edge at -0.7 fails the bounds check yet prints as 0.
std::string describe(const engine::GameObject& object, const Box& b) {
    return object.name() + " [" + std::to_string(int(b.left)) + ", " + std::to_string(int(b.bottom)) +
           " .. " + std::to_string(int(b.right)) + ", " + std::to_string(int(b.top)) + "]";
}

// The walk starts at the object itself, so an object counts as under itself; the tap check relies
// on this when the button's own graphic is hit.
bool isUnder(const engine::GameObject& object, const engine::GameObject& ancestor) {
    for (const engine::GameObject* g = &object; g; g = g->parentObject())
        if (g == &ancestor) return true;
    return false;
}

class ScreenLayoutTest : public ::testing::TestWithParam<std::tuple<const char*, ScreenShape>> {
  protected:
    ScreenLayoutTest() { testsupport::resetServiceStandIns(); }
    // This body runs before the members are destroyed, so the engine still exists while the
    // resources are unloaded.
    ~ScreenLayoutTest() override {
        engine::Resources::unloadAll();
        engine::Screen::reset();
    }

    engine::LogCapture log;
    engine::Engine engine;
};

TEST_P(ScreenLayoutTest, ButtonsLieOnTheScreenUncovered) {
    const auto [path, shape] = GetParam();
    // The size has to be in place before the screen is instantiated and laid out, or the boxes
    // would belong to another shape.
    engine::Screen::setSize(shape.width, shape.height);
    auto* templ = engine::Resources::load<engine::GameObject>(path, engine::LoadMode::Required);
    ASSERT_NE(templ, nullptr);
    engine::GameObject* screen = engine::instantiate(*templ);
    ASSERT_NE(screen, nullptr);
    engine.runFrames(2, 1.f / 60.f);  // started, its texts localized and laid out

    std::vector<engine::GameObject*> buttons;
    for (engine::Button* b : screen->getComponentsInChildren<engine::Button>(false))
        buttons.push_back(&b->gameObject());
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(buttons.empty()) << path << " shows no button";
    const std::string where =
        std::string(path) + " at " + std::to_string(shape.width) + "x" + std::to_string(shape.height) + ": ";
    const Box wholeScreen{0, 0, float(shape.width), float(shape.height)};
    auto isBackdrop = [&](const Box& b) {
        // A full-screen button behind a dialog (tap outside to close) lies under everything by design.
        return !(b.left > 0.5f || b.bottom > 0.5f || b.right < wholeScreen.right - 0.5f ||
                 b.top < wholeScreen.top - 0.5f);
    };
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Box box = boxOf(*buttons[i]);
        EXPECT_TRUE(box.inside(float(shape.width), float(shape.height)))
            << where << describe(*buttons[i], box) << " leaves the screen";
        if (isBackdrop(box)) continue;
        // Starting at i + 1 compares each pair once. A button nested in another overlaps it by
        // nature, and either of the two may come first in the list, so both directions are exempt.
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const Box other = boxOf(*buttons[j]);
            if (isBackdrop(other) || isUnder(*buttons[j], *buttons[i]) || isUnder(*buttons[i], *buttons[j]))
                continue;
            EXPECT_FALSE(box.overlaps(other))
                << where << describe(*buttons[i], box) << " overlaps " << describe(*buttons[j], other);
        }
        // What a finger on the button's centre touches first.
        const engine::Vector2 centre{(box.left + box.right) * 0.5f, (box.bottom + box.top) * 0.5f};
        const auto hits = engine::EventSystem::current().raycastAll(centre);
        // This must end the case, because front() on an empty list is undefined.
        ASSERT_FALSE(hits.empty()) << where << describe(*buttons[i], box) << " takes no tap";
        // The first hit may be a child of the button, such as its label, and still counts as the
        // button.
        EXPECT_TRUE(hits.front().gameObject && isUnder(*hits.front().gameObject, *buttons[i]))
            << where << "a tap on the centre of " << describe(*buttons[i], box) << " reaches "
            << (hits.front().gameObject ? hits.front().gameObject->name() : std::string("nothing"));
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedScreens, ScreenLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             // The name joins path and size, as in a suffix of 540x960, because
                             // test names within a suite must be unique and a failure should tell
                             // which shape broke.
                             const ScreenShape shape = std::get<1>(info.param);
                             return testsupport::testNameOf(std::get<0>(info.param)) + "_" +
                                    std::to_string(shape.width) + "x" + std::to_string(shape.height);
                         });

}  // namespace
