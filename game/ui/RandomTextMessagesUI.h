// Floating texts that rise from a world object: every `rate` seconds while the screen is active a text
// from `messages` (in order, cyclically) appears at the object's place on the canvas with a light haptic,
// drifts a random way for 2 s and fades out over its second half.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/ui/UIManager.h"

namespace engine {
class Transform;
}

class RandomTextMessagesUI : public UIManager {
    PP_TYPE(RandomTextMessagesUI, UIManager)
  public:
    static constexpr float kDriftSeconds = 2;
    static constexpr float kFadeDelaySeconds = 1;
    static constexpr float kFadeSeconds = 1;
    static constexpr float kDriftX = 200;
    static constexpr float kDriftY = 250;

    std::vector<std::string> messages;
    float rate = 0.5f;
    engine::Handle<engine::Transform> worldTransform;
    engine::AssetRef<engine::GameObject> textPrefab;  // root or a child carries a RichText
    int messageIndex = 0;

    static void describe(engine::TypeBuilder<RandomTextMessagesUI>& t);

    // One floating text now.
    void spawnMessage();

  protected:
    void start() override;

  private:
    engine::Task doSpawn();
};
