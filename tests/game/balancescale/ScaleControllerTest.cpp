/*
 * Drives the sort and count controllers by simulated taps and checks what ends up on the stacks,
 * and tests how a hook hangs its plate on chains. Tests put stacks and weights on the fixture's
 * scale, create a controller, which initialises at once, and then tap scene points: one tap
 * focuses a weight, a second picks a target. Moves animate, so frames are run before the stacks
 * are compared. Templates registered under a path are shared beyond one test and are unregistered
 * at the end.
 */
#include "game/balancescale/SortScaleController.h"

#include <gtest/gtest.h>

#include "engine/haptics/haptics.h"
#include "engine/render/mesh_outline.h"
#include "engine/scene/instantiate.h"
#include "game/balancescale/BalanceScaleTemplates.h"
#include "game/balancescale/Chain.h"
#include "game/balancescale/CountScaleController.h"
#include "game/balancescale/PhantomScaleBoxContainer.h"
#include "tests/game/balancescale/ControllerFixture.h"

namespace {

using balance_test::kBlue;
using balance_test::kRed;
using BalanceScale::CountScaleController;
using BalanceScale::SortScaleController;
using BalanceScale::Weight;
using BalanceScale::WeightStack;

// Shared layout for the sort tests. The sign of a stack's position decides its plate, so moving
// the run to the empty stack takes 2 + 3 + 4 = 9 from the left side to the right.
class SortControllerTest : public balance_test::ControllerFixture {
  protected:
    // Left: a red run 2, 3, 4 (top 4) at -4 and a blue weight at -1; right: an empty stack at 2.
    void setUpRun(int blueValue) {
        // The blue value decides whether that move balances the scale: 9 leaves 9 against 9, while
        // 5 leaves 5 against 9 and the level unfinished.
        source = stackAt(-4);
        blueStack = stackAt(-1);
        empty = stackAt(2);
        for (int v : {2, 3, 4})
            put(source, v, kRed);
        put(blueStack, blueValue, kBlue);
        // Created after the stacks are filled, because makeController initialises the controller
        // straight away.
        controller = makeController<SortScaleController>();
        engine.runFrames(2);
    }

