// A celebration step that spawns its effect by kind, for scene events; it never registers with a level.
#pragma once

#include <cstdint>

#include "engine/content/asset_ref.h"
#include "engine/scene/field_codec.h"
#include "game/core/CutScene.h"

class LevelCompletionCelebration : public CutScene {
    PP_TYPE(LevelCompletionCelebration, CutScene)
  public:
    enum class CelebrationType : int32_t { Normal = 0, Love = 1, None = 2 };

    engine::AssetRef<engine::GameObject> normalEffectPrefab;
    engine::AssetRef<engine::GameObject> loveEffectPrefab;

    static void describe(engine::TypeBuilder<LevelCompletionCelebration>& t);

    // One more effect instance under this object, at local zero; nothing for None.
    void celebrate(CelebrationType type);

  protected:
    void start() override {}
};

PP_ENUM(LevelCompletionCelebration::CelebrationType,
        {LevelCompletionCelebration::CelebrationType::Normal, "Normal"},
        {LevelCompletionCelebration::CelebrationType::Love, "Love"},
        {LevelCompletionCelebration::CelebrationType::None, "None"})
