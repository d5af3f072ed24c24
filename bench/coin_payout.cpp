// A 5x dial payout: 375 coins launched at once by CurrencyAnimation (each a copy of the coin image with
// three tweens, fade in, shrink and the eased flight whose update callback moves it) and stepped to the
// end of the longest flight, while the currency panel counts its label up from 0 to 375. The bare loop
// evaluates the same eases at the same fractions and writes the same positions and scales into plain
// arrays, plus the counted label. Reported: nanoseconds per payout of each and ratio_to_bare (aim <= 4).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "engine/random/rand.h"
#include "engine/register_all_types.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/RegisterAllTypes.h"
#include "game/ui/rewards/CurrencyAnimation.h"
#include "game/ui/rewards/CurrencyPanel.h"
#include "game/util/RandomUtils.h"

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int kCoins = 375;
constexpr float kDuration = 2;                              // the dial's grant
constexpr int kFrames = int(kDuration * 1.5f / kStep) + 2;  // the longest flight, and its end
constexpr float kCountSeconds = 0.8f * kDuration;

struct World {
    engine::LogCapture log;
    engine::Engine engine;
    CurrencyAnimation* animation = nullptr;
    CurrencyPanel* panel = nullptr;
    engine::Transform* from = nullptr;
    engine::Transform* to = nullptr;

    World() {
        engine::Tweens::reset();
        engine::Rand::initState(5);
        engine::GameObject* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
        engine::RectTransform::of(*canvas);
        engine::GameObject* coin = engine::GameObject::create("Coin", &canvas->transform());
        engine::RectTransform::of(*coin).setSizeDelta({48, 48});
        coin->addComponent<engine::Image>();
        coin->setActive(false);
        from = &engine::GameObject::create("Claim", &canvas->transform())->transform();
        from->setPosition({540, 400, 0});
        engine::GameObject* panelObject = engine::GameObject::create("Panel", &canvas->transform());
        panelObject->transform().setPosition({900, 1800, 0});
        to = &panelObject->transform();
        panel = panelObject->addComponent<CurrencyPanel>();
        panel->text =
            engine::GameObject::create("Count", &panelObject->transform())->addComponent<engine::Text>();
        panel->updatePeriodically = false;
        animation = canvas->addComponent<CurrencyAnimation>();
        animation->currencyEffectImage = &engine::RectTransform::of(*coin);
        animation->duration = kDuration;
        engine.runFrames(2, kStep);
    }
    ~World() { engine::Tweens::reset(); }

    void payout() {
        animation->animateCurrency(from, to, kCoins);
        panel->animateCount(kCountSeconds, 0, kCoins);
        engine.runFrames(kFrames, kStep);
    }
};

// The same arithmetic without objects or tweens: per coin a random size, arc weight and flight factor,
// then per frame the fade-in, the shrink, the default-eased flight parameter and the arc, written out.
struct Bare {
    std::vector<engine::Vector3> positions = std::vector<engine::Vector3>(kCoins);
    std::vector<float> scales = std::vector<float>(kCoins);
    std::vector<float> alphas = std::vector<float>(kCoins);
    std::vector<float> size = std::vector<float>(kCoins), weight = std::vector<float>(kCoins),
                       flight = std::vector<float>(kCoins);
    std::string label;

    void payout() {
        const engine::Vector3 start{540, 400, 0}, target{900, 1800, 0};
        for (int i = 0; i < kCoins; ++i) {
            size[size_t(i)] = RandomUtils::getRange(0.75f, 1.25f);
            weight[size_t(i)] = RandomUtils::getRange(1.f, 1.f);
            flight[size_t(i)] = kDuration * RandomUtils::getRange(0.75f, 1.5f);
        }
        const float half = kDuration * 0.5f;
        for (int frame = 1; frame <= kFrames; ++frame) {
            const float now = float(frame) * kStep;
            for (size_t i = 0; i < size_t(kCoins); ++i) {
                if (now > flight[i] + kStep) continue;
                alphas[i] = engine::evaluate(engine::kDefaultEase, engine::mathf::clamp01(now / 0.25f));
                scales[i] = size[i] * (1 - engine::evaluate(engine::kDefaultEase,
                                                            engine::mathf::clamp01((now - half) / half)));
                const float t =
                    engine::evaluate(engine::kDefaultEase, engine::mathf::clamp01(now / flight[i]));
                const float linearY = engine::mathf::lerpUnclamped(start.y, target.y, t);
                const float easedY = engine::mathf::lerpUnclamped(
                    start.y, target.y, engine::evaluate(engine::Ease::InOutBack, t));
                positions[i] = {engine::mathf::lerpUnclamped(start.x, target.x, t),
                                weight[i] * easedY + (1 - weight[i]) * linearY, 0};
            }
            const float c =
                engine::evaluate(engine::kDefaultEase, engine::mathf::clamp01(now / kCountSeconds));
            label = std::to_string(engine::mathf::roundToInt(c * kCoins));
        }
    }
};

template <class F>
double nanosOf(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count();
}

void BM_DialPayout(benchmark::State& state) {
    World world;
    Bare bare;
    world.payout();  // warm: pools and lists grown
    bare.payout();
    double realNs = 0, bareNs = 0;
    for (auto _ : state) {
        realNs += nanosOf([&] { world.payout(); });
        bareNs += nanosOf([&] { bare.payout(); });
        benchmark::DoNotOptimize(bare.positions.data());
        benchmark::ClobberMemory();
    }
    const double n = double(state.iterations());
    state.counters["payout_ns"] = realNs / n;
    state.counters["bare_ns"] = bareNs / n;
    state.counters["ratio_to_bare"] = realNs / bareNs;
    state.counters["label"] = double(std::stoi(world.panel->text->text));
}
BENCHMARK(BM_DialPayout)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::registerAllTypes();
    game::registerAllTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
