#include "game/guidepoints/GuidePoint.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

TEST(GuidePointTest, AutocompletingMarksTheGuidePointAndAnswersFalse) {
    engine::LogCapture log;
    engine::Engine engine;
    for (bool shortDelay : {false, true}) {
        auto* guidePoint = engine::GameObject::create("GuidePoint")->addComponent<GuidePoint>();
        EXPECT_FALSE(guidePoint->autocompleted);
        if (shortDelay)
            guidePoint->autocompleteAfterShortDelay();
        else
            EXPECT_FALSE(guidePoint->autocomplete(1));
        EXPECT_TRUE(guidePoint->autocompleted) << (shortDelay ? "after a short delay" : "directly");
    }
}

}  // namespace
