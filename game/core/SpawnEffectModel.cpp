#include "game/core/SpawnEffectModel.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/core/TransformExtensionsPR.h"

engine::GameObject* SpawnEffectModel::spawn() {
    EffectModel* effect = model.get();
    engine::GameObject* prefab = effect ? effect->effectPrefab.get() : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* instance =
        engine::instantiate(*prefab, transform().position(), transform().rotation(), &transform());
    if (!instance) return nullptr;
    instance->transform().setLocalRotation(prefab->transform().localRotation());
    if (setLevelParent) TransformExtensionsPR::setLevelParent(&instance->transform());
    return instance;
}