    WeightStack* source = nullptr;
    WeightStack* blueStack = nullptr;
    WeightStack* empty = nullptr;
    SortScaleController* controller = nullptr;
};

TEST_F(SortControllerTest, ARunGoesToTheEmptyStackPastANearerOtherColourAndUndoRestoresIt) {
    setUpRun(5);
    tapAt(-4, 2);
    ASSERT_NE(controller->getFocusedWeight(), nullptr);
    EXPECT_EQ(controller->getFocusedWeight()->weight, 4);
    // Nearer the blue stack than the empty one.
    tapAt(0.2f, 0);
    // The tap is 1.2 from the blue stack and 1.8 from the empty one, yet a red run cannot go onto
    // blue, so the empty stack is chosen. Focus is dropped and the move recorded at once, as one
    // action for the whole run.
    EXPECT_EQ(controller->getFocusedWeight(), nullptr);
    ASSERT_EQ(controller->actions.size(), 1u);
    engine.runFrames(120);
    // The top weight leaves first and lands lowest, so the run arrives reversed.
    EXPECT_EQ(values(empty), (std::vector<int>{4, 3, 2})) << "bottom to top";
    EXPECT_TRUE(source->getWeights().empty());
    EXPECT_EQ(values(blueStack), (std::vector<int>{5}));

    // Undo takes back all three weights together and reverses them once more, which restores the
    // original order. The history is empty immediately, before the weights have travelled back.
    controller->undoLastAction();
    EXPECT_FALSE(controller->canUndo());
    engine.runFrames(120);
    EXPECT_EQ(values(source), (std::vector<int>{2, 3, 4})) << "as it stood before the move";
    EXPECT_TRUE(empty->getWeights().empty());
    EXPECT_EQ(finishes, 0);
    controller->undoLastAction();  // an empty history does nothing
    EXPECT_EQ(values(source), (std::vector<int>{2, 3, 4}));
}

TEST_F(SortControllerTest, TappingTheFocusedWeightsOwnStackClearsFocus) {
    setUpRun(5);
    // The outlines start disabled, so an enabled one can only be the result of focusing.
    for (Weight* w : source->getWeights())
        w->gameObject().addComponent<engine::MeshOutline>()->setEnabled(false);
    tapAt(-4, 2);
    ASSERT_NE(controller->getFocusedWeight(), nullptr);
    for (Weight* w : source->getWeights())
        EXPECT_TRUE(w->getComponent<engine::MeshOutline>()->enabled()) << "the whole run is marked";
    // A different height on the same stack: the second tap counts as the source stack itself,
    // which cancels the focus and records nothing to undo.
    tapAt(-4, 0);
    EXPECT_EQ(controller->getFocusedWeight(), nullptr);
    EXPECT_TRUE(controller->actions.empty());
    for (Weight* w : source->getWeights())
        EXPECT_FALSE(w->getComponent<engine::MeshOutline>()->enabled());
    EXPECT_EQ(values(source), (std::vector<int>{2, 3, 4}));
}

TEST_F(SortControllerTest, CompletionIsTestedOneFrameAfterTheLastWeightCountsAndFinishesOnce) {
    setUpRun(9);
    tapAt(-4, 2);
    tapAt(0.2f, 0);
    // Relies on the tap having already listed the weights on the target stack, where the last
    // entry is the last to arrive. Reading back() would be invalid if they were listed only on
    // landing.
    Weight* last = empty->getWeights().back();
    int frames = 0;
    // Steps one frame at a time to catch the exact frame in which the weight stops animating. The
    // limit of 120 keeps a stuck animation from hanging the test, and the assertion after the loop
    // reports it.
    while (last->animating && frames < 120) {
        EXPECT_EQ(finishes, 0);
        engine.runFrames(1);
        ++frames;
    }
    ASSERT_FALSE(last->animating);
    EXPECT_EQ(finishes, 0) << "not in the frame the last weight counts";
    engine.runFrames(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(controller->isComplete());
    // Another 60 frames in the balanced state show that completion is not announced again.
    engine.runFrames(60);
    EXPECT_EQ(finishes, 1);
}

TEST_F(SortControllerTest, TheSpareBoxComesOnlyWhenStacksAreScarce) {
    static constexpr const char* kSparePath = "balancescale_test/spare_box";
    // Builds the template from code under a test path, so the registry slot can be pointed at it
    // without any asset.
    engine::Resources::registerTemplateFactory(kSparePath, [](engine::GameObject& root) {
        root.addComponent<BalanceScale::PhantomScaleBoxContainer>();
    });
    refs->phantomScaleBoxMultipleContainer = BalanceScale::BalanceScalePrefRefs::Template(kSparePath);
    struct Case {
        int stacks;
        bool spare;
    };
    // Two colours.
    for (const Case& c : {Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.stacks);
        // Each case gets its own scale and controller, so the fixture's scale and the previous
        // case cannot affect the number of boxes found.
        auto* object = engine::GameObject::create("Scales", &level->transform());
        auto* other =
            engine::GameObject::create("Scale", &object->transform())->addComponent<BalanceScale::Scale>();
        auto* beam =
            engine::GameObject::create("Rod", &other->transform())->addComponent<BalanceScale::ScaleRod>();
        other->rod = beam;
        auto* hung = engine::GameObject::create("Plate", &other->transform())
                         ->addComponent<BalanceScale::ScalePlate>();
        beam->leftHook = makeHook("Hook", hung);
        for (int i = 0; i < c.stacks; ++i) {
            auto* stack =
                engine::GameObject::create("Stack", &hung->transform())->addComponent<WeightStack>();
            hung->addWeightStack(stack);
            // Only the first two stacks receive a weight, one red and one blue; a third stays
            // empty.
            if (i < 2) stack->addWeight(makeWeight(1, i == 0 ? kRed : kBlue), false, 0);
        }
        auto* controllerObject = engine::GameObject::create("Controller", &object->transform());
        auto* sort = controllerObject->addComponent<SortScaleController>();
        sort->scales.emplace_back(other);
        sort->forceInitialize();
        // The box is looked for beneath the controller's object, since that is where
        // initialisation places it.
        EXPECT_EQ(controllerObject->getComponentsInChildren<BalanceScale::PhantomScaleBoxContainer>().size(),
                  c.spare ? 1u : 0u);
    }
    engine::Resources::unregisterTemplateFactory(kSparePath);
}

class CountControllerTest : public balance_test::ControllerFixture {};

TEST_F(CountControllerTest, AFullStackRefusesWithItsMessageAndAWarning) {
    WeightStack* from = stackAt(-2);
    WeightStack* to = stackAt(2);
    // The target takes a single weight and gets it below, so it is full before the first tap.
    to->maxWeightCount = 1;
    Weight* moving = put(from, 3);
    put(to, 4);
    auto* controller = makeController<CountScaleController>();
    engine.runFrames(2);
    // Clears calls recorded during setup, so a warning found later must come from the taps.
    engine::Haptics::reset();
    tapAt(-2, 0);
    ASSERT_EQ(controller->getFocusedWeight(), moving);
    tapAt(2, 0.2f);
    EXPECT_EQ(controller->getFocusedWeight(), nullptr);
    // The text uses the singular for a limit of 1, and it is anchored to the stack that refused,
    // not to the one the weight came from.
    EXPECT_EQ(hud->infoMessage, "Max 1 weight");
    EXPECT_EQ(hud->infoMessageAnchor.get(), &to->transform());
    // Gives any movement time to finish, so the check shows that the weight really stayed.
    engine.runFrames(60);
    EXPECT_EQ(values(from), (std::vector<int>{3}));
    EXPECT_EQ(values(to), (std::vector<int>{4}));
    bool warned = false;
    // Searches every recorded call because other haptics, such as one for focusing, are allowed
    // beside the warning.
    for (const auto& call : engine::Haptics::calls())
        warned = warned || call.preset == engine::HapticPreset::Warning;
    EXPECT_TRUE(warned);
}

TEST_F(CountControllerTest, BoxTextsShowFromSevenWeightsOn) {
    for (int count : {6, 7}) {
        SCOPED_TRACE(count);
        WeightStack* a = stackAt(-2);
        WeightStack* b = stackAt(2);
        for (WeightStack* s : {a, b}) {
            auto* box = s->gameObject().addComponent<BalanceScale::ScaleBox>();
            auto* label = engine::GameObject::create("Label", &s->transform());
            box->text = label->addComponent<engine::TextGraphic>();
            // Hidden at the start, so with seven weights the controller has to switch the label on
            // itself.
            label->setActive(false);
            s->box = box;
        }
        for (int i = 0; i < count; ++i)
            put(i % 2 ? b : a, 1);
        auto* controller = makeController<CountScaleController>();
        controller->refreshBoxTextVisibility();
        for (WeightStack* s : {a, b})
            EXPECT_EQ(s->box->text->gameObject().activeSelf(), count >= 7);
        // Empties the plates between the two cases. Weights left from the first would raise the
        // second total to 13, and the plates' lists would still point at destroyed stacks. The
        // immediate form is needed because no frame runs in between.
        for (BalanceScale::ScalePlate* p : {leftPlate, rightPlate}) {
            for (WeightStack* s : p->getWeightStacks())
                engine::destroyImmediate(&s->gameObject());
            p->weightStacks.clear();
        }
        engine::destroyImmediate(&controller->gameObject());
    }
}

}  // namespace

namespace {

TEST_F(CountControllerTest, TheCountScaleTemplateIsAPlayableScale) {
    engine::GameObject* prefab =
        BalanceScale::BalanceScalePrefRefs::Template(BalanceScale::BalanceScaleTemplates::kCountScale).get();
    ASSERT_NE(prefab, nullptr);
    // Works on an instance, so the template itself stays unchanged.
    engine::GameObject* made = engine::instantiate(*prefab, &level->transform());
    auto* controller = made->getComponent<CountScaleController>();
    ASSERT_NE(controller, nullptr);
    BalanceScale::Scale* built = controller->getScale();
    ASSERT_NE(built, nullptr);
    ASSERT_TRUE(built->rod->canTilt());
    const std::vector<WeightStack*> stacks = built->getWeightStacks();
    ASSERT_EQ(stacks.size(), 2u);
    controller->forceInitialize();
    stacks[0]->addWeight(makeWeight(3), false, 0);
    // Tilts without animation, so the angle can be read right away with no frame run. A weight on
    // stack 0 gives a positive angle, which shows that the first stack is the left one.
    built->refreshTilt(false);
    EXPECT_GT(built->getTiltAngle(), 0) << "the heavier left side tilts positive";
    EXPECT_EQ(built->scaleController.get(), controller);
}

}  // namespace

namespace {

// Works on the left hook of the fixture's scale. anchorThePlate supplies the two attachment points
// on the hook and the matching two on the plate, which the chains run between.
class ScaleHookTest : public balance_test::ControllerFixture {
  protected:
    BalanceScale::ScaleHook* hook() { return rod->leftHook.get(); }
    void anchorThePlate() {
        hook()->leftHook = &engine::GameObject::create("L", &hook()->transform())->transform();
        hook()->rightHook = &engine::GameObject::create("R", &hook()->transform())->transform();
        leftPlate->leftAnchor = &engine::GameObject::create("LA", &leftPlate->transform())->transform();
        leftPlate->rightAnchor = &engine::GameObject::create("RA", &leftPlate->transform())->transform();
        leftPlate->transform().setPosition({-1, -2, 10});
    }
};

TEST_F(ScaleHookTest, HooksHangTheirPlateByTwoChainsInTheLevelsSolver) {
    auto* solver =
        engine::GameObject::create("Solver", &level->transform())->addComponent<engine::RopeSolver>();
    anchorThePlate();
    // The solver and the anchors must exist by now; the hook finds the solver through its level,
    // as the test never passes it in.
    hook()->initializePlates();
    hook()->initializePlates();  // once only
    EXPECT_FALSE(hook()->leftChain) << "chains come a frame later";
    engine.runFrames(1);
    ASSERT_TRUE(hook()->leftChain);
    ASSERT_TRUE(hook()->rightChain);
    EXPECT_EQ(hook()->leftChain->gameObject().name(), "LeftChain");
    EXPECT_EQ(hook()->leftChain->transform().parent(), &solver->transform());
    EXPECT_EQ(hook()->leftChain->end.get(), leftPlate->leftAnchor.get());
    EXPECT_NEAR(hook()->leftChain->thickness, 0.05f, 1e-6f);
    // The stored offset runs from the hook to the plate, so it is the plate's position minus the
    // hook's.
    EXPECT_EQ(hook()->originalPositionDeltaToPlate,
              leftPlate->transform().position() - hook()->transform().position());
    // Copied out because the hook cannot be read after its destruction. The chain hangs under the
    // solver and not under the hook, so it would outlive the hook's object unless the hook
    // destroyed it explicitly.
    const engine::Handle<BalanceScale::Chain> chain = hook()->leftChain;
    engine::destroy(&hook()->gameObject());
    engine.runFrames(1);
    EXPECT_FALSE(chain) << "the hook takes its chains with it";
}

TEST_F(ScaleHookTest, WithoutASolverNoChainsAreMade) {
    anchorThePlate();
    hook()->initializePlates();
    // One frame more than chains need to appear, so their absence is not just the usual delay.
    engine.runFrames(2);
    EXPECT_FALSE(hook()->leftChain);
    EXPECT_FALSE(hook()->rightChain);
}

}  // namespace

namespace {

TEST_F(SortControllerTest, FocusMarksTheStacksTheRunMayGoTo) {
    static constexpr const char* kArrowPath = "balancescale_test/hint_arrow";
    engine::Resources::registerTemplateFactory(
        kArrowPath, [](engine::GameObject& root) { root.addComponent<Hint::WeightStackHintArrow>(); });
    // The slot is set before a tap asks for arrows, so the arrows made are the test's own kind.
    refs->weightStackHintArrow = BalanceScale::BalanceScalePrefRefs::Template(kArrowPath);
    setUpRun(5);
    WeightStack* red = stackAt(4);
    // Added after the controller was initialised, so the targets have to be worked out at the time
    // of focusing. A red top accepts the red run.
    put(red, 1, kRed);
    // Has to be on before the tap, as the arrows are created when the weight gets its focus.
    controller->allowShowingHintArrows = true;
    tapAt(-4, 2);
    std::vector<WeightStack*> marked;
    for (const auto& arrow : controller->hintArrows)
        marked.push_back(arrow->stack.get());
    // Blue-topped stacks get no mark without the checkmark flag; the focused stack never does.
    EXPECT_EQ(marked, (std::vector<WeightStack*>{empty, red}));
    // Each arrow hangs under the stack it marks, in the same order as the list above. Clearing the
    // focus removes them all.
    EXPECT_EQ(controller->hintArrows[0]->transform().parent(), &empty->transform());
    controller->clearFocusedWeight();
    EXPECT_TRUE(controller->hintArrows.empty());
    engine::Resources::unregisterTemplateFactory(kArrowPath);
}

}  // namespace
