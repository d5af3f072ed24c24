/*
 * Shows the star count and flies coins into the panel. A burst places the emitter, creates tweened
 * coin objects and then schedules one star. The star is added by its own timed task, not by a coin
 * arriving, so it counts even if no coin flies. Scheduling a star also shows the panel and
 * restarts its hide timer. Sliding relies on the rect and resting position recorded in awake,
 * which must run first.
 */
#include "game/core/StarPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_image.h"
#include "game/core/StarManager.h"
#include "game/util/RandomUtils.h"
#include "game/util/TransformUtils.h"

void StarPanel::describe(engine::TypeBuilder<StarPanel>& t) {
    t.field("icon", &StarPanel::icon)
        .field("text", &StarPanel::text)
        .field("coinParticleImage", &StarPanel::coinParticleImage);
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
    // Turns the 0 to 1 viewport position into canvas units measured from the pivot. On a canvas
    // 1000 wide with pivot 0.5, a viewport x of 0.75 becomes 250.
    const engine::Vector3 local{(viewport.x - pivot.x) * size.x, (viewport.y - pivot.y) * size.y, 0.0f};
    emitter.transform().setPosition(canvasRect->transform().transformPoint(local));
}

}  // namespace

void StarPanel::flyCoins(engine::UIParticleImage& emitter) {
    // Coins become siblings of the emitter, so an emitter without a parent gives them no place and
    // none are made.
    engine::Transform* layer = emitter.transform().parent();
    if (!layer) return;
    const engine::Vector3 from = emitter.transform().position();
    // Both ends are sampled once, so coins in flight do not follow a panel that moves.
    const engine::Vector3 to = transform().position();
    // The upper limit keeps the index passed to particleLifetime below totalParticles().
    const int count = std::clamp(emitter.burstCount, 0, emitter.totalParticles());
    for (int i = 0; i < count; ++i) {
        engine::GameObject* coin = engine::GameObject::create("Coin", layer);
        engine::RectTransform& rect = engine::RectTransform::of(*coin);
        rect.setSizeDelta({kCoinSize, kCoinSize});
        auto* image = coin->addComponent<engine::Image>();
        image->setColor(emitter.color());
        // Keeps flying coins from catching touches meant for the UI beneath them.
        image->raycastTarget = false;
        // Spread evenly round the emitter (golden angle), then into the panel.
        const float angle = 2.39996f * float(i);
        // Gives three rings by i % 3: half, three quarters and the whole of kBurstSpread.
        const float reach = kBurstSpread * (0.5f + 0.5f * float(i % 3) / 2.0f);
        const engine::Vector3 thrown = from + engine::Vector3{std::cos(angle), std::sin(angle), 0.0f} * reach;
        coin->transform().setPosition(from);
        const float life = emitter.particleLifetime(i);
        // A coin with a lifetime of 1 second is thrown outwards for 0.3 seconds, then flies to the
        // panel for 0.7 while shrinking to half size. The callback comes last because the tweens
        // use the coin's transform until then.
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
        // The panel itself may still be hidden (inactive) when the first coins fly.
        if (const engine::Canvas* canvas = getComponentInParent<engine::Canvas>(true))
            placeOverWorldPoint(*emitter, *canvas, position);
        // A starCount of 0 or less gives an empty burst, and the upper bound keeps the product
        // limited. flyCoins reads the number back from burstCount, so that must be set before the
        // call.
        const int coins = kCoinsPerStar * std::clamp(starCount, 0, 1000);
        emitter->burstCount = coins;
        emitter->setEmissionRate(float(coins));
        emitter->gameObject().setActive(true);
        emitter->play();
        flyCoins(*emitter);
    }
    // One star, whatever the burst's density.
    addStarAfterDelay(RandomUtils::getRange(kMinCoinFlight, kMaxCoinFlight));
}

void StarPanel::awake() {
    rt_ = &engine::RectTransform::of(gameObject());
    // The authored position is the resting place for later slides, so it has to be read before a
    // slide moves the panel.
    originalPosition_ = rt_->anchoredPosition();
}

