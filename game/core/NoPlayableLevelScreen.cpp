/*
 * Builds the fallback screen from engine objects alone: a canvas root that carries the component,
 * with a panel and a message as its children. The component keeps a handle to the text, so a
 * caller can reach the label. Repeated calls do not stack screens, because show first searches for
 * an existing one.
 */
#include "game/core/NoPlayableLevelScreen.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

// Above the HUD and the result screens, below nothing the game makes.
constexpr int kSortingOrder = 1000;

// Anchors at opposite corners with no extra size make the rectangle match its parent, whatever the
// parent's size.
engine::RectTransform& fillParent(engine::GameObject& object) {
    engine::RectTransform& rect = engine::RectTransform::of(object);
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    return rect;
}

}  // namespace

NoPlayableLevelScreen* NoPlayableLevelScreen::show() {
    const std::vector<NoPlayableLevelScreen*> shown = engine::findObjectsOfType<NoPlayableLevelScreen>();
    // If several exist, the first one found is returned and nothing is built.
    if (!shown.empty()) return shown.front();

    engine::GameObject* root = engine::GameObject::create("NoPlayableLevelScreen");
    root->addComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    auto* screen = root->addComponent<NoPlayableLevelScreen>();

    engine::GameObject* panel = engine::GameObject::create("Panel", &root->transform());
    fillParent(*panel);
    panel->addComponent<engine::Image>()->setColor({0.12f, 0.12f, 0.16f, 1});

    engine::GameObject* message = engine::GameObject::create("Message", &root->transform());
    engine::RectTransform& rect = fillParent(*message);
    // Pulls the left and right edges in by 60 units each, after fillParent has set them flush; the
    // height stays full.
    rect.setOffsetMin({60, 0});
    rect.setOffsetMax({-60, 0});
    auto* text = message->addComponent<engine::Text>();
    text->setText(kMessage);
    text->fontSize = 64;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->setColor({1, 1, 1, 1});
    screen->label = text;
    return screen;
}

PP_TYPE_IMPL(NoPlayableLevelScreen)
