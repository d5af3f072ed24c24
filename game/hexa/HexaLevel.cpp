#include "game/hexa/HexaLevel.h"

#include <functional>
#include <string>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/hexa/HexaGameHost.h"

void HexaLevel::describe(engine::TypeBuilder<HexaLevel>& t) {
    t.field("castle", &HexaLevel::castle);
}

HexaGameHost* HexaLevel::findGameHost() const {
    std::function<HexaGameHost*(const engine::Transform&, int)> search = [&](const engine::Transform& at,
                                                                             int depth) -> HexaGameHost* {
        if (!at.gameObject().activeInHierarchy()) return nullptr;
        if (auto* host = at.gameObject().getComponent<HexaGameHost>()) return host;
        if (depth == kHostSearchDepth) return nullptr;
        for (const engine::Transform* child : at.children())
            if (HexaGameHost* host = search(*child, depth + 1)) return host;
        return nullptr;
    };
    return search(transform(), 0);
}

void HexaLevel::startLevel() {
    Level::startLevel();
    HexaGameHost* host = findGameHost();
    if (!host) {
        // A content fault: the level's template lacks the family's game manager. The level stays up so
        // the game flow can still leave it.
        engine::Log::error("HexaLevel \"" + gameObject().name() + "\" has no Hexa.GameManager within " +
                               std::to_string(kHostSearchDepth) + " levels below it; nothing is started",
                           this);
        return;
    }
    if (playsOutsideItsFamily()) {
        if (engine::Camera* camera = engine::Camera::main(); camera && !borrowedCamera_) {
            borrowedCamera_ = camera;
            cameraWasOrthographic_ = camera->orthographic;
            cameraOrthographicSize_ = camera->orthographicSize;
            camera->orthographic = true;
        }
        host->playBoardOfSequence(getFamilyLevelIndex(), getDisplayLevelIndex());
        return;
    }
    // The family's own home screen starts its boards.
    if (host->startsFromHome()) return;
    host->playGame();
    host->enterPlaying();
}

void HexaLevel::onDestroy() {
    Level::onDestroy();
    if (engine::Camera* camera = borrowedCamera_.get()) {
        camera->orthographic = cameraWasOrthographic_;
        camera->orthographicSize = cameraOrthographicSize_;
    }
}

bool HexaLevel::handleBoardEnded(bool won) {
    if (!playsOutsideItsFamily()) return false;
    if (won)
        finishLevelWithSuccess();
    else
        finishLevelWithFailure();
    return true;
}

bool HexaLevel::hasCharacterCloserThan(engine::Vector3 at, float distance,
                                       const engine::GameObject* self) const {
    for (const auto& handle : characters) {
        const engine::GameObject* other = handle.get();
        if (other && other != self && (other->transform().position() - at).magnitude() < distance)
            return true;
    }
    return false;
}

void HexaLevel::spawnCharacter(engine::Vector3 position) {
    const HexaGameHost* host = findGameHost();
    const engine::GameObject* source = host ? host->characterTemplate() : nullptr;
    if (!source) return;
    // The oldest go first, so the marching column (and its per-frame spacing checks) stays bounded.
    while (characters.size() >= kMaxCharacters) {
        if (engine::GameObject* oldest = characters.front().get()) engine::destroy(oldest);
        characters.erase(characters.begin());
    }
    engine::GameObject* made =
        engine::instantiate(*source, position, engine::Quaternion::identity(), &transform());
    if (!made) return;
    const auto scatter = [&] {
        const float u = -kScatter + random.nextFloat() * 2 * kScatter;
        const float v = -kScatter + random.nextFloat() * 2 * kScatter;
        made->transform().setPosition({position.x + u, position.y, position.z + v});
    };
    int attempt = 0;
    for (; attempt < kPlacementAttempts; ++attempt) {
        if (!hasCharacterCloserThan(made->transform().position(), kCloseDistance, made)) break;
        scatter();
    }
    if (attempt == kPlacementAttempts) scatter();
    characters.emplace_back(made);
    spotsFrame_ = -1;
    // Templates are kept inactive; the copy wakes where it stands.
    made->setActive(true);
}

void HexaLevel::clearCharacters() {
    for (const auto& handle : characters)
        if (engine::GameObject* character = handle.get()) engine::destroy(character);
    characters.clear();
    spotsFrame_ = -1;
}

std::vector<CharacterSpot>& HexaLevel::characterSpots() {
    const int64_t frame = engine::Time::frameCount();
    if (frame != spotsFrame_) {
        spotsFrame_ = frame;
        spots_.clear();
        for (const auto& handle : characters)
            if (const engine::GameObject* character = handle.get())
                spots_.push_back({character, character->transform().position()});
    }
    return spots_;
}

PP_TYPE_IMPL(HexaLevel)
