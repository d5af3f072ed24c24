#include "game/core/GameManager.h"

void GameManager::executeActionAfterDelay(float delay, std::function<void()> action) {
    startTask(doExecuteActionAfterDelay(delay, std::move(action)));
}

engine::Task GameManager::doExecuteActionAfterDelay(float delay, std::function<void()> action) {
    co_await engine::waitSeconds(delay);
    if (action) action();
}

PP_REGISTER_TYPE(GameManager)
