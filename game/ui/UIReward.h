// A reward screen: the pictures of the rewards and the levels that unlock them, filled by its template.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "game/ui/UIManager.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIReward : public UIManager {
    PP_TYPE(UIReward, UIManager)
  public:
    std::vector<std::shared_ptr<engine::Sprite>> rewardSprites;
    std::vector<std::shared_ptr<engine::Sprite>> rewardOutlineSprites;
    std::vector<int> unlockLevelIndexes;
    std::vector<std::string> unlockMessages;
    engine::Handle<engine::Image> rewardImage;
    engine::Handle<engine::Image> rewardImageOutline;
    engine::Handle<engine::Text> unlockedText;
    engine::Handle<engine::Text> levelText;

    static void describe(engine::TypeBuilder<UIReward>& t);

    // Every reward is offered; nothing runs out.
    bool isNextRewardAvailable() const { return true; }
};
