// Floating texts in steady state: screens of RandomTextMessagesUI spawning a text every frame (rate one
// frame), so that each keeps about 120 texts alive (2 s of drift at 60 frames a second), each moved and
// faded by its own tweens and destroyed at the end. Measured as whole frames, for 1 and 4 screens; the
// cost per frame should grow with the texts alive, not with the texts ever made.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/random/rand.h"
#include "engine/register_all_types.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/RegisterAllTypes.h"
#include "game/ui/RandomTextMessagesUI.h"

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr const char* kTextPath = "bench/floating_text";

struct World {
    engine::LogCapture log;
    engine::Engine engine;

    explicit World(int screens) {
        engine::Tweens::reset();
        engine::Rand::initState(11);
        engine::Resources::registerTemplateFactory(kTextPath, [](engine::GameObject& root) {
            engine::RectTransform::of(root).setSizeDelta({320, 70});
            root.addComponent<engine::RichText>()->fontSize = 44;
        });
        engine::GameObject* camera = engine::GameObject::create("Main Camera");
        camera->tag = "MainCamera";
        camera->addComponent<engine::Camera>();
        engine::GameObject* source = engine::GameObject::create("Source");
        source->transform().setPosition({0, 1, 10});
        for (int k = 0; k < screens; ++k) {
            engine::GameObject* root = engine::GameObject::createInactive("Floating");
            root->addComponent<engine::Canvas>();
            auto* ui = root->addComponent<RandomTextMessagesUI>();
            ui->messages = {"Nice!", "Great!", "Wow!"};
            ui->rate = kStep;
            ui->worldTransform = &source->transform();
            ui->textPrefab = engine::AssetRef<engine::GameObject>(std::string(kTextPath));
            root->setActive(true);
        }
        engine.runSeconds(2.5f, kStep);  // the steady state: texts come and go at the same rate
    }
    ~World() {
        engine::Tweens::reset();
        engine::Resources::unloadAll();
        engine::Resources::unregisterTemplateFactory(kTextPath);
    }
};

void BM_FloatingMessagesFrame(benchmark::State& state) {
    World world(int(state.range(0)));
    for (auto _ : state)
        world.engine.runFrames(1, kStep);
    state.counters["texts alive"] = double(engine::findObjectsOfType<engine::RichText>().size());
}
BENCHMARK(BM_FloatingMessagesFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::registerAllTypes();
    game::registerAllTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
