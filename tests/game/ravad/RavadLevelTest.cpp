/*
 * Checks that refreshing a level's guide points fills its list and replaces the handles of a HUD
 * that is a direct child of a scene root, while leaving a deeper HUD alone. Two HUDs at different
 * depths each carry a leftover handle whose survival shows whether that HUD was refreshed.
 */
#include "game/ravad/RavadLevel.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/ui/canvas.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/ui/LevelUI.h"

namespace {

// A HUD holding one stale handle, placed `depth` objects below a scene root (0: the root itself).
LevelUI* hudAt(int depth, engine::Handle<GuidePointSprite>& stale) {
    engine::Transform* parent = nullptr;
    for (int i = 0; i < depth; ++i)
        parent = &engine::GameObject::create("Holder", parent)->transform();
    // Activated only after the canvas, the HUD component and the leftover handle are in place, so
    // the HUD wakes complete.
    engine::GameObject* hudObject = engine::GameObject::createInactive("Hud", parent);
    hudObject->addComponent<engine::Canvas>();
    auto* hud = hudObject->addComponent<LevelUI>();
    stale =
        engine::GameObject::create("Stale handle", &hudObject->transform())->addComponent<GuidePointSprite>();
    hudObject->setActive(true);
    return hud;
}

TEST(RavadLevelTest, RefreshListsTheGuidePointsAndRebuildsTheHandlesOfAHudNearTheRoot) {
    engine::LogCapture log;
    engine::Engine engine;
    auto* level = engine::GameObject::create("Level")->addComponent<RavadLevel>();
    auto* guidePoint = engine::GameObject::create("Guide", &level->transform())->addComponent<GuidePoint>();
    guidePoint->hideGuidePointSprite = true;
    engine::Handle<GuidePointSprite> nearStale, farStale;
    hudAt(1, nearStale);
    hudAt(2, farStale);
    engine.runFrames(1);
    level->updateGuidePoints();
    // The handles are inspected after another frame, so a removal that takes effect only at the
    // end of a frame is also seen.
    engine.runFrames(1);
    ASSERT_EQ(level->guidePoints.size(), 1u);
    EXPECT_EQ(level->guidePoints[0].get(), guidePoint);
    EXPECT_FALSE(nearStale.get()) << "a root's direct child is the level HUD: its handles are rebuilt";
    EXPECT_TRUE(farStale.get()) << "deeper HUDs are not looked at";
}

}  // namespace
