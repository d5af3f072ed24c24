// The live picture of an unlockable item: a camera of the item's render template draws the model into its
// render target, which is read back into a texture and a sprite. Sprites made in a run are cached by item
// id for the rest of the run, so a later complete screen skips the capture.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class ProgressionRender : public engine::Behaviour {
    PP_TYPE(ProgressionRender, engine::Behaviour)
  public:
    // Captures larger than this on a side are made at this size.
    static constexpr int kMaxSide = 2048;

    static inline std::map<std::string, std::shared_ptr<engine::Sprite>> spriteCache;

    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::Texture2D> texture;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    engine::Handle<engine::Camera> camera;
    int width = 512;
    int height = 512;
    bool transparentBackground = true;
    std::vector<engine::Handle<engine::GameObject>> toEnableWhenCapturing;
    std::vector<engine::Handle<engine::GameObject>> toEnableWhenPlaying;

    static void describe(engine::TypeBuilder<ProgressionRender>& t);

    static std::shared_ptr<engine::Sprite> getCachedSprite(const std::string& id);
    static void addCachedSprite(const std::string& id, std::shared_ptr<engine::Sprite> cached);

    // Shows the capture objects, waits a frame, captures and makes `sprite` from the texture.
    engine::Task doGenerateTexture();
    // Renders the camera once and reads its target into `texture`; nothing without a camera or a target.
    void captureTexture();
    void play();
};
