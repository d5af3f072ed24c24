/*
 * Checks that a SafeArea component fits its child named "SafeArea" to the screen's safe area by
 * setting the child's anchors to fractions of the screen size. The tests set the Screen values
 * before or after the component is created; changes made later are picked up when the next frame
 * runs. The component also remembers the last area, orientation and resolution it used.
 */
#include "game/ui/SafeArea.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/input/screen.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

class SafeAreaTest : public ::testing::Test {
  protected:
    // The expected anchors are fractions of this size, so changing it changes the numbers in the
    // tests.
    SafeAreaTest() { engine::Screen::setSize(1000, 2000); }

    // A canvas with a SafeArea and, when asked, its "SafeArea" child with zero offsets.
    SafeArea& create(bool withChild = true) {
        engine::GameObject* root = engine::GameObject::createInactive("Screen");
        root->addComponent<engine::Canvas>();
        if (withChild) {
            engine::RectTransform& rect = engine::RectTransform::of(uitest::child(*root, "SafeArea"));
            rect.setAnchors({0, 0}, {1, 1});
            rect.setSizeDelta({0, 0});
        }
        // A sibling with anchors of its own, to show that the component leaves other children
        // alone.
        engine::RectTransform& other = engine::RectTransform::of(uitest::child(*root, "Other"));
        other.setAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
        SafeArea* area = root->addComponent<SafeArea>();
        root->setActive(true);
        return *area;
    }
    engine::RectTransform& childRect(SafeArea& area, const char* name) {
        return *area.transform().find(name)->gameObject().getComponent<engine::RectTransform>();
    }

    uitest::UiTestScene scene;
};

TEST_F(SafeAreaTest, TheSafeAreaChildIsAnchoredToTheDeviceSafeArea) {
    // Given as x, y, width and height: 100 / 2000 = 0.05 and (100 + 1800) / 2000 = 0.95. It is set
    // before the component is created, and no frame runs, so the fit happens on activation.
    engine::Screen::setSafeArea({0, 100, 1000, 1800});
    SafeArea& area = create();
    engine::RectTransform& rect = childRect(area, "SafeArea");
    EXPECT_FLOAT_EQ(rect.anchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(rect.anchorMax().y, 0.95f);
    EXPECT_FLOAT_EQ(rect.anchorMin().x, 0.f);
    EXPECT_FLOAT_EQ(rect.anchorMax().x, 1.f);
    EXPECT_FLOAT_EQ(rect.rect().height, 1800.f) << "zero offsets fill the safe area";
}

TEST_F(SafeAreaTest, AChangedSafeAreaIsFittedAgainOnTheNextFrame) {
    SafeArea& area = create();
    // 50 / 1000 = 0.05 on one side and (50 + 900) / 1000 = 0.95 on the other.
    engine::Screen::setSafeArea({50, 0, 900, 2000});
    scene.frames(1);
    engine::RectTransform& rect = childRect(area, "SafeArea");
    EXPECT_FLOAT_EQ(rect.anchorMin().x, 0.05f);
    EXPECT_FLOAT_EQ(rect.anchorMax().x, 0.95f);
    EXPECT_FLOAT_EQ(area.lastSafeArea.x, 50.f);
}

TEST_F(SafeAreaTest, WithoutASafeAreaChildTheLayoutStaysAsItWas) {
    SafeArea& area = create(false);
    engine::Screen::setSafeArea({50, 100, 900, 1800});
    // The frame gives the component a chance to react to the new area with no child to fit.
    scene.frames(1);
    EXPECT_FALSE(area.safeAreaTransform);
    EXPECT_FLOAT_EQ(childRect(area, "Other").anchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(childRect(area, "Other").anchorMax().y, 0.75f);
}

TEST_F(SafeAreaTest, OrientationChangesCountOnlyOnMobilePlatforms) {
    engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
    SafeArea& desktop = create();
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
    scene.frames(1);
    EXPECT_EQ(desktop.lastOrientation, engine::ScreenOrientation::Portrait)
        << "desktop: only the safe area counts";

    // The same component lives on while the platform changes, so the platform has to be asked
    // again later and not just at creation. The orientation skipped before is now taken over,
    // together with the new resolution.
    engine::Application::setPlatform(engine::RuntimePlatform::Android);
    engine::Screen::setSize(2000, 1000);
    scene.frames(1);
    EXPECT_EQ(desktop.lastOrientation, engine::ScreenOrientation::LandscapeLeft);
    EXPECT_FLOAT_EQ(desktop.lastResolution.x, 2000.f);
}

}  // namespace
