// Shared pieces of the render tests: a fresh engine and clean render state per test, scene builders,
// and golden-image comparison.
//
// Golden images live in tests/engine/render/golden/<name>.png (other tests may keep theirs in a folder of
// their own, matchesGoldenFile). Run the tests with PP_UPDATE_GOLDEN=1 to (re)write them from the current
// output instead of comparing; look at them before committing.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image_codec.h"
#include "engine/render/material.h"
#include "engine/render/overlay.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace engine::testing {

inline void resetRenderState() {
    Screen::reset();
    RenderSettings::reset();
    Display::reset();
    Overlay::removeAllDrawers();
    RenderTexture::setActive(nullptr);
}

class RenderTest : public ::testing::Test {
  protected:
    RenderTest() { resetRenderState(); }
    ~RenderTest() override { resetRenderState(); }

    // A camera at `position` looking at `target`.
    Camera* addCamera(Vector3 position, Vector3 target = Vector3::zero(), const char* name = "Camera") {
        GameObject* go = GameObject::create(name);
        go->transform().setPosition(position);
        go->transform().lookAt(target);
        return go->addComponent<Camera>();
    }

    // A primitive with its own material of the shader and colour.
    GameObject* addPrimitive(PrimitiveType type, Vector3 position, Color color,
                             const char* shader = "Standard") {
        GameObject* go = createPrimitive(type);
        go->transform().setPosition(position);
        auto m = Material::create(shader, "Test");
        m->setColor(color);
        go->getComponent<MeshRenderer>()->setSharedMaterial(m);
        return go;
    }

    // Renders the camera into a fresh render texture of the given size and returns it.
    std::shared_ptr<RenderTexture> renderToTexture(Camera& camera, int width, int height) {
        auto rt = std::make_shared<RenderTexture>(width, height);
        camera.targetTexture = rt;
        camera.render();
        return rt;
    }

    LogCapture log;
    Engine engine;
};

// Next to this file (so the tests find them from any working folder), or in PP_GOLDEN_DIR when set.
inline std::string goldenPath(const std::string& name) {
    if (const char* dir = std::getenv("PP_GOLDEN_DIR")) return std::string(dir) + "/" + name + ".png";
    return std::string(PP_SOURCE_DIR) + "/tests/engine/render/golden/" + name + ".png";
}

inline bool updatingGolden() {
    const char* v = std::getenv("PP_UPDATE_GOLDEN");
    return v && *v && std::string(v) != "0";
}

// Compares a frame with the golden image in file `path`: the sizes must match, at most
// `maxDifferentFraction` of the pixels may differ by more than `channelTolerance` in any channel. A
// failing frame is written to /tmp/<name>.actual.png.
inline ::testing::AssertionResult matchesGoldenFile(const FrameBuffer& frame, const std::string& path,
                                                    const std::string& name, int channelTolerance = 8,
                                                    double maxDifferentFraction = 0.01) {
    const image_codec::Image actual = image_codec::fromFrameBuffer(frame);
    if (updatingGolden()) {
        if (!image_codec::writeFile(path, image_codec::encodePng(actual)))
            return ::testing::AssertionFailure() << "could not write " << path;
        return ::testing::AssertionSuccess() << "updated " << path;
    }
    auto bytes = image_codec::readFile(path);
    if (!bytes)
        return ::testing::AssertionFailure()
               << "no golden image " << path << " (run with PP_UPDATE_GOLDEN=1)";
    auto expected = image_codec::decode(*bytes, 4);
    if (!expected) return ::testing::AssertionFailure() << path << " is not an image";
    if (expected->width != actual.width || expected->height != actual.height)
        return ::testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << ", golden "
                                             << expected->width << "x" << expected->height;
    size_t different = 0;
    int worst = 0;
    for (size_t i = 0; i < actual.pixels.size(); i += 4) {
        int d = 0;
        for (int c = 0; c < 4; ++c)
            d = std::max(d, std::abs(int(actual.pixels[i + c]) - int(expected->pixels[i + c])));
        worst = std::max(worst, d);
        if (d > channelTolerance) ++different;
    }
    const double fraction = double(different) / double(actual.width * actual.height);
    if (fraction > maxDifferentFraction) {
        const std::string failed = "/tmp/" + name + ".actual.png";
        image_codec::writeFile(failed, image_codec::encodePng(actual));
        return ::testing::AssertionFailure()
               << different << " pixels differ from " << path << " (worst channel " << worst
               << "); the frame is in " << failed;
    }
    return ::testing::AssertionSuccess();
}

// The same with the golden image tests/engine/render/golden/<name>.png.
inline ::testing::AssertionResult matchesGolden(const FrameBuffer& frame, const std::string& name,
                                                int channelTolerance = 8,
                                                double maxDifferentFraction = 0.01) {
    return matchesGoldenFile(frame, goldenPath(name), name, channelTolerance, maxDifferentFraction);
}

}  // namespace engine::testing
