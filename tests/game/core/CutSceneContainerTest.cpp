/*
 * Checks which step a container shows once its level has started: the first one, unless a step is
 * already shown. The fixture builds containers with three steps under one shared level, and the
 * tests read each step's own active flag after a few frames.
 */
#include "game/core/CutSceneContainer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/CutScene.h"
#include "game/core/Level.h"

namespace {

class CutSceneContainerTest : public ::testing::Test {
  protected:
    // A container in the level with three hidden steps; `shownIndex` of them shown (-1: none).
    void build(int shownIndex) {
        engine::GameObject* object = engine::GameObject::create("Container", &level->transform());
        container = object->addComponent<CutSceneContainer>();
        for (int i = 0; i < 3; ++i) {
            // The step is added while its object is inactive, and the chosen one is shown
            // afterwards. With shownIndex -1 no loop index matches, so all three start hidden.
            engine::GameObject* child = engine::GameObject::createInactive("Step", &object->transform());
            steps.push_back(child->addComponent<CutScene>());
            if (i == shownIndex) child->setActive(true);
        }
    }
    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (CutScene* s : steps)
            out.push_back(s->gameObject().activeSelf());
        return out;
    }

    engine::LogCapture log;
    engine::Engine engine;
    Level* level = engine::GameObject::create("Level")->addComponent<Level>();
    CutSceneContainer* container = nullptr;
    std::vector<CutScene*> steps;
};

TEST_F(CutSceneContainerTest, AtPreloadingTheFirstStepIsShownUnlessOneIsShownAlready) {
    struct Row {
        int shownBefore;
        std::vector<bool> expected;
    };
    for (const Row& row : {Row{-1, {true, false, false}}, Row{1, {false, true, false}}}) {
        build(row.shownBefore);
        engine.runFrames(3, 1.f / 60.f);
        ASSERT_TRUE(container->isInitialized());
        EXPECT_EQ(shown(), row.expected) << "shown before: " << row.shownBefore;
        // Both rows use the same level, so the earlier container is hidden before the next is
        // built. Clearing the list keeps shown() at three entries; otherwise the second row would
        // compare six flags with three.
        container->gameObject().setActive(false);
        steps.clear();
    }
}

TEST_F(CutSceneContainerTest, AContainerWithoutStepsDoesNothingAndNamesItselfCutScenes) {
    auto* empty = engine::GameObject::create("Empty", &level->transform())->addComponent<CutSceneContainer>();
    engine.runFrames(3, 1.f / 60.f);
    EXPECT_TRUE(empty->isInitialized());
    EXPECT_EQ(empty->generateGameObjectName(), "CutScenes");
}

}  // namespace
