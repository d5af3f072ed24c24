/*
 * Enters the balance-scale classes into the type registry, so that content naming a class can be
 * turned into an object of it. One function does it all in a fixed order: engine modules, then the
 * game's core and UI modules, then this family's classes, and last the templates built in code. It
 * has no guard of its own, so a repeated call runs each line again and relies on the registry
 * accepting a type it already holds. A new class for content needs its header included above and
 * its own add line here.
 */
#include "game/balancescale/RegisterBalanceScaleTypes.h"

#include "engine/physics/register_types.h"
#include "engine/render/register_types.h"
#include "engine/rope/register_types.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "engine/ui/register_types.h"
#include "game/balancescale/BalanceGameManager.h"
#include "game/balancescale/BalanceLevelSelectionUI.h"
#include "game/balancescale/BalanceLevelStructureManagers.h"
#include "game/balancescale/BalanceMenuUI.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/BalanceScaleTemplates.h"
#include "game/balancescale/Chain.h"
#include "game/balancescale/ColorGroupConfig.h"
#include "game/balancescale/CountScaleConfig.h"
#include "game/balancescale/CountScaleController.h"
#include "game/balancescale/HandPointer.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/LimitRigidbodyRotation.h"
#include "game/balancescale/PhantomScaleBoxContainer.h"
#include "game/balancescale/PredefinedWeight.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScaleBox.h"
#include "game/balancescale/ScaleController.h"
#include "game/balancescale/ScaleDebugger.h"
#include "game/balancescale/ScaleHook.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/ScalePlateText.h"
#include "game/balancescale/ScaleRod.h"
#include "game/balancescale/ScaleTouchController.h"
#include "game/balancescale/SortScaleConfig.h"
#include "game/balancescale/SortScaleController.h"
#include "game/balancescale/TouchableCubeObject.h"
#include "game/balancescale/TouchableObject.h"
#include "game/balancescale/TouchableRendererObject.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightConfigurator.h"
#include "game/balancescale/WeightGridPacker.h"
#include "game/balancescale/WeightPackingGrid.h"
#include "game/balancescale/WeightPackingLine.h"
#include "game/balancescale/WeightPackingSpot.h"
#include "game/balancescale/WeightPackingStack.h"
#include "game/balancescale/WeightPlacedEffect.h"
#include "game/balancescale/WeightSpawner.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/WeightStackHintArrow.h"
#include "game/balancescale/WeightStackLayout.h"
#include "game/balancescale/WeightStackPacker.h"
#include "game/balancescale/hints/CountScaleHint.h"
#include "game/balancescale/hints/ScaleHint.h"
#include "game/balancescale/hints/SortScaleHint.h"
#include "game/balancescale/hints/SortScaleHintOld.h"
#include "game/balancescale/levels/CountScaleLevelGenerator.h"
#include "game/balancescale/levels/SortScaleConfigurator.h"
#include "game/balancescale/levels/SortScaleLayoutGenerator.h"
#include "game/balancescale/levels/SortScaleLevelGenerator.h"
#include "game/balancescale/levels/SortScaleWeightGenerator.h"
#include "game/balancescale/solvers/CountScaleAutosolver.h"
#include "game/balancescale/solvers/SortScaleAutosolver.h"
#include "game/balancescale/ui/BalanceActionButtons.h"
#include "game/balancescale/ui/BalanceLevelSelectionButton.h"
#include "game/balancescale/ui/BalanceScaleLevelCompleteUI.h"
#include "game/balancescale/ui/CompletionScalePanel.h"
#include "game/balancescale/ui/GameLoadingUI.h"
#include "game/balancescale/ui/HintText.h"
#include "game/balancescale/ui/TransitionThroughLoadingScreen.h"
#include "game/balancescale/ui/WeightIconAnimation.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/ui/RegisterUITypes.h"

