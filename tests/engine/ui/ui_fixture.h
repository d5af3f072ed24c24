// A 1000 x 2000 pixel screen with one overlay canvas at scale 1 (canvas units are pixels, the canvas
// centre is at (500, 1000)), and helpers to build UI elements.
#pragma once

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class UITest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::reset();
        Screen::setSize(1000, 2000);
        Input::reset();
        canvasObject = GameObject::create("Canvas");
        canvas = canvasObject->addComponent<Canvas>();
    }
    void TearDown() override {
        Input::reset();
        Screen::reset();
    }

    // An element of `size` at `position` (anchored at the parent's centre).
    RectTransform& element(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
        GameObject* g = GameObject::create(name, &(parent ? parent : canvasObject)->transform());
        RectTransform& rt = RectTransform::of(*g);
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(position);
        return rt;
    }
    Image& image(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
        return *element(name, parent, position, size).gameObject().addComponent<Image>();
    }
    std::vector<std::string> hitNames(Vector2 screenPoint) {
        std::vector<std::string> names;
        for (auto& r : EventSystem::current().raycastAll(screenPoint))
            names.push_back(r.gameObject->name());
        return names;
    }
    void frame() { engine.step(1.f / 60.f); }

    Engine engine;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine
