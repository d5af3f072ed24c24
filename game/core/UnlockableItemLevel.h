// Beside a level definition: the level carries an unlockable item, registered by the level list. When it
// wakes and when it starts it hands the level definition on its object to the item's hooks.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "game/core/UnlockableItemModel.h"

class UnlockableItemLevel : public engine::Behaviour {
    PP_TYPE(UnlockableItemLevel, engine::Behaviour)
  public:
    engine::AssetRef<UnlockableItemModel> unlockableItem;
    bool avoidForceEnteringIdleArcade = true;

    static void describe(engine::TypeBuilder<UnlockableItemLevel>& t) {
        t.field("unlockableItem", &UnlockableItemLevel::unlockableItem)
            .field("avoidForceEnteringIdleArcade", &UnlockableItemLevel::avoidForceEnteringIdleArcade);
    }

  protected:
    void awake() override;
    void start() override;
};
