// The end-of-frame cost of the guide-point handles: 20 handles on the HUD, one of them touched and its
// control point moving every frame, so each frame moves all 20 over their control points and evaluates the
// moving one's progress (its vicinity to a goal: colour, scale, completion check), against a bare loop of
// the 20 world-to-canvas projections the handles need. Aim: at most 3x.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "best_time.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/task/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/InputManager.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/guidepoints/GuidePointSpriteHost.h"
#include "game/guidepoints/IKLevel.h"
#include "game/guidepoints/TouchPlane.h"
#include "game/guidepoints/VicinityGuidePointProgressProviderBehavior.h"
#include "game/guidepoints/VicinityProgressProvider.h"

namespace {

// The handles stand in rows of 5, so 20 make 4 rows.
constexpr int kHandles = 20;

// A minimal host for the handles: it builds a sprite under the canvas for a guide point that asks
// for one. canvas must be set before the first request, so World fills it in before it activates
// the level.
class BenchHud : public engine::Behaviour, public GuidePointSpriteHost {
    PP_TYPE_INLINE(BenchHud, engine::Behaviour)
  public:
    engine::Transform* canvas = nullptr;
    GuidePointSprite* createGuidePointSprite(GuidePoint* guidePoint) override {
        // Created inactive so that the guide point and the followed transform are in place before
        // the sprite component becomes active.
        engine::GameObject* object = engine::GameObject::createInactive("Sprite", canvas);
        engine::RectTransform::of(*object).setSizeDelta({60, 60});
        object->addComponent<engine::Image>();
        auto* sprite = object->addComponent<GuidePointSprite>();
        sprite->guidePoint = guidePoint;
        sprite->followedTransform = guidePoint->controlPoint;
        object->setActive(true);
        return sprite;
    }
    void destroyGuidePointSprite(GuidePoint*) override {}
};

// Builds the scene once, brings it to the state with one handle touched, and then offers the two
// pieces of work to compare. log comes before engine, so it outlives the engine on destruction.
struct World {
    engine::LogCapture log;
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    engine::RectTransform* canvasRect = nullptr;
    std::vector<GuidePoint*> points;
    std::vector<engine::Vector3> positions;
    int frame = 0;

    World() {
        engine::Screen::setSize(1080, 1920);
        engine::GameObject* cameraObject = engine::GameObject::create("Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        cameraObject->transform().setPosition({0, 0, -600});
        engine::GameObject* hudObject = engine::GameObject::create("Hud");
        auto* hud = hudObject->addComponent<BenchHud>();
        engine::GameObject* canvasObject = engine::GameObject::create("Canvas", &hudObject->transform());
        canvasObject->addComponent<engine::Canvas>();
        canvasRect = &engine::RectTransform::of(*canvasObject);
        hud->canvas = &canvasObject->transform();
        // The level stays inactive while its parts are put together, so the guide points, the
        // plane and the provider become active together, with the provider's target and the
        // behaviour's provider already set.
        engine::GameObject* root = engine::GameObject::createInactive("Level");
        root->addComponent<IKLevel>();
        engine::GameObject::create("Input", &root->transform())->addComponent<Vimbel::InputManager>();
        engine::GameObject* plane = engine::GameObject::create("Plane", &root->transform());
        plane->addComponent<TouchPlane>();
        for (int i = 0; i < kHandles; ++i) {
            engine::GameObject* object = engine::GameObject::create("Guide Point", &plane->transform());
            // Columns 40 apart from x = -80 to 80, rows 60 apart from y = -90 to 90. Handle 7 is
            // in column 2 of row 1, at (0, -30).
            object->transform().setPosition({float(i % 5) * 40 - 80, float(i / 5) * 60 - 90, 0});
            points.push_back(object->addComponent<GuidePoint>());
            positions.push_back(object->transform().position());
        }
        // The touched one is measured against a goal, so its evaluation reads a provider.
        engine::GameObject* goal = engine::GameObject::create("Goal", &root->transform());
        // The touched handle runs from x = -80 to -41 at y = -90, so its distance to this goal
        // varies between 290 and about 265 and the progress has a new input each frame.
        goal->transform().setPosition({120, 120, 0});
        auto* provider = engine::GameObject::create("Provider", &root->transform())
                             ->addComponent<VicinityProgressProvider>();
        provider->target = &goal->transform();
        auto* behavior =
            points.front()->gameObject().addComponent<VicinityGuidePointProgressProviderBehavior>();
        behavior->progressProvider = provider;
        root->setActive(true);
        // Nothing here assigns controlPoint, so it is read only after the level has been
        // activated.
        provider->movedObject = points.front()->controlPoint;
        engine.runFrames(12);
        // The touch is set by hand, without any input event, after twelve frames of settling; two
        // more frames let the touched state take effect before anything is timed.
        points.front()->isTouchDown = true;
        engine.runFrames(2);
    }

    // One end of frame: the touched control point has moved since the last one.
    void endOfFrame() {
        ++frame;
        // Moves one unit to the right per call and jumps back to -80 when frame reaches a multiple
        // of 40. The move comes before the tasks resume, so they work with the new position.
        points.front()->controlPoint->setPosition({float(frame % 40) - 80, -90, 0});
        // Resumes just the tasks waiting for the end of the frame, so the updates of a full engine
        // step stay out of the time.
        engine.tasks().resumeEndOfFrame();
    }
    void bareProjections() {
        const engine::Rect r = canvasRect->rect();
        float sum = 0;
        for (GuidePoint* point : points) {
            const engine::Vector3 v = camera->worldToViewportPoint(point->controlPoint->position());
            // Viewport coordinates run from 0 to 1, so subtracting 0.5 measures from the canvas
            // centre: 0.75 on a canvas 1000 wide is 250 to the right.
            sum += (v.x - 0.5f) * r.width + (v.y - 0.5f) * r.height;
        }
        // Without a use of the sum the compiler could drop the whole loop.
        benchmark::DoNotOptimize(sum);
    }
};

// Built on first use and shared by both benchmarks, so frame keeps counting from one to the other.
World& world() {
    static World w;
    return w;
}

void BM_BareCanvasProjections(benchmark::State& state) {
    World& w = world();
    for (auto _ : state)
        w.bareProjections();
    state.SetItemsProcessed(state.iterations() * kHandles);
}
BENCHMARK(BM_BareCanvasProjections);

void BM_GuidePointSpritesEndOfFrame(benchmark::State& state) {
    World& w = world();
    for (auto _ : state)
        w.endOfFrame();
    state.SetItemsProcessed(state.iterations() * kHandles);
    // Measured after the benchmark loop, so it does not add to the reported time. Both sides go
    // through the same helper with the same arguments, which keeps the ratio fair. The library may
    // call this function several times while it looks for an iteration count, and the line is
    // printed each time.
    const double sprites = bestNanos([&] { w.endOfFrame(); }, 200, 15);
    const double bare = bestNanos([&] { w.bareProjections(); }, 200, 15);
    state.counters["ratio_to_bare"] = sprites / bare;
    std::printf(
        "guide-point handles, %d with one touched and moving: %.0f ns per end of frame, bare projections "
        "%.0f "
        "ns: ratio %.2f (aim <= 3)\n",
        kHandles, sprites, bare, sprites / bare);
}
BENCHMARK(BM_GuidePointSpritesEndOfFrame);

}  // namespace

BENCHMARK_MAIN();
