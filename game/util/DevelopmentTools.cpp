/*
 * Turns an object's bounds into a screen rectangle and outlines it on the overlay, and does the
 * counting, watching and clip posing of the smaller tools. The renderer and mesh measurements each
 * gather one box and hand it to projectBox; overlayRect blends the two results each time the
 * drawer runs. drawer_ holds the overlay registration, with -1 for none. The two clip tools fill
 * their lists through one shared helper on validation, and setTime has nothing to play until that
 * has happened.
 */
#include "game/util/DevelopmentTools.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/math/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/draw2d.h"
#include "engine/render/mesh.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/util/TransformUtils.h"

namespace {

// The screen rectangle (top-down) that holds the projections of the box's eight corners, at least 1 x 1.
engine::Rect projectBox(const engine::Bounds& box, engine::Camera& cam) {
    const float screenHeight = float(engine::Screen::height());
    engine::Rect r;
    bool first = true;
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f})
            for (float sz : {-1.f, 1.f}) {
                engine::Vector3 corner =
                    box.center + engine::Vector3(sx * box.extents.x, sy * box.extents.y, sz * box.extents.z);
                engine::Vector3 p = cam.worldToScreenPoint(corner);
                // Screen points come with y measured upwards, so it is flipped to top-down: on a
                // screen 1080 high, 1000 becomes 80.
                p.y = screenHeight - p.y;
                if (first) {
                    // The first corner seeds the rectangle; starting from a default one would
                    // stretch the result to include a point the box may not cover.
                    r = engine::Rect{p.x, p.y, 1, 1};
                    first = false;
                    continue;
                }
                if (p.x < r.x) {
                    // The width grows before the edge moves, which keeps the right edge in place:
                    // x 100, width 50 and a corner at 80 give width 70 and x 80, still ending at
                    // 150.
                    r.width += r.x - p.x;
                    r.x = p.x;
                } else if (p.x > r.xMax()) {
                    r.width = p.x - r.x;
                }
                if (p.y < r.y) {
                    r.height += r.y - p.y;
                    r.y = p.y;
                } else if (p.y > r.yMax()) {
                    r.height = p.y - r.y;
                }
            }
    return r;
}

void loadClipsSortedByName(engine::AnimatorController* controller,
                           std::vector<engine::Handle<engine::AnimationClip>>& clips,
                           std::vector<std::string>& names) {
    if (!controller || !clips.empty()) return;
    std::vector<engine::AnimationClip*> found = controller->animationClips();
    // Null entries must go before the sort, because its comparison calls name() on every pointer.
    found.erase(std::remove(found.begin(), found.end(), nullptr), found.end());
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->name() < b->name(); });
    // Only clips is known to be empty here. Names left from an earlier fill would break the
    // pairing in which index i means the same clip in both lists.
    names.clear();
    for (engine::AnimationClip* clip : found) {
        clips.emplace_back(clip);
        names.push_back(clip->name());
    }
}

}  // namespace

engine::Rect ScreenSpaceSizeTest::GetScreenSpaceRectFromRendererBounds(engine::GameObject* go,
                                                                       engine::Camera* cam) {
    if (!go || !cam) return {};
    std::vector<engine::Renderer*> renderers = go->getComponentsInChildren<engine::Renderer>();
    if (renderers.empty()) return {};
    // Starts from a real renderer's box so that a default box never enters the union.
    engine::Bounds box = renderers.front()->bounds();
    for (size_t i = 1; i < renderers.size(); ++i)
        box.encapsulate(renderers[i]->bounds());
    return projectBox(box, *cam);
}

engine::Rect ScreenSpaceSizeTest::GetScreenSpaceRectFromMeshBounds(engine::GameObject* go,
                                                                   engine::Camera* cam) {
    if (!go || !cam) return {};
    engine::Transform& own = go->transform();
    bool any = false;
    engine::Bounds box;
    for (engine::MeshFilter* filter : go->getComponentsInChildren<engine::MeshFilter>()) {
        const engine::Mesh* mesh = filter->sharedMesh().get();
        // Filters without a mesh are passed over; if none has one, `any` stays false and the empty
        // rectangle is returned.
        if (!mesh) continue;
        engine::Bounds local = mesh->bounds();
        local.center = own.transformPoint(local.center);
        if (!any)
            box = local;
        else
            box.encapsulate(local);
        any = true;
    }
    if (!any) return {};
    engine::Vector3 scale = own.localScale();
    box.extents = engine::Vector3(box.extents.x * scale.x, box.extents.y * scale.y, box.extents.z * scale.z);
    return projectBox(box, *cam);
}

engine::Rect ScreenSpaceSizeTest::overlayRect() const {
    engine::Camera* cam = engine::Camera::main();
    engine::Rect a = GetScreenSpaceRectFromRendererBounds(target.get(), cam);
    engine::Rect b = GetScreenSpaceRectFromMeshBounds(target.get(), cam);
    // Clamped so that the blend never runs past either rectangle. At 0.25, left edges of 100 and
    // 200 mix to 125.
    float t = std::clamp(RendererOrMeshBounds, 0.f, 1.f);
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return engine::Rect::minMax(mix(a.xMin(), b.xMin()), mix(a.yMin(), b.yMin()), mix(a.xMax(), b.xMax()),
                                mix(a.yMax(), b.yMax()));
}

