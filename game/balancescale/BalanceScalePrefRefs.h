// The balance-scale family's registry of shared templates and assets, one in the family's scene, reached
// through Instance() once it has woken. The templates are resource paths of object templates (the
// family's code factories register them under "balancescale/...").
#pragma once

#include <memory>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/handle.h"
#include "game/balancescale/SortScaleConfig.h"
#include "game/balancescale/WeightConfigurator.h"
#include "game/core/PersistedInt.h"
#include "game/core/PrefRefs.h"

namespace BalanceScale {

class BalanceScalePrefRefs : public PrefRefs {
    PP_TYPE_NAMED(BalanceScalePrefRefs, PrefRefs, "BalanceScale.BalanceScalePrefRefs")
  public:
    using Template = engine::AssetRef<engine::GameObject>;

    static BalanceScalePrefRefs* Instance() { return instance_.get(); }
    static BalanceScalePrefRefs* getInstance() { return Instance(); }

    Template weight;            // Weight
    Template weightCard;        // Weight
    Template predefinedWeight;  // PredefinedWeight
    // The count-weight kinds; a component on the registry's own object when not set.
    engine::Handle<WeightConfigurator> weightConfigurator;
    Template weightStackHintArrow;
    Template weightStackHintCheckmark;
    Template weightStackHintCross;
    Template scaleBalanceEffect;
    Template weightPlacedEffect;
    Template weightCelebrationEffect;
    engine::Color blackWeightColor{0.08f, 0.08f, 0.1f, 1};
    Template affirmationTextEffect;   // a text, shown on the HUD
    Template handPointer;             // HandPointer
    Template shortHintText;           // HintText, texts under 30 characters
    Template longHintText;            // HintText
    Template hintOnTopText;           // HintText, shown over the board
    Template gameLoadingUi;           // GameLoadingUI
    Template circleCornerTransition;  // UICircleCornerTransition
    Template levelCelebrationUi;      // LevelCelebrationUI
    Template adNotReadyFeedback;      // AdNotReadyFeedback
    Template menuUi;                  // BalanceMenuUI
    Template levelSelectionUi;        // BalanceLevelSelectionUI
    Template levelSelectionButton;    // BalanceLevelSelectionButton
    // Sort scale groups, element n - 1 holding n scales; plate templates, element n - 1 with n stacks,
    // for one scale and for two or more.
    std::vector<Template> sortScales;
    std::vector<Template> plates;
    std::vector<Template> widePlates;
    // The hand-made sort levels; past its end levels are generated.
    engine::AssetRef<SortScaleConfigSet> configs;
    // Count scales (element 0 is used), the plate hung on either hook of one, and the generator of
    // generated count levels.
    std::vector<Template> countScales;
    Template countPlate;                        // ScalePlate
    Template countScaleLevelGenerator;          // CountScaleLevelGenerator
    Template phantomScaleBoxMultipleContainer;  // PhantomScaleBoxContainer, for sort levels
    Template phantomScaleBoxSingleContainer;    // PhantomScaleBoxContainer, for count levels
    // The level at which the spare box was taught, per family.
    engine::AssetRef<PersistedInt> didTeachCountPhantomBoxAtLevel;
    engine::AssetRef<PersistedInt> didTeachSortPhantomBoxAtLevel;
    // The two alternating chain-link materials and the link mesh of the scale chains (built-in ones when
    // not set).
    std::shared_ptr<engine::Material> chainMaterialA;
    std::shared_ptr<engine::Material> chainMaterialB;
    std::shared_ptr<engine::Mesh> chainMesh;

    static void describe(engine::TypeBuilder<BalanceScalePrefRefs>& t);

    // The configurator field, else the first WeightConfigurator on the registry's object.
    WeightConfigurator* getWeightConfigurator() const;

  protected:
    // Becomes the instance; templates left unset take the family's code-built ones, and without a
    // configurator the registry's object gets one with the built-in weight kinds.
    void awake() override;

  private:
    static inline engine::Handle<BalanceScalePrefRefs> instance_;
};

}  // namespace BalanceScale
