#include "game/util/RegisterUtilTypes.h"

#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "game/util/ChildrenSorter.h"
#include "game/util/CollectiblePathSpawner.h"
#include "game/util/EffectModel.h"
#include "game/util/EnableComponent.h"
#include "game/util/GenerateAtRandomRate.h"
#include "game/util/GenerateInGrid.h"
#include "game/util/Generator.h"
#include "game/util/GridPrefabGenerator.h"
#include "game/util/InstantiatePrefab.h"
#include "game/util/OrientParentInCenterOfChildren.h"
#include "game/util/PersistedFlagGameObjectSelector.h"
#include "game/util/PersistedFlagTrigger.h"
#include "game/util/RemoveDisabledObjects.h"
#include "game/util/ReplaceObjectsUsingPrefabsWithSameName.h"
#include "game/util/SeasonalEnableComponent.h"
#include "game/util/SetPersistedFlag.h"
#include "game/util/SortChildrenByVicinity.h"
#include "game/util/SpecificTransformProvider.h"
#include "game/util/TransformProvider.h"
#include "game/util/TransientFlagTrigger.h"
#include "game/util/TweenAwareBehavior.h"
#include "game/util/WiggleButton.h"

namespace game {

void registerUtilTypes() {
    static bool registered = false;
    if (registered) return;
    // Set first: modules that depend on each other call each other's registration.
    registered = true;
    engine::registerSceneTypes();
    engine::TypeRegistry::add<ChildrenSorter>();
    engine::TypeRegistry::add<CollectiblePathSpawner>();
    engine::TypeRegistry::add<EffectModel>();
    engine::TypeRegistry::add<EnableComponent>();
    engine::TypeRegistry::add<GenerateAtRandomRate>();
    engine::TypeRegistry::add<GenerateInGrid>();
    engine::TypeRegistry::add<Generator>();
    engine::TypeRegistry::add<GridPrefabGenerator>();
    engine::TypeRegistry::add<InstantiatePrefab>();
    engine::TypeRegistry::add<OrientParentInCenterOfChildren>();
    engine::TypeRegistry::add<PersistedFlagGameObjectSelector>();
    engine::TypeRegistry::add<PersistedFlagTrigger>();
    engine::TypeRegistry::add<RemoveDisabledObjects>();
    engine::TypeRegistry::add<ReplaceObjectsUsingPrefabsWithSameName>();
    engine::TypeRegistry::add<SeasonalEnableComponent>();
    engine::TypeRegistry::add<SetPersistedFlag>();
    engine::TypeRegistry::add<SortChildrenByVicinity>();
    engine::TypeRegistry::add<SpecificTransformProvider>();
    engine::TypeRegistry::add<TransformProvider>();
    engine::TypeRegistry::add<TransientFlagTrigger>();
    engine::TypeRegistry::add<TweenAwareBehavior>();
    engine::TypeRegistry::add<WiggleButton>();
}

}  // namespace game
