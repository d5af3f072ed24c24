// Shared set-up of the screen tests: an engine stepped with an exact frame time, a clean tween library and
// display, object templates built in code under paths that are dropped again, and a root canvas.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/service_stand_ins.h"

namespace uitest {

// 1/64 s: sums of frames are exact, so "0.5 s after" is exactly 32 frames.
inline constexpr float kFrame = 1.f / 64.f;

class UiTestScene {
  public:
    // The engine's tweens and loaded resources start and end with it.
    UiTestScene() {
        engine::Screen::reset();
        testsupport::resetServiceStandIns();
    }
    ~UiTestScene() {
        for (const std::string& path : templates_)
            engine::Resources::unregisterTemplateFactory(path);
        engine::Screen::reset();
        testsupport::resetServiceStandIns();
    }
    UiTestScene(const UiTestScene&) = delete;
    UiTestScene& operator=(const UiTestScene&) = delete;

    engine::Engine& engine() { return engine_; }
    engine::LogCapture& log() { return log_; }

    void frames(int count) { engine_.runFrames(count, kFrame); }
    // Whole frames covering `seconds` (rounded to the nearest frame).
    void seconds(float s) { frames(int(s / kFrame + 0.5f)); }

    // Registers a template built in code; the path is unregistered when the scene ends.
    std::string addTemplate(const std::string& path, std::function<void(engine::GameObject&)> build) {
        engine::Resources::registerTemplateFactory(path, std::move(build));
        templates_.push_back(path);
        return path;
    }
    engine::GameObject& instantiate(const std::string& path, engine::Transform* parent = nullptr) {
        engine::GameObject* prefab =
            engine::Resources::load<engine::GameObject>(path, engine::LoadMode::Required);
        return *engine::instantiate(*prefab, parent);
    }

    // A root screen-space canvas (1080 x 1920 by default).
    engine::GameObject& canvas(const std::string& name = "Canvas") {
        engine::GameObject* object = engine::GameObject::create(name);
        object->addComponent<engine::Canvas>();
        return *object;
    }

  private:
    engine::LogCapture log_;
    engine::Engine engine_;
    std::vector<std::string> templates_;
};

// A child object with a RectTransform (and the component T when given).
inline engine::GameObject& child(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* object = engine::GameObject::create(name, &parent.transform());
    engine::RectTransform::of(*object);
    return *object;
}

inline engine::Image& image(engine::GameObject& parent, const std::string& name, float alpha = 1) {
    engine::Image* img = child(parent, name).addComponent<engine::Image>();
    img->setAlpha(alpha);
    return *img;
}

}  // namespace uitest
