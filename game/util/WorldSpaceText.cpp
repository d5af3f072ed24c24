/*
 * Builds a canvas object with a text object below it and returns the text component, through whose
 * parent the caller reaches the canvas.
 */
#include "game/util/WorldSpaceText.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

engine::Text* addWorldSpaceText(engine::Transform& parent, const std::string& name, engine::Vector2 size,
                                float scale, int fontSize) {
    engine::GameObject* canvasObject = engine::GameObject::create(name, &parent);
    canvasObject->addComponent<engine::RectTransform>()->setSizeDelta(size);
    // A size of {200, 50} at scale 0.01 covers 2 by 0.5 units of the parent's space.
    canvasObject->transform().setLocalScale({scale, scale, scale});
    canvasObject->addComponent<engine::Canvas>()->renderMode = engine::CanvasRenderMode::WorldSpace;
    engine::GameObject* textObject = engine::GameObject::create("Text", &canvasObject->transform());
    auto& textRect = *textObject->addComponent<engine::RectTransform>();
    // Anchors on opposite corners with a zero size delta make the text rectangle follow the canvas
    // size.
    textRect.setAnchors({0, 0}, {1, 1});
    textRect.setSizeDelta({0, 0});
    auto* text = textObject->addComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->setColor(engine::Color::white());
    return text;
}