namespace game {

void registerBalanceScaleTypes() {
    // The modules that the family builds on go first. PhantomScaleBoxContainer, for one, derives
    // from a core class and stores its lesson in a core PersistedInt.
    engine::registerSceneTypes();
    engine::registerPhysicsTypes();
    engine::registerRenderTypes();
    engine::registerRopeTypes();
    engine::registerUITypes();
    registerCoreTypes();
    // Not a repeat of the engine call of the same name: this one registers the game's own UI
    // types, and both are needed.
    registerUITypes();
    using namespace BalanceScale;
    engine::TypeRegistry::add<BalanceGameManager>();
    engine::TypeRegistry::add<BalanceLevelSelectionUI>();
    engine::TypeRegistry::add<BalanceMenuUI>();
    engine::TypeRegistry::add<BalanceScaleLevel>();
    engine::TypeRegistry::add<BalanceScaleLevelUI>();
    // Reached through Instance() by Scale for the balance effect and by PredefinedWeight for the
    // weight table. Both cope with a null instance, the first by showing no effect and the second
    // by logging an error.
    engine::TypeRegistry::add<BalanceScalePrefRefs>();
    // The count and sort variants of a class each have their own entry, here and for the
    // configurators, generators and controllers below, so content can name the exact variant it
    // wants.
    engine::TypeRegistry::add<CountBalanceLevelStructureManager>();
    engine::TypeRegistry::add<CountLevelConfigurator>();
    engine::TypeRegistry::add<CountScaleLevelGenerator>();
    engine::TypeRegistry::add<CountScaleLevelDefinition>();
    engine::TypeRegistry::add<LevelConfigurator>();
    engine::TypeRegistry::add<SortBalanceLevelStructureManager>();
    // Which configurator a level holds changes behaviour elsewhere: PhantomScaleBoxContainer
    // delays its lesson until no other move is left only when it finds this type.
    engine::TypeRegistry::add<SortLevelConfigurator>();
    engine::TypeRegistry::add<SortScaleLevelGenerator>();
    engine::TypeRegistry::add<SortScaleConfigurator>();
    engine::TypeRegistry::add<SortScaleLayoutGenerator>();
    engine::TypeRegistry::add<SortScaleWeightGenerator>();
    engine::TypeRegistry::add<ColorGroupConfig>();
    engine::TypeRegistry::add<CountScaleConfig>();
    engine::TypeRegistry::add<HandPointer>();
    // Derives from Weight, which has a separate entry further down. Content refers to it by the
    // name given in its header, "BalanceScale.PredefinedWeight".
    engine::TypeRegistry::add<PredefinedWeight>();
    engine::TypeRegistry::add<Scale>();
    // Shares its header and source file with Scale but is a type of its own, so it needs its own
    // line.
    engine::TypeRegistry::add<StaticScale>();
    // Scale reaches its plates by going from the rod to a hook to a plate. A scale described in
    // content therefore needs the rod, hook and plate types registered together.
    engine::TypeRegistry::add<ScaleRod>();
    engine::TypeRegistry::add<ScaleHook>();
    engine::TypeRegistry::add<ScalePlateText>();
    engine::TypeRegistry::add<Chain>();
    engine::TypeRegistry::add<SortScaleController>();
    engine::TypeRegistry::add<CountScaleController>();
    // Its create() expects to find this component on a copied prefab, so a prefab that comes from
    // content can only supply it once the type is known.
    engine::TypeRegistry::add<PhantomScaleBoxContainer>();
    engine::TypeRegistry::add<ScaleBox>();
    engine::TypeRegistry::add<ScaleController>();
    engine::TypeRegistry::add<ScaleTouchController>();
    engine::TypeRegistry::add<ScaleWeightTouchController>();
    engine::TypeRegistry::add<ScalePlate>();
    engine::TypeRegistry::add<SortScaleConfig>();
    engine::TypeRegistry::add<SortScaleConfigSet>();
    engine::TypeRegistry::add<TouchableCubeObject>();
    engine::TypeRegistry::add<TouchableObject>();
    engine::TypeRegistry::add<TouchableRendererObject>();
    engine::TypeRegistry::add<Weight>();
    // Holds the rows that PredefinedWeight::configure() looks up by value.
    engine::TypeRegistry::add<WeightConfigurator>();
    engine::TypeRegistry::add<WeightPlacedEffect>();
    engine::TypeRegistry::add<WeightStack>();
    // This type and UndoHint below need the Hint qualifier; ScaleHint, SortScaleHint and
    // CountScaleHint do not, as they are visible directly in BalanceScale.
    engine::TypeRegistry::add<Hint::WeightStackHintArrow>();
    engine::TypeRegistry::add<WeightStackPacker>();
    engine::TypeRegistry::add<WeightPackingStack>();
    engine::TypeRegistry::add<WeightStackLayout>();
    engine::TypeRegistry::add<WeightSpawner>();
    engine::TypeRegistry::add<Hint::UndoHint>();
    engine::TypeRegistry::add<ScaleDebugger>();
    engine::TypeRegistry::add<WeightGridPacker>();
    engine::TypeRegistry::add<WeightPackingGrid>();
    engine::TypeRegistry::add<WeightPackingLine>();
    engine::TypeRegistry::add<WeightPackingSpot>();
    engine::TypeRegistry::add<SortScaleAutosolver>();
    engine::TypeRegistry::add<CountScaleAutosolver>();
    engine::TypeRegistry::add<ScaleHint>();
    engine::TypeRegistry::add<SortScaleHint>();
    engine::TypeRegistry::add<SortScaleHintOld>();
    engine::TypeRegistry::add<CountScaleHint>();
    // The HUD, its buttons and the family's screens.
    engine::TypeRegistry::add<HintActionButton>();
    // The action buttons have no headers named after them; they come in through
    // BalanceActionButtons.h.
    engine::TypeRegistry::add<UndoActionButton>();
    engine::TypeRegistry::add<NumberActionButton>();
    engine::TypeRegistry::add<ScaleConfigActionButton>();
    engine::TypeRegistry::add<WeightStackCountActionButton>();
    engine::TypeRegistry::add<HintText>();
    // Relies on the physics types registered at the top, as it holds a rigid body handle and adds
    // a joint when it starts.
    engine::TypeRegistry::add<LimitRigidbodyRotation>();
    engine::TypeRegistry::add<TransitionThroughLoadingScreen>();
    engine::TypeRegistry::add<GameLoadingUI>();
    engine::TypeRegistry::add<CompletionScalePanel>();
    engine::TypeRegistry::add<BalanceScaleLevelCompleteUI>();
    engine::TypeRegistry::add<BalanceLevelSelectionButton>();
    engine::TypeRegistry::add<WeightIconAnimation>();
    // Comes after the classes, so that they are already registered when the template factories are
    // added.
    BalanceScaleTemplates::registerFactories();
}

}  // namespace game
