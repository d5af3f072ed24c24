// The player's stars: road-sorting coins and character-puzzle results add to them, hints spend them. The
// count is kept in the stored settings through the `starCount` asset ("PersistedValue:" + its key), so it
// survives restarts; a player without stored stars has the asset's default. One in the scene, reached
// through Instance() once it has woken. Without the asset the stars are counted for the run only and the
// missing field is reported once.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/PersistedInt.h"

class StarManager : public engine::Behaviour {
    PP_TYPE(StarManager, engine::Behaviour)
  public:
    static StarManager* Instance() { return instance_.get(); }

    engine::AssetRef<PersistedInt> starCount;

    static void describe(engine::TypeBuilder<StarManager>& t);

    // The stored count; a stored value below 0 reads as 0.
    int getStarCount();
    // Adds `count` (negative to pay); the count never goes below 0.
    void addStars(int count);
    void incrementStarCount() { addStars(1); }

  protected:
    void awake() override { instance_ = this; }

  private:
    PersistedInt* stored();

    static inline engine::Handle<StarManager> instance_;
    // The run's count when no asset is set.
    int unstoredCount_ = 0;
    bool reportedMissing_ = false;
};
