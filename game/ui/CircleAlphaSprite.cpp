/*
 * Computes each pixel's alpha from its distance to the centre and wraps the finished texture in a
 * sprite.
 */
#include "game/ui/CircleAlphaSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

std::shared_ptr<engine::Sprite> makeCircleAlphaSprite(int size, bool hole) {
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    const float radius = float(size) / 2;
    std::vector<engine::Color32> pixels(size_t(size) * size_t(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The added 0.5 measures from pixel centres, which keeps the disc symmetric: at size
            // 4, x = 0 gives -1.5 and x = 3 gives 1.5.
            const float dx = float(x) + 0.5f - radius, dy = float(y) + 0.5f - radius;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // The two ramps add up to 1: 0.75 inside the radius, the disc stores 191 and the hole
            // 64.
            const float alpha =
                hole ? std::clamp(distance - radius + 1, 0.f, 1.f) : std::clamp(radius - distance, 0.f, 1.f);
            pixels[size_t(y) * size_t(size) + size_t(x)] = {255, 255, 255, uint8_t(std::lround(alpha * 255))};
        }
    texture->setPixels32(pixels);
    texture->apply();
    return engine::Sprite::create(texture, {0, 0, float(size), float(size)});
}
