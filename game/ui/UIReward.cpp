/*
 * Registers the reward screen's lists, images and texts by name with the type builder, which lets
 * a template fill them, and adds no behaviour of its own to the base screen.
 */
#include "game/ui/UIReward.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

void UIReward::describe(engine::TypeBuilder<UIReward>& t) {
    t.field("rewardSprites", &UIReward::rewardSprites)
        .field("rewardOutlineSprites", &UIReward::rewardOutlineSprites)
        .field("unlockLevelIndexes", &UIReward::unlockLevelIndexes)
        .field("unlockMessages", &UIReward::unlockMessages)
        .field("rewardImage", &UIReward::rewardImage)
        .field("rewardImageOutline", &UIReward::rewardImageOutline)
        .field("unlockedText", &UIReward::unlockedText)
        .field("levelText", &UIReward::levelText);
}

PP_TYPE_IMPL(UIReward)
