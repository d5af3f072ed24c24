// The colour-sorting puzzle: a tap focuses the top run of a stack, the next tap moves that run onto an
// empty stack or one topped by the same colour. Moves can be undone; focusing may show hint marks on the
// stacks, and a level with no more stacks than colours gets a spare box.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/handle.h"
#include "game/balancescale/ScaleController.h"
#include "game/balancescale/WeightStackHintArrow.h"
#include "game/util/Padding.h"

class CameraMultiTargetDefinition;

namespace BalanceScale {

class SortScaleController : public ScaleController {
    PP_TYPE_NAMED(SortScaleController, ScaleController, "BalanceScale.SortScaleController")
  public:
    // Colours are the same here when their squared channel differences sum below this.
    static constexpr float kColorTolerance = 9.9999994e-11f;
    // More weights than this many per colour: the camera frames one unit more above.
    static constexpr int kWeightsPerColorBeforePadding = 4;
    // The share of the screen's height, from its top, that the HUD's top buttons may cover on the
    // screens the game runs on (the most at 3:4); the framing keeps every stack below it.
    static constexpr float kHudTopBandShare = 0.18f;
    // In rows, a scale stands this far above the top of the tallest stack play can build on the scale
    // below it: its post reaches 2 units down and a plate of its, tilted the most, 2.33.
    static constexpr float kRowClearance = 2.5f;

    struct WeightMovedAction {
        engine::Handle<WeightStack> from;
        engine::Handle<WeightStack> to;
        // In the order they were moved (the former top first).
        std::vector<engine::Handle<Weight>> movedWeights;
    };

    std::vector<engine::Handle<Scale>> scales;
    engine::Handle<Weight> focusedWeight;
    std::vector<engine::Handle<Hint::WeightStackHintArrow>> hintArrows;
    bool allowShowingHintArrows = false;
    // Newest last.
    std::vector<WeightMovedAction> actions;

    static void describe(engine::TypeBuilder<SortScaleController>& t);
    static bool sameColor(engine::Color a, engine::Color b);

    void initialize() override;
    std::vector<Scale*> getScales() const override;
    Weight* getFocusedWeight() const override { return focusedWeight.get(); }
    bool isComplete() override;
    void handleTouch(engine::Vector2 position) override;
    void undoLastAction() override;
    bool canUndo() const { return !actions.empty(); }

    void setFocusedWeight(Weight* weight);
    void clearFocusedWeight() { setFocusedWeight(nullptr); }
    // Moves the top run of `from` onto `to`.
    WeightMovedAction move(WeightStack* from, WeightStack* to);
    WeightMovedAction move(WeightStack* from, WeightStack* to, const std::vector<Weight*>& weights);
    // A move of the autosolver: not recorded for undo.
    void simulateMove(WeightStack* from, WeightStack* to);
    std::vector<WeightStack*> getWeightStacks() const;
    bool areAllColorsSorted() const;
    void showTutorial();
    void hideTutorial();
    void showHintForStack(WeightStack* stack, bool positive);
    // Raises the framing's top so that the tallest stack play can build stays in view below the HUD's
    // top band: one the level starts with, plus every weight of the commonest colour.
    void frameTallestStack(CameraMultiTargetDefinition& camera) const;
    // The highest point that stack reaches, and no lower than `floor`.
    float reachableTop(float floor) const;
    // With two or more scales, stands them in rows, each scale above the next and the last where the
    // group stands, when the screen of this aspect (width / height) then shows them larger than side by
    // side: in a narrow screen a line of scales fills its width and leaves most of its height empty. The
    // rows lie far enough apart that the tallest stack play can build stays below the scale above. Call
    // it once the weights stand on their stacks and before the chains are made (the level's start);
    // true when the scales now stand in rows.
    bool arrangeScalesForScreen(float aspect);
    // The same for the main camera's aspect (nothing without a main camera).
    bool arrangeScalesForScreen();
    // Widens the framing of the camera definition below the controller (nothing without one).
    void addCameraPadding(const Padding& padding);
};

}  // namespace BalanceScale
