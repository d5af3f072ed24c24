// A 1080 x 1920 screenshot taken by ScreenshotRecorder on the main thread (render of the main camera, pixel
// read-back, encoding, handing the bytes to a writer thread), in PNG and in JPEG, against encoding a pixel
// buffer of the same size directly. The writer threads' disk writes are waited for outside the timing.
// Aim: at most 1.3x the direct encoding.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/settings/data_folder.h"
#include "game/util/ScreenshotRecorder.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

struct World {
    LogCapture log;
    Engine engine;
    // The process id keeps runs going on at the same time in separate folders.
    fs::path folder = fs::temp_directory_path() / ("pp-bench-screenshots-" + std::to_string(::getpid()));
    ScreenshotRecorder* recorder = nullptr;
    std::vector<uint8_t> pixels;

    World() {
        // Clears what an earlier process with the same id may have left, before the folder comes
        // into use.
        fs::remove_all(folder);
        setDataFolder(folder);
        Screen::setSize(kWidth, kHeight);
        GameObject* cameraObject = GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        auto* camera = cameraObject->addComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundGradient = true;
        // As bytes this is 255, 128, 0, the colour the pixel buffer below runs towards.
        camera->backgroundBottomColor = Color(1, 0.5f, 0, 1);
        recorder = GameObject::create("Recorder")->addComponent<ScreenshotRecorder>();
        recorder->captureWidths = {kWidth};
        recorder->captureHeights = {kHeight};
        recorder->onlyCaptureMainCamera = true;
        // The same picture as the recorder reads back: a vertical gradient.
        pixels.resize(size_t(kWidth) * kHeight * 3);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                uint8_t* p = &pixels[(size_t(y) * kWidth + size_t(x)) * 3];
                // Multiplying before dividing keeps the integer steps: at y = 960 the pixel is
                // 152, 102, 61. On the last row red is 254, since y never reaches kHeight.
                p[0] = uint8_t(49 + (255 - 49) * y / kHeight);
                p[1] = uint8_t(77 + (128 - 77) * y / kHeight);
                p[2] = uint8_t(121 - 121 * y / kHeight);
            }
    }
    ~World() {
        // The writers must finish before the folder is removed, or one could still be writing into
        // it.
        ScreenshotRecorder::waitForPendingWrites();
        setDataFolder({});
        fs::remove_all(folder);
    }
};

World& world() {
    static World w;
    return w;
}

template <class F>
double bestMillis(F&& f, int rounds) {
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
        // Outside the timed span but before the next round, so no disk write runs on beside a
        // later measurement.
        ScreenshotRecorder::waitForPendingWrites();
    }
    return best;
}

void compare(benchmark::State& state, ScreenshotRecorder::Format format, const char* name) {
    World& w = world();
    // Both benchmarks share the recorder, so each run sets its own format first.
    w.recorder->format = format;
    auto capture = [&] { w.recorder->CaptureScreenshot(); };
    auto direct = [&] {
        std::vector<uint8_t> bytes = format == ScreenshotRecorder::Format::PNG
                                         ? image_codec::encodePng(w.pixels.data(), kWidth, kHeight, 3)
                                         : image_codec::encodeJpg(w.pixels.data(), kWidth, kHeight, 3, 75);
        benchmark::DoNotOptimize(bytes.data());
    };
    // This loop's time includes waiting for the writers, so the ratio comes from the bestMillis
    // calls below instead, which start after these captures have run.
    for (auto _ : state) {
        capture();
        ScreenshotRecorder::waitForPendingWrites();
    }
    const double recorded = bestMillis(capture, 5);
    const double plain = bestMillis(direct, 5);
    state.counters["ratio_to_bare"] = recorded / plain;
    std::printf(
        "Screenshot %s %dx%d: capture and encode %.1f ms, direct encoding %.1f ms: ratio %.2f (aim <= 1.3)\n",
        name, kWidth, kHeight, recorded, plain, recorded / plain);
    // Every capture has been waited for, so no writer is using the directory. The recorder's
    // folder is cleared too, so the next format starts with it empty.
    fs::remove_all(w.folder / "screenshots");
    w.recorder->folder.clear();
}

void BM_ScreenshotPng(benchmark::State& state) {
    compare(state, ScreenshotRecorder::Format::PNG, "PNG");
}
// With a fixed count the library need not search for one by calling the function again with
// growing counts, which would repeat the ten extra rounds and the printed line.
BENCHMARK(BM_ScreenshotPng)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_ScreenshotJpg(benchmark::State& state) {
    compare(state, ScreenshotRecorder::Format::JPG, "JPEG");
}
BENCHMARK(BM_ScreenshotJpg)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