void StarPanel::start() {
    refreshText();
    startTask(monitorCount());
}

engine::Task StarPanel::monitorCount() {
    while (true) {
        co_await engine::waitSeconds(kRefreshSeconds);
        // Ends the loop instead of skipping a round, so it does not resume by itself when the
        // panel is enabled again.
        if (!isActiveAndEnabled()) co_return;
        refreshText();
    }
}

void StarPanel::refreshText() {
    engine::Text* label = text.get();
    StarManager* stars = StarManager::Instance();
    // Until a StarManager has woken, the label keeps its present text.
    if (label && stars) label->setText(std::to_string(stars->getStarCount()));
}

void StarPanel::addStarAfterDelay(float delay) {
    if (!gameObject().activeSelf()) {
        gameObject().setActive(true);
        // Zero duration applies at once, so a panel just activated starts its fade from
        // transparent instead of flashing up.
        setAlpha(0, 0);
    }
    setVisible(true);
    startTask(doAddStarAfterDelay(delay));
    // Only the hide timer is replaced; star tasks already running go on and add their stars. A
    // second star halfway through kHideDelay keeps the panel up for one and a half times that
    // delay in total.
    hideCoroutine_.stop();
    hideCoroutine_ = startTask(hideAfterDelay());
}

engine::Task StarPanel::hideAfterDelay() {
    co_await engine::waitSeconds(kHideDelay);
    setVisible(false);
}

engine::Task StarPanel::doAddStarAfterDelay(float delay) {
    co_await engine::waitSeconds(delay);
    if (StarManager* stars = StarManager::Instance()) stars->incrementStarCount();
    refreshText();
    // Stars can land close together. Ending the earlier pop keeps two tweens from driving the same
    // scale.
    scaleTween_.kill();
    transform().setLocalScale(engine::Vector3::one() * kPopScale);
    scaleTween_ = engine::tween::scale(&transform(), 1.0f, kPopSeconds).setEase(engine::Ease::OutBack);
}

void StarPanel::setVisible(bool v) {
    // Repeated requests for the same state do nothing, so a star added while the panel is shown
    // does not make it slide in again.
    if (v == visible_) return;
    visible_ = v;
    engine::RectTransform* rt = rt_;
    // Flipping the sign of y mirrors the resting place across the anchor: resting at -80 gives a
    // hidden y of 80.
    const engine::Vector2 hidden{originalPosition_.x, -originalPosition_.y};
    // A panel caught sliding out slides back from where it is; otherwise it comes in from above the edge.
    const bool wasSliding = moveTween_.isActive();
    // Must follow the isActive() check above, which asks whether this very tween was still
    // running.
    moveTween_.kill();
    if (v) {
        const engine::Vector2 from = wasSliding ? rt->anchoredPosition() : hidden;
        rt->setAnchoredPosition(from);
    }
    moveTween_ = engine::Tweens::to(
        this, [rt] { return rt->anchoredPosition(); },
        [rt](engine::Vector2 p) { rt->setAnchoredPosition(p); }, v ? originalPosition_ : hidden,
        kSlideSeconds);
    setAlpha(v ? 1.0f : 0.0f, kSlideSeconds);
}

void StarPanel::setAlpha(float value, float duration) {
    std::vector<engine::Graphic*> graphics;
    TransformUtils::findAll<engine::Graphic>(&transform(), graphics, kFadeDepth, false);
    for (engine::Graphic* graphic : graphics) {
        // A duration of about 0 writes the alpha directly and creates no tween, so the value holds
        // as soon as the call returns.
        if (engine::mathf::approximately(duration, 0)) {
            graphic->setAlpha(value);
            continue;
        }
        engine::Tweens::toAlpha(
            graphic, [graphic] { return graphic->color(); },
            [graphic](engine::Color c) { graphic->setColor(c); }, value, duration);
    }
}

PP_TYPE_IMPL(StarPanel)
