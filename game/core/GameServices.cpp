/*
 * Keeps the single services object in a function-local static: install hands over ownership and
 * destroys the one before, Instance lends a plain pointer.
 */
#include "game/core/GameServices.h"

namespace {

std::unique_ptr<GameServices>& installed() {
    static std::unique_ptr<GameServices> services;
    return services;
}

}  // namespace

GameServices* GameServices::Instance() {
    return installed().get();
}

void GameServices::install(std::unique_ptr<GameServices> services) {
    installed() = std::move(services);
}