void ScreenSpaceSizeTest::onEnable() {
    // A drawer that is already registered is kept. A second registration would overwrite its id,
    // and the first could then no longer be removed.
    if (drawer_ >= 0) return;
    drawer_ = engine::Overlay::addDrawer([this](const engine::OverlayPass& pass) {
        // Only the pass without a camera draws, since the rectangle is in coordinates of the whole
        // screen.
        if (pass.camera) return;
        engine::Rect r = overlayRect();
        if (r.width <= 0 && r.height <= 0) return;
        // The overlay draws with y up; the rectangle is measured from the top.
        float bottom = float(engine::Screen::height()) - r.yMax();
        const engine::Color green{0, 1, 0, 1};
        engine::draw2d::fillRect(pass.target, {r.x, bottom, r.width, 1}, green, pass.viewport);
        // The -1 keeps the one-pixel line inside the rectangle: bottom 100 and height 50 put it at
        // 149.
        engine::draw2d::fillRect(pass.target, {r.x, bottom + r.height - 1, r.width, 1}, green, pass.viewport);
        engine::draw2d::fillRect(pass.target, {r.x, bottom, 1, r.height}, green, pass.viewport);
        engine::draw2d::fillRect(pass.target, {r.x + r.width - 1, bottom, 1, r.height}, green, pass.viewport);
    });
}

void ScreenSpaceSizeTest::onDisable() {
    if (drawer_ >= 0) engine::Overlay::removeDrawer(drawer_);
    // Resetting the id lets the next onEnable register again and stops the destructor from
    // removing the same drawer twice.
    drawer_ = -1;
}

// The drawer captures `this`, so it must not outlive the component, even if onDisable has not run.
ScreenSpaceSizeTest::~ScreenSpaceSizeTest() {
    if (drawer_ >= 0) engine::Overlay::removeDrawer(drawer_);
}

int MeshCounter::totalVertexCount() const {
    std::vector<engine::MeshFilter*> filters;
    TransformUtils::findAll<engine::MeshFilter>(&transform(), filters, 5);
    // A mesh shared by two filters is counted twice, and a filter without a mesh adds nothing.
    int total = 0;
    for (engine::MeshFilter* filter : filters)
        if (const engine::Mesh* mesh = filter->sharedMesh().get()) total += mesh->vertexCount();
    return total;
}

void MeshCounter::generate() {
    engine::Log::info("Total vertex count: " + std::to_string(totalVertexCount()));
}

void IsRendererVisible::update() {
    engine::Renderer* r = renderer.get();
    // A missing renderer reads as not visible instead of keeping the last value.
    isVisible = r && r->isVisible();
}

void MonitorPuppetBehaviorState::update() {
    // Without a puppet the last state seen is kept.
    if (engine::PuppetBehaviour* puppet = puppetBehavior.get()) state = puppet->state();
}

void RagdollBoneDistanceMeasurement::update() {
    // The parent's scale is not included: a local offset of (3, 4, 0) reads 5 even under a parent
    // scaled by two.
    distance = transform().localPosition().magnitude();
}

void AnimationControllerAnalyzer::onValidate() {
    loadClipsSortedByName(controller.get(), clips, clipsNames);
}

void AnimPlayer::onValidate() {
    loadClipsSortedByName(controller.get(), clips, clipsNames);
}

void AnimPlayer::setTime(float time) {
    engine::Animator* a = animator.get();
    // The index is an editable field and the list may be empty, so both ends are checked; with no
    // clips every index is refused.
    if (!a || selectedClipIndex < 0 || selectedClipIndex >= int(clips.size())) return;
    engine::AnimationClip* clip = clips[size_t(selectedClipIndex)].get();
    if (!clip) return;
    // Times outside the clip are clamped, so 1.3 is played as 1.
    a->play(clip->name(), 0, std::clamp(time, 0.f, 1.f));
    // The speed stays 0 after the preview; nothing here restores it, so normal playback needs it
    // set again.
    a->speed = 0;
}

PP_TYPE_IMPL(ScreenSpaceSizeTest)
PP_TYPE_IMPL(DevelopmentDistanceMeasurer)
PP_TYPE_IMPL(MeshCounter)
PP_TYPE_IMPL(IsRendererVisible)
PP_TYPE_IMPL(MonitorPuppetBehaviorState)
PP_TYPE_IMPL(RagdollBoneDistanceMeasurement)
PP_TYPE_IMPL(AnimationControllerAnalyzer)
PP_TYPE_IMPL(AnimPlayer)
PP_TYPE_IMPL(AnimationPreview)
PP_TYPE_IMPL(FABRIKBoneInitializer)
PP_TYPE_IMPL(PreSlicedMeshBuilder)
PP_TYPE_IMPL(DevelopmentNote)
PP_TYPE_IMPL(LevelDropOffNote)
