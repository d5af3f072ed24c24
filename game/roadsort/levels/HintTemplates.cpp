/*
 * Builds three small object trees in code and registers each builder under its resource path. A
 * builder is handed a root object and adds its components and children to that root. Code that
 * asks for one of these paths depends on registerFactories() having run first.
 */
#include "game/roadsort/levels/HintTemplates.h"

#include "engine/content/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/roadsort/board/PathBarrier.h"
#include "game/ui/ImageFollowingWorldTarget.h"

namespace RoadSort {

namespace {

constexpr float kTrailWidth = 0.35f;
constexpr float kHandSize = 80.0f;
// Height of the glyph box's top edge above the followed point, in the same units as kHandSize.
constexpr float kTipLift = 40.0f;
constexpr float kRailWidth = 0.07f;
constexpr float kRailHeight = 0.16f;

void buildTrail(engine::GameObject& root) {
    auto* trail = root.addComponent<engine::TrailRenderer>();
    // The trail starts switched off, so whoever uses the template must turn emission on once the
    // trail is in place.
    trail->emitting = false;
    trail->minVertexDistance = 0.05f;
    trail->setWidthMultiplier(kTrailWidth);
    trail->setStartColor({1, 1, 1, 0.9f});
    trail->setEndColor({1, 1, 1, 0.0f});
    trail->setSharedMaterial(engine::Material::create("Unlit/Color", "Board Hint Trail"));
}

void buildHand(engine::GameObject& root) {
    engine::RectTransform& rect = engine::RectTransform::of(root);
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setSizeDelta({kHandSize, kHandSize});
    root.addComponent<ImageFollowingWorldTarget>();
    // The fingertip is the top middle of the hand, on the followed point: a white glyph with a dark
    // copy under it, so it reads on the light board and the dark roads alike.
    for (bool shadow : {true, false}) {
        // The shadow is created first, which makes the white glyph the later sibling, so it lands
        // on top.
        engine::GameObject* hand = engine::GameObject::create(shadow ? "Shadow" : "Hand", &root.transform());
        engine::RectTransform& handRect = engine::RectTransform::of(*hand);
        handRect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // With the pivot at the top middle, the anchored position places the box's top edge: 40
        // above the root's centre for the hand, and 37 above and 3 to the right for the shadow.
        handRect.setPivot({0.5f, 1.0f});
        handRect.setSizeDelta({96, 108});
        // The glyph's box starts above its fingertip.
        handRect.setAnchoredPosition(shadow ? engine::Vector2{3, kTipLift - 3}
                                            : engine::Vector2{0, kTipLift});
        auto* glyph = hand->addComponent<engine::Text>();
        glyph->text = "\u261D";
        glyph->font = "DejaVuSans";
        glyph->fontSize = 88;
        glyph->alignment = engine::TextAnchor::UpperCenter;
        glyph->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        glyph->setColor(shadow ? engine::Color{0.1f, 0.12f, 0.2f, 0.8f} : engine::Color{1, 1, 1, 1});
        // The hand is only a picture, so touches must pass through it to what lies beneath.
        glyph->raycastTarget = false;
    }
}

void buildBarrierLine(engine::GameObject& root) {
    auto* view = root.addComponent<PathBarrierView>();
    engine::GameObject* rail = engine::GameObject::create("Rail", &root.transform());
    // Raised by half its height, 0.08, so that a box centred on its own origin stands on the
    // root's ground level instead of sinking into it.
    rail->transform().setLocalPosition({0, kRailHeight * 0.5f, 0});
    // Built on the first call and shared by all later rails, so changing this mesh in place would
    // change each of them.
    static const std::shared_ptr<engine::Mesh> mesh =
        engine::mesh_builders::roundedBox({kRailWidth, kRailHeight, 1.0f}, 0.02f, 1);
    rail->addComponent<engine::MeshFilter>()->setSharedMesh(mesh);
    auto* renderer = rail->addComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(engine::Material::create("Standard", "Barrier Line"));
    // The view is given the rail's renderer here; a further part that should take the barrier's
    // colour has to be added to this list too.
    view->colorCodedRenderers.emplace_back(renderer);
}

}  // namespace

void HintTemplates::registerFactories() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Resources::registerTemplateFactory(kTrail, buildTrail);
    engine::Resources::registerTemplateFactory(kHand, buildHand);
    engine::Resources::registerTemplateFactory(kBarrierLine, buildBarrierLine);
}

}  // namespace RoadSort
