/*
 * Turns a camera's view of a model into a sprite and keeps finished sprites in a static map shared
 * between instances. doGenerateTexture drives the capture: it shows the capture objects, waits,
 * finds the camera and its target, and calls captureTexture before wrapping the texture in a
 * sprite. Caching is left to the caller, through getCachedSprite and addCachedSprite.
 */
#include "game/ui/rewards/ProgressionRender.h"

#include <algorithm>

#include "engine/math/rect.h"

void ProgressionRender::describe(engine::TypeBuilder<ProgressionRender>& t) {
    t.field("camera", &ProgressionRender::camera)
        .field("width", &ProgressionRender::width)
        .field("height", &ProgressionRender::height)
        .field("transparentBackground", &ProgressionRender::transparentBackground)
        .field("toEnableWhenCapturing", &ProgressionRender::toEnableWhenCapturing)
        .field("toEnableWhenPlaying", &ProgressionRender::toEnableWhenPlaying)
        .operation("play", &ProgressionRender::play);
}

std::shared_ptr<engine::Sprite> ProgressionRender::getCachedSprite(const std::string& id) {
    const auto found = spriteCache.find(id);
    return found == spriteCache.end() ? nullptr : found->second;
}

void ProgressionRender::addCachedSprite(const std::string& id, std::shared_ptr<engine::Sprite> cached) {
    // A second sprite for the same id replaces the first. The map shares ownership, so a sprite
    // outlives the component that made it.
    spriteCache[id] = std::move(cached);
}

engine::Task ProgressionRender::doGenerateTexture() {
    for (const auto& object : toEnableWhenCapturing)
        if (object) object->setActive(true);
    co_await engine::nextFrame();
    camera = gameObject().getComponentInChildren<engine::Camera>();
    if (engine::Camera* c = camera.get()) renderTexture = c->targetTexture;
    captureTexture();
    // Made once and kept: a repeat capture refills the same texture.
    if (!sprite && texture)
        sprite = engine::Sprite::create(
            texture, engine::Rect{0, 0, float(texture->width()), float(texture->height())}, {0.5f, 0.5f});
}

void ProgressionRender::captureTexture() {
    engine::Camera* c = camera.get();
    if (!c || !renderTexture) return;
    // A side of 0 becomes 1 and a side of 4096 becomes 2048.
    const int w = std::clamp(width, 1, kMaxSide);
    const int h = std::clamp(height, 1, kMaxSide);
    if (!texture)
        texture = std::make_shared<engine::Texture2D>(
            w, h, transparentBackground ? engine::TextureFormat::RGBA32 : engine::TextureFormat::RGB24,
            false);
    if (transparentBackground) {
        // Clearing to zero alpha leaves the area around the model transparent in the RGBA32
        // texture.
        c->clearFlags = engine::CameraClearFlags::SolidColor;
        c->backgroundColor = {0, 0, 0, 0};
    }
    c->render();
    // The read takes its pixels from the active target, so the camera's is made active for it and
    // the previous one is put back afterwards.
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture::setActive(renderTexture.get());
    texture->readPixels(engine::Rect{0, 0, float(w), float(h)}, 0, 0);
    engine::RenderTexture::setActive(previous);
    texture->apply();
}

void ProgressionRender::play() {
    for (const auto& object : toEnableWhenPlaying)
        if (object) object->setActive(true);
}

PP_TYPE_IMPL(ProgressionRender)
