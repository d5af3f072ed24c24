/*
 * Schedules its own removal at start; without a confetti image the delay it asks for is 0.
 */
#include "game/ui/LevelCelebrationUI.h"

void LevelCelebrationUI::start() {
    UIManager::start();
    const engine::UIParticleImage* confetti = confettiImage.get();
    hideAndDestroyAfterDelay(confetti ? confetti->totalDuration() : 0, kFadeOutSeconds);
}

PP_TYPE_IMPL(LevelCelebrationUI)
