/*
 * Adds the types this game needs to the engine's type registry, in one call. Control runs straight
 * down: the engine modules register their own types, then the grid types follow, then the types of
 * the hexagon game, with the popups handled by a function of their own. Nothing is returned and no
 * state is kept here; the registry holds the result.
 */
#include "game/hexa/RegisterHexaTypes.h"

#include "game/hexa/Castle.h"
#include "game/hexa/HexaLevel.h"

#include "engine/animation/register_types.h"
#include "engine/audio/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/render/register_types.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "engine/ui/register_types.h"
#include "game/grid/RegisterGridTypes.h"
#include "game/hexa/AdsControl.h"
#include "game/hexa/BoardController.h"
#include "game/hexa/BoardGenerator.h"
#include "game/hexa/BottomCell.h"
#include "game/hexa/CellHolder.h"
#include "game/hexa/CoinView.h"
#include "game/hexa/ColorConfig.h"
#include "game/hexa/DailyItemView.h"
#include "game/hexa/FlyingStarRoot.h"
#include "game/hexa/FreeAdsTimer.h"
#include "game/hexa/GameView.h"
#include "game/hexa/HexaAudioManager.h"
#include "game/hexa/HexaCell.h"
#include "game/hexa/HexaCharacter.h"
#include "game/hexa/HexaCharacterBehaviors.h"
#include "game/hexa/HexaColumn.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/HexaPopupTypes.h"
#include "game/hexa/HexaPrefRefs.h"
#include "game/hexa/HexaUIManager.h"
#include "game/hexa/HexagonPrism.h"
#include "game/hexa/HomeView.h"
#include "game/hexa/LivesManager.h"
#include "game/hexa/LuckyWheelView.h"
#include "game/hexa/MapDataLevelConfigSO.h"
#include "game/hexa/ParabolicMovement.h"
#include "game/hexa/PoolManager.h"
#include "game/hexa/QuestItemView.h"
#include "game/hexa/RewardConfig.h"
#include "game/hexa/SettingView.h"

namespace game {

// A new component or asset type needs its own line here, or a place in one of the helper functions
// called below; including its header alone does not pass it to the registry.
void registerHexaTypes() {
    // The engine's groups come before the game's types, which build on them: the settings screen
    // uses UI classes, for example, and the reward table is an engine data asset.
    engine::registerSceneTypes();
    engine::registerPhysicsTypes();
    engine::registerRenderTypes();
    engine::registerAudioTypes();
    engine::registerAnimationTypes();
    engine::registerUITypes();
    registerGridTypes();
    // Castle and HexaLevel live in the global namespace, so they are named without the Hexa prefix
    // that the other types added here carry.
    engine::TypeRegistry::add<Castle>();
    engine::TypeRegistry::add<HexaLevel>();
    engine::TypeRegistry::add<Hexa::BoardController>();
    engine::TypeRegistry::add<Hexa::BoardGenerator>();
    engine::TypeRegistry::add<Hexa::BottomCell>();
    engine::TypeRegistry::add<Hexa::CellHolder>();
    engine::TypeRegistry::add<Hexa::ColorConfig>();
    engine::TypeRegistry::add<Hexa::AudioManager>();
    engine::TypeRegistry::add<Hexa::HexaCell>();
    engine::TypeRegistry::add<Hexa::HexaCharacter>();
    engine::TypeRegistry::add<Hexa::HexaCharacterBehaviorManager>();
    engine::TypeRegistry::add<Hexa::HexaCharacterBehavior>();
    engine::TypeRegistry::add<Hexa::HexaCharacterIdleBehavior>();
    engine::TypeRegistry::add<Hexa::HexaCharacterWalkStraightBehavior>();
    engine::TypeRegistry::add<Hexa::HexaCharacterWalkToCastleBehavior>();
    engine::TypeRegistry::add<Hexa::HexaCharacterAttackCastleBehavior>();
    engine::TypeRegistry::add<Hexa::HexaCharacterAttackEnemyBehavior>();
    engine::TypeRegistry::add<Hexa::HexaPrefRefs>();
    // LivesManager is added as a concrete counter. Its base, RegeneratingCounter, is abstract
    // because retrievePrefs is pure virtual, so no object of the base alone can be created.
    engine::TypeRegistry::add<Hexa::LivesManager>();
    engine::TypeRegistry::add<Hexa::HexaColumn>();
    engine::TypeRegistry::add<Hexa::GameManager>();
    engine::TypeRegistry::add<Hexa::HexagonPrism>();
    engine::TypeRegistry::add<Hexa::MapDataLevelConfigSO>();
    engine::TypeRegistry::add<Hexa::ParabolicMovement>();
    engine::TypeRegistry::add<Hexa::PoolManager>();
    // Only the asset itself is added. The RewardModel entries in its lists are plain structs that
    // describe their fields through a StructBuilder.
    engine::TypeRegistry::add<Hexa::RewardConfig>();
    engine::TypeRegistry::add<Hexa::AdsControl>();
    engine::TypeRegistry::add<Hexa::FreeAdsTimer>();
    engine::TypeRegistry::add<Hexa::UIManager>();
    engine::TypeRegistry::add<Hexa::HomeView>();
    engine::TypeRegistry::add<Hexa::GameView>();
    engine::TypeRegistry::add<Hexa::CoinView>();
    engine::TypeRegistry::add<Hexa::SettingView>();
    engine::TypeRegistry::add<Hexa::FlyingStarRoot>();
    // Popups are registered as a group here, between the views and the item rows.
    registerHexaPopupTypes();
    engine::TypeRegistry::add<Hexa::LuckyWheelView>();
    engine::TypeRegistry::add<Hexa::QuestItemView>();
    engine::TypeRegistry::add<Hexa::DailyItemView>();
}

}  // namespace game
