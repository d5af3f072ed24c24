#include "game/characters/RegisterCharactersTypes.h"

#include "engine/ik/register_types.h"
#include "engine/ragdoll/register_types.h"
#include "engine/scene/type_info.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/CharacterPlaceholder.h"
#include "game/characters/CharacterTestRig.h"
#include "game/characters/ConfigurableCharacter.h"
#include "game/characters/PrefabPlaceholder.h"
#include "game/characters/RagdollBehaviours.h"
#include "game/characters/animation/RegisterCharactersAnimationTypes.h"
#include "game/characters/customizations/AppearanceCustomizations.h"
#include "game/characters/customizations/PuppetBehaviorCharacterCustomization.h"
#include "game/characters/customizations/SimpleCharacterCustomizations.h"
#include "game/characters/tools/RigBoneMappers.h"
#include "game/characters/wearables/CharacterWearableManager.h"
#include "game/characters/wearables/StickerCharacterManager.h"
#include "game/guidepoints/RegisterGuidePointsTypes.h"

namespace game {

void registerCharactersTypes() {
    engine::registerRagdollTypes();
    engine::registerIKTypes();
    registerGuidePointsTypes();
    registerCharactersAnimationTypes();
    using engine::TypeRegistry;
    TypeRegistry::add<CharacterModel>();
    TypeRegistry::add<CharacterPlaceholder>();
    TypeRegistry::add<ConfigurableCharacter>();
    TypeRegistry::add<StickerCharacterAnimator>();
    TypeRegistry::add<PrefabPlaceholder>();
    TypeRegistry::add<PlaceholderAwarePrefab>();
    TypeRegistry::add<SetRagdollMappingWeight>();
    TypeRegistry::add<SetPuppetMuscleWeight>();
    TypeRegistry::add<SetPuppetPinWeight>();
    TypeRegistry::add<SetPuppetLimbPinWeight>();
    TypeRegistry::add<SetPuppetBehaviorMuscleSpring>();
    TypeRegistry::add<SetRagdollMode>();
    TypeRegistry::add<SetRagdollState>();
    TypeRegistry::add<SetRagdollBehaviourState>();
    TypeRegistry::add<RealignPuppet>();
    TypeRegistry::add<TriggerEventOnPuppetState>();
    TypeRegistry::add<TriggerEventWhenRegainedPuppetState>();
    TypeRegistry::add<PuppetBehaviorCharacterCustomization>();
    TypeRegistry::add<AttachObjectCharacterCustomization>();
    TypeRegistry::add<EnableRootMotionCharacterCustomization>();
    TypeRegistry::add<FadeInCharacterCustomization>();
    TypeRegistry::add<FistEffectCharacterCustomization>();
    TypeRegistry::add<GetUpPuppetBehaviorCharacterCustomization>();
    TypeRegistry::add<KinematicPuppetCharacterCustomization>();
    TypeRegistry::add<LayerCharacterCustomization>();
    TypeRegistry::add<OrientCharacterCustomization>();
    TypeRegistry::add<PedestrianObstacleCharacterCustomization>();
    // Appearance: wearables, the character manager and its icons, the appearance customizations and the
    // rig tools.
    TypeRegistry::add<StickerCharacterWearable>();
    TypeRegistry::add<CharacterWearableManager>();
    TypeRegistry::add<CharacterWearableGenerator>();
    TypeRegistry::add<StickerCharacterManager>();
    TypeRegistry::add<StickerIcon>();
    TypeRegistry::add<StickerCharacterIcon>();
    TypeRegistry::add<SetRendererMaterialCustomization>();
    TypeRegistry::add<SetWearableMaterialCharacterCustomization>();
    TypeRegistry::add<SetWearableMeshCharacterCustomization>();
    TypeRegistry::add<WearableCharacterCustomization>();
    TypeRegistry::add<StickerDoNotReceiveShadowsCharacterCustomization>();
    TypeRegistry::add<StickerEnemyCustomization>();
    TypeRegistry::add<SetStickerWorldOutlineWidthCustomization>();
    TypeRegistry::add<SpawnEffectAtBodyCharacterCustomization>();
    TypeRegistry::add<FullBodyIKBoneMapper>();
    TypeRegistry::add<RagdollBoneMapper>();
    CharacterTestRig::registerTemplate();
}

}  // namespace game
