#include "game/core/StarPanel.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_particle_image.h"
#include "game/core/StarManager.h"
#include "game/util/RandomUtils.h"

#include <algorithm>

void StarPanel::describe(engine::TypeBuilder<StarPanel>& t) {
    t.field("coinParticleImage", &StarPanel::coinParticleImage);
}

namespace {

// Moves the emitter over the world point as the main camera shows it on the canvas.
void placeOverWorldPoint(engine::UIParticleImage& emitter, const engine::Canvas& canvas,
                         engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::main();
    const auto* canvasRect = canvas.getComponent<engine::RectTransform>();
    if (!camera || !canvasRect) return;
    const engine::Vector3 viewport = camera->worldToViewportPoint(world);
    const engine::Vector2 size = canvasRect->rect().size();
    const engine::Vector2 pivot = canvasRect->pivot();
    const engine::Vector3 local{(viewport.x - pivot.x) * size.x, (viewport.y - pivot.y) * size.y, 0.0f};
    emitter.transform().setPosition(canvasRect->transform().transformPoint(local));
}

}  // namespace

void StarPanel::flyCoins(engine::UIParticleImage& emitter) {
    engine::Transform* layer = emitter.transform().parent();
    if (!layer) return;
    const engine::Vector3 from = emitter.transform().position();
    const engine::Vector3 to = transform().position();
    const int count = std::max(emitter.burstCount, 0);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* coin = engine::GameObject::create("Coin", layer);
        engine::RectTransform& rect = engine::RectTransform::of(*coin);
        rect.setSizeDelta({kCoinSize, kCoinSize});
        auto* image = coin->addComponent<engine::Image>();
        image->setColor(emitter.color());
        image->raycastTarget = false;
        // Spread evenly round the emitter (golden angle), then into the panel.
        const float angle = 2.39996f * float(i);
        const float reach = kBurstSpread * (0.5f + 0.5f * float(i % 3) / 2.0f);
        const engine::Vector3 thrown = from + engine::Vector3{std::cos(angle), std::sin(angle), 0.0f} * reach;
        coin->transform().setPosition(from);
        const float life = emitter.particleLifetime(i);
        engine::Tweens::sequence()
            .append(
                engine::tween::move(&coin->transform(), thrown, life * 0.3f).setEase(engine::Ease::OutQuad))
            .append(engine::tween::move(&coin->transform(), to, life * 0.7f).setEase(engine::Ease::InQuad))
            .join(engine::tween::scale(&coin->transform(), 0.5f, life * 0.7f))
            .appendCallback([coin] { engine::destroy(coin); });
    }
}

void StarPanel::animateCoinsFromWorldPosition(engine::Vector3 position, int starCount) {
    if (engine::UIParticleImage* emitter = coinParticleImage.get()) {
        if (const engine::Canvas* canvas = getComponentInParent<engine::Canvas>())
            placeOverWorldPoint(*emitter, *canvas, position);
        emitter->burstCount = kCoinsPerStar * starCount;
        emitter->gameObject().setActive(true);
        emitter->play();
        flyCoins(*emitter);
    }
    // One star, whatever the burst's density.
    const float flight = RandomUtils::getRange(kMinCoinFlight, kMaxCoinFlight);
    invoke(
        [] {
            if (StarManager* stars = StarManager::Instance()) stars->addStars(1);
        },
        flight);
}

PP_TYPE_IMPL(StarPanel)
