// The booster widgets the road-sorting level shows over a board: taken from the family registry, placed at
// the board centre, dropped onto it and gone once the strike is over.
#include "game/roadsort/levels/BoosterWidget.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/content/resources.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/util/TransformUtils.h"
#include "tests/support/service_stand_ins.h"

namespace {

class BoosterWidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::resetServiceStandIns();
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
        engine::Resources::registerTemplateFactory("tests/brush_widget", [](engine::GameObject& root) {
            root.addComponent<RoadSort::BrushWidget>();
        });
        engine::Resources::registerTemplateFactory("tests/hammer_widget", [](engine::GameObject& root) {
            root.addComponent<RoadSort::HammerWidget>();
        });
        level = engine::GameObject::create("Level")->addComponent<RoadSort::RoadSortLevel>();
    }
    template <class T>
    std::vector<T*> widgets() {
        std::vector<T*> found;
        TransformUtils::findAll<T>(&level->transform(), found, true);
        return found;
    }
    void frames(int n) { engine.runFrames(n, 1.0f / 60.0f); }

    engine::Engine engine;
    RoadSort::RoadSortPrefRefs* refs = nullptr;
    RoadSort::RoadSortLevel* level = nullptr;
};

TEST_F(BoosterWidgetTest, TheWidgetFallsOntoTheBoardCentreAndLeavesAfterItsStrike) {
    refs->brushWidget = engine::AssetRef<engine::GameObject>("tests/brush_widget");
    refs->hammerWidget = engine::AssetRef<engine::GameObject>("tests/hammer_widget");
    const engine::Vector3 centre{2, 0, 3};
    level->playBoosterWidget(RoadSort::BoardBoosterWidget::Hammer, centre);
    ASSERT_EQ(widgets<RoadSort::HammerWidget>().size(), 1u);
    EXPECT_TRUE(widgets<RoadSort::BrushWidget>().empty());
    const engine::Transform& widget = widgets<RoadSort::HammerWidget>()[0]->transform();
    EXPECT_GT(widget.position().y, centre.y) << "it starts above the board";
    frames(50);
    ASSERT_EQ(widgets<RoadSort::HammerWidget>().size(), 1u);
    const engine::Vector3 late = widgets<RoadSort::HammerWidget>()[0]->transform().position();
    EXPECT_NEAR(late.x, centre.x, 1e-5f);
    EXPECT_NEAR(late.z, centre.z, 1e-5f);
    EXPECT_NEAR(late.y, centre.y, 0.05f) << "nearly down at 0.83 s";
    frames(10);
    EXPECT_TRUE(widgets<RoadSort::HammerWidget>().empty()) << "gone within the booster's second";
}

TEST_F(BoosterWidgetTest, WithoutATemplateNothingIsShown) {
    level->playBoosterWidget(RoadSort::BoardBoosterWidget::Brush, {});
    EXPECT_TRUE(widgets<RoadSort::BrushWidget>().empty());
}

}  // namespace
