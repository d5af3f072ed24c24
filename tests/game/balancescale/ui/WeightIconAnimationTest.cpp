/*
 * Follows a row of icons through one full turn: the front icon jumps onto each following icon,
 * drops into the last place, and the list rotates by one. The fixture builds the row while its
 * canvas is inactive, and the tests then step time with frames and seconds from the base fixture,
 * so each expectation depends on the total time run before it. A second test covers a row with
 * nothing to climb.
 */
#include "game/balancescale/ui/WeightIconAnimation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/balancescale/ui/BalanceUiFixture.h"

namespace {

using balance_ui_test::BalanceUiFixture;
using BalanceScale::WeightIconAnimation;

// Three 50 x 40 icons in a row at x = 0, 100, 200.
class WeightIconAnimationTest : public BalanceUiFixture {
  protected:
    // The canvas is activated last, so the component finds its complete row when it is first
    // enabled. The animation reorders weightIcons but not icons, so at(0) means the same icon
    // throughout a test.
    WeightIconAnimation* makeRow() {
        auto* canvas = engine::GameObject::createInactive("Canvas");
        canvas->addComponent<engine::Canvas>();
        auto* row = canvas->addComponent<WeightIconAnimation>();
        for (int i = 0; i < 3; ++i) {
            auto* object = engine::GameObject::create("Icon " + std::to_string(i), &canvas->transform());
            engine::RectTransform& rect = engine::RectTransform::of(*object);
            rect.setSizeDelta({50, 40});
            rect.setAnchoredPosition({100.f * float(i), 0});
            icons.push_back(object->addComponent<engine::Image>());
            row->weightIcons.emplace_back(icons.back());
        }
        canvas->setActive(true);
        return row;
    }
    engine::Vector2 at(int icon) { return icons[size_t(icon)]->rectTransform().anchoredPosition(); }
    std::vector<engine::Image*> icons;
};

TEST_F(WeightIconAnimationTest, TheFirstIconClimbsOntoEachNextIconThenTheRowMovesOnByOne) {
    WeightIconAnimation* row = makeRow();
    frames(1);
    seconds(0.3f);  // the first jump (0.25 s): onto icon 1
    EXPECT_NEAR(at(0).x, 100, 0.5f);
    // 40 is the icon height: the climber stands on top of icon 1 instead of covering it.
    EXPECT_NEAR(at(0).y, 40, 0.5f);
    EXPECT_EQ(row->targetIndex, 2);
    seconds(0.35f);  // the second, 0.35 s after the first: onto icon 2
    EXPECT_NEAR(at(0).x, 200, 0.5f);
    EXPECT_NEAR(at(0).y, 40, 0.5f);
    EXPECT_EQ(row->originalAnchorPositions.size(), 3u);
    seconds(0.33f);  // past the last: into the last place while the others slide forward
    EXPECT_NEAR(at(0).x, 200, 0.5f);
    EXPECT_NEAR(at(0).y, 0, 0.5f);
    EXPECT_NEAR(at(2).x, 100, 0.5f);
    EXPECT_LT(at(1).x, 10);  // in the first place, just setting off on its own climb
    // The list has turned from 0, 1, 2 into 1, 2, 0, while the places on screen are still x = 0,
    // 100 and 200.
    EXPECT_EQ(row->weightIcons.front().get(), icons[1]) << "the next icon climbs next";
    EXPECT_EQ(row->weightIcons.back().get(), icons[0]);
}

TEST_F(WeightIconAnimationTest, ARowOfOneIconStaysStill) {
    auto* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();
    auto* object = engine::GameObject::create("Icon", &canvas->transform());
    auto* icon = object->addComponent<engine::Image>();
    auto* row = canvas->addComponent<WeightIconAnimation>();
    row->weightIcons.emplace_back(icon);
    // Longer than the whole turn of three icons above, which takes about one second.
    seconds(2);
    EXPECT_FLOAT_EQ(icon->rectTransform().anchoredPosition().x, 0);
}

}  // namespace
