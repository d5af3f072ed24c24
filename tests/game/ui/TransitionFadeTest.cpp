/*
 * Enables a TransitionFade twice and checks that each time it creates a UITransition from the
 * PrefabRefs template, hands over its durations and runs its action once. The template, the
 * PrefabRefs object and the listener must all be in place before the first enabling.
 */
#include "game/ui/TransitionFade.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/core/PrefabRefs.h"
#include "game/ui/UITransition.h"
#include "game/util/TransformUtils.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

TEST(TransitionFadeTest, EachEnablingRunsTheActionBehindOneMoreTransitionInItsSettings) {
    uitest::UiTestScene scene;
    const std::string path = scene.addTemplate("tests/ui/fadeCover", [](engine::GameObject& root) {
        root.addComponent<engine::Canvas>();
        root.addComponent<UITransition>()->fadeIn = false;
        uitest::image(root, "Cover");
    });
    engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>()->gameTransition =
        PrefabRefs::Template(path);
    // Created inactive so that the durations and the listener are set before activation starts the
    // fade.
    engine::GameObject* object = engine::GameObject::createInactive("Fade");
    auto* fade = object->addComponent<TransitionFade>();
    fade->transitionInDuration = 0.25f;
    fade->transitionOutDuration = 0.75f;
    int actions = 0;
    fade->action.addListener([&actions] { ++actions; });
    object->setActive(true);

    std::vector<UITransition*> transitions;
    TransformUtils::findAllInScene(transitions, 0);
    ASSERT_EQ(transitions.size(), 1u);
    EXPECT_EQ(transitions[0]->color, engine::Color(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(transitions[0]->transitionInDuration, 0.25f);
    EXPECT_FLOAT_EQ(transitions[0]->transitionOutDuration, 0.75f);
    // 0.5 s is past the 0.25 s covering but short of the full 0.25 + 0.75 = 1 s, so the first
    // transition is still uncovering when the second starts. That is why two are found below.
    scene.seconds(0.5f);
    EXPECT_EQ(actions, 1) << "run once the screen is covered";

    fade->setEnabled(false);
    fade->setEnabled(true);
    transitions.clear();
    TransformUtils::findAllInScene(transitions, 0);
    EXPECT_EQ(transitions.size(), 2u);
    scene.seconds(0.5f);
    EXPECT_EQ(actions, 2);
}

}  // namespace
