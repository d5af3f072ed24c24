/*
 * Turns an icon id into a sprite by evaluating distance functions, negative inside a shape and
 * positive outside, over a square from -1 to 1 on both axes with y towards the icon's top.
 * layersOf builds the coloured shapes from the small shape functions, rasterize samples them into
 * a texture, and sprite keeps the result in the engine state by icon and clamped size. The render
 * asset loader and UIIcon both find an id by name and end in sprite, so they share that cache.
 */
#include "game/ui/UIIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/render_assets.h"
#include "engine/render/texture.h"
#include "engine/scene/engine_state.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/UIStyle.h"

namespace UIIcons {
namespace {

using engine::Vector2;
using Sdf = std::function<float(Vector2)>;

// One shape of an icon and its colour; later layers are drawn over earlier ones.
struct Layer {
    Sdf sdf;
    engine::Color color;
};

constexpr float kPi = 3.14159265f;

float len(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
Sdf circle(Vector2 c, float r) {
    return [=](Vector2 p) { return len(p - c) - r; };
}
// w is half the band's thickness: r 0.62 with w 0.06 gives a band from radius 0.56 to 0.68.
Sdf ring(Vector2 c, float r, float w) {
    return [=](Vector2 p) { return std::abs(len(p - c) - r) - w; };
}
// half includes the rounded corners: r is first taken off the extents and then off the distance,
// so the sides stay at half. This needs r to be no larger than the smaller half extent.
Sdf box(Vector2 c, Vector2 half, float r) {
    return [=](Vector2 p) {
        const float qx = std::abs(p.x - c.x) - half.x + r, qy = std::abs(p.y - c.y) - half.y + r;
        return len({std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f) - r;
    };
}
// h is the nearest point's place along the segment, clamped to its ends, which makes the caps
// round. The two ends must differ, or h becomes 0 / 0.
Sdf capsule(Vector2 a, Vector2 b, float r) {
    return [=](Vector2 p) {
        const Vector2 pa = p - a, ba = b - a;
        const float h = std::clamp((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.0f, 1.0f);
        return len(pa - ba * h) - r;
    };
}
// The signed distance to a simple polygon (negative inside).
Sdf polygon(std::vector<Vector2> v) {
    return [v = std::move(v)](Vector2 p) {
        float d = 1e9f, s = 1;
        // j trails i by one and starts at the last corner, so the closing edge is included.
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            const Vector2 e = v[j] - v[i], w = p - v[i];
            const float h = std::clamp((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y), 0.0f, 1.0f);
            const Vector2 b = w - e * h;
            // Squared distances are compared here, which leaves a single root for the end.
            d = std::min(d, b.x * b.x + b.y * b.y);
            // Tests whether the edge crosses the horizontal line through p on one given side of p.
            // Each such crossing flips the sign, so an odd number means inside, whichever way
            // round the corners are listed.
            const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}
// Negative where either shape is. Outside both, the smaller distance is still the true one, so the
// result can be passed to grown for an even rim.
Sdf unite(Sdf a, Sdf b) {
    return [=](Vector2 p) { return std::min(a(p), b(p)); };
}
// Turning b's sign round makes its inside count as outside, which removes it from a.
Sdf cut(Sdf a, Sdf b) {
    return [=](Vector2 p) { return std::max(a(p), -b(p)); };
}
Sdf within(Sdf a, Sdf b) {
    return [=](Vector2 p) { return std::max(a(p), b(p)); };
}
// Lowering the distance moves the edge outwards by that amount and rounds the outer corners.
Sdf grown(Sdf a, float by) {
    return [=](Vector2 p) { return a(p) - by; };
}
// Turns the shape counter-clockwise by turning the sample point the other way. At 90 degrees the
// point (-1, 0) is looked up at (0, 1), so the shape's top appears on the left.
Sdf rotated(Sdf a, float degrees) {
    const float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    return [=](Vector2 p) { return a({c * p.x + s * p.y, -s * p.x + c * p.y}); };
}
// Ten corners 36 degrees apart, starting at the top, with even ones on the outer radius and odd
// ones on the inner.
std::vector<Vector2> starPoints(float outer, float inner, Vector2 centre) {
    std::vector<Vector2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = kPi / 2 + float(i) * kPi / 5, r = i % 2 ? inner : outer;
        pts.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return pts;
}
// An arrow head pointing along `dir` with its tip at `tip`.
Sdf arrowHead(Vector2 tip, Vector2 dir, float size) {
    // n is dir turned by a quarter. The head is size long and its base reaches 0.8 * size to each
    // side, provided dir has a length of about 1.
    const Vector2 n{-dir.y, dir.x};
    const Vector2 back = tip - dir * size;
    return polygon({tip, back + n * (size * 0.8f), back - n * (size * 0.8f)});
}

// Only the colour channels darken: 0.25 keeps three quarters of each, and alpha stays as it is.
engine::Color shade(engine::Color c, float by) {
    return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a};
}

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kLine{0.17f, 0.19f, 0.28f, 1};  // lines drawn on an icon's own light parts

// Darker rims and shadows must come before the faces they surround, and highlights last. Shapes
// have to fit within -1 to 1, as anything beyond falls outside the picture.
std::vector<Layer> layersOf(IconId icon) {
    const engine::Color gold = UIStyle::kGold, red = UIStyle::kDanger, green = UIStyle::kSuccess;
    const engine::Color accent = UIStyle::kAccent, grey{0.62f, 0.66f, 0.75f, 1};
    switch (icon) {
        case IconId::Coin:
            return {{circle({0, -0.04f}, 0.9f), shade(gold, 0.35f)},
                    {circle({0, 0.04f}, 0.88f), gold},
                    {ring({0, 0.04f}, 0.62f, 0.06f), shade(gold, 0.2f)},
                    {box({0, 0.04f}, {0.12f, 0.36f}, 0.1f), shade(gold, 0.25f)},
                    {circle({-0.38f, 0.42f}, 0.12f), {1, 1, 1, 0.7f}}};
        case IconId::Heart: {
            // The two lobes and the point are united into one function so that the rim below can
            // be made by growing the whole outline, with no seams between the parts.
            const Sdf heart = unite(unite(circle({-0.42f, 0.28f}, 0.46f), circle({0.42f, 0.28f}, 0.46f)),
                                    polygon({{-0.86f, 0.14f}, {0.86f, 0.14f}, {0, -0.84f}}));
            return {{grown(heart, 0.06f), shade(red, 0.3f)},
                    {heart, red},
                    {circle({-0.45f, 0.42f}, 0.14f), {1, 1, 1, 0.75f}}};
        }
        case IconId::Lock:
            // The lambda is a half plane, negative above y = 0.2, which keeps only the upper part
            // of the ring. The body's top edge at 0.25 hides the cut ends.
            return {{within(ring({0, 0.22f}, 0.42f, 0.11f), [](Vector2 p) { return 0.2f - p.y; }), grey},
                    {box({0, -0.3f}, {0.7f, 0.55f}, 0.16f), shade(gold, 0.1f)},
                    {circle({0, -0.2f}, 0.14f), shade(gold, 0.55f)},
                    {box({0, -0.42f}, {0.05f, 0.16f}, 0.04f), shade(gold, 0.55f)}};
        case IconId::Star: {
            const Sdf star = grown(polygon(starPoints(0.92f, 0.42f, {0, -0.04f})), 0.02f);
            return {{grown(star, 0.07f), shade(gold, 0.35f)},
                    {star, gold},
                    {circle({-0.14f, 0.2f}, 0.1f), {1, 1, 1, 0.7f}}};
        }
        case IconId::Gear: {
            Sdf gear = circle({0, 0}, 0.62f);
            // Eight teeth, 45 degrees apart. Each reaches from 0.52 to 0.92 before turning, so its
            // foot lies inside the body's radius of 0.62 and leaves no gap.
            for (int i = 0; i < 8; ++i)
                gear = unite(gear, rotated(box({0, 0.72f}, {0.14f, 0.2f}, 0.05f), float(i) * 45));
            return {{cut(gear, circle({0, 0}, 0.26f)), kWhite}};
        }
        case IconId::Home:
            return {{unite(polygon({{-0.92f, 0.05f}, {0, 0.88f}, {0.92f, 0.05f}}),
                           box({0, -0.4f}, {0.62f, 0.5f}, 0.06f)),
                     kWhite},
                    {box({0, -0.55f}, {0.17f, 0.35f}, 0.06f), {0, 0, 0, 0.35f}}};
        case IconId::Restart:
            // The lambda gives a sign rather than a distance: it is positive in the upper right
            // quarter, which opens the ring there. Growing this shape by more than 0.05 would
            // close the opening. The arrow head runs from y = 0.12 down to -0.28 and so covers the
            // cut end at -0.05.
            return {{within(ring({0, 0}, 0.62f, 0.14f),
                            [](Vector2 p) { return (p.x > 0.05f && p.y > -0.05f) ? 0.05f : -1.0f; }),
                     kWhite},
                    {arrowHead({0.62f, -0.28f}, {0, -1}, 0.4f), kWhite}};
        case IconId::Undo: {
            std::vector<Layer> layers = layersOf(IconId::Restart);
            // Sampling at -x mirrors the picture. The lambda captures a copy of the old function,
            // so that replacing layer.sdf does not make it call itself.
            for (Layer& layer : layers)
                layer.sdf = [sdf = layer.sdf](Vector2 p) { return sdf({-p.x, p.y}); };
            return layers;
        }
        case IconId::Pause:
            return {{unite(box({-0.3f, 0}, {0.16f, 0.66f}, 0.08f), box({0.3f, 0}, {0.16f, 0.66f}, 0.08f)),
                     kWhite}};
        case IconId::Play:
            return {{grown(polygon({{-0.5f, -0.7f}, {-0.5f, 0.7f}, {0.7f, 0}}), 0.06f), kWhite}};
        case IconId::Plus:
            return {{unite(capsule({-0.6f, 0}, {0.6f, 0}, 0.16f), capsule({0, -0.6f}, {0, 0.6f}, 0.16f)),
                     kWhite}};
        case IconId::Check:
            return {{unite(capsule({-0.62f, 0.02f}, {-0.18f, -0.46f}, 0.16f),
                           capsule({-0.18f, -0.46f}, {0.68f, 0.5f}, 0.16f)),
                     green}};
        case IconId::Hammer:
            // The parts are laid out upright and all turned by the same angle about the icon's
            // centre, which keeps them joined. A change of angle must be made to all three.
            return {{rotated(box({0, -0.2f}, {0.11f, 0.7f}, 0.08f), -40), {0.72f, 0.5f, 0.3f, 1}},
                    {rotated(box({0, 0.5f}, {0.5f, 0.22f}, 0.08f), -40), grey},
                    {rotated(box({0.3f, 0.5f}, {0.14f, 0.22f}, 0.06f), -40), shade(grey, 0.25f)}};
        case IconId::Move: {
            Sdf arrows = unite(capsule({-0.6f, 0}, {0.6f, 0}, 0.1f), capsule({0, -0.6f}, {0, 0.6f}, 0.1f));
            // The head's base lies at 0.92 - 0.34 = 0.58, inside the shaft's end at 0.6, so the
            // two join. The other three heads mirror this.
            arrows = unite(arrows, arrowHead({0.92f, 0}, {1, 0}, 0.34f));
            arrows = unite(arrows, arrowHead({-0.92f, 0}, {-1, 0}, 0.34f));
            arrows = unite(arrows, arrowHead({0, 0.92f}, {0, 1}, 0.34f));
            arrows = unite(arrows, arrowHead({0, -0.92f}, {0, -1}, 0.34f));
            return {{arrows, accent}};
        }
        case IconId::Shuffle: {
            const float k = 0.70710678f;
            Sdf arrows = unite(capsule({-0.7f, -0.55f}, {0.45f, 0.45f}, 0.1f),
                               capsule({-0.7f, 0.55f}, {0.45f, -0.45f}, 0.1f));
            arrows = unite(arrows, arrowHead({0.78f, 0.7f}, {k * 1.1f, k * 0.9f}, 0.36f));
            arrows = unite(arrows, arrowHead({0.78f, -0.7f}, {k * 1.1f, -k * 0.9f}, 0.36f));
            return {{arrows, {0.35f, 0.56f, 0.88f, 1}}};
        }
        case IconId::Quest:
            return {{box({0, 0}, {0.62f, 0.86f}, 0.14f), shade({1.0f, 0.93f, 0.76f, 1}, 0.25f)},
                    {box({0, 0.04f}, {0.58f, 0.8f}, 0.12f), {1.0f, 0.95f, 0.8f, 1}},
                    {box({0.08f, 0.42f}, {0.34f, 0.06f}, 0.05f), kLine},
                    {box({0.08f, 0.08f}, {0.34f, 0.06f}, 0.05f), kLine},
                    {box({0.08f, -0.26f}, {0.34f, 0.06f}, 0.05f), kLine},
                    {circle({-0.38f, 0.42f}, 0.07f), green},
                    {circle({-0.38f, 0.08f}, 0.07f), green},
                    {circle({-0.38f, -0.26f}, 0.07f), green}};
        case IconId::Gift:
            return {{box({0, -0.32f}, {0.7f, 0.52f}, 0.08f), red},
                    {box({0, 0.2f}, {0.82f, 0.18f}, 0.06f), shade(red, 0.15f)},
                    {box({0, -0.2f}, {0.12f, 0.62f}, 0.02f), gold},
                    {unite(ring({-0.25f, 0.55f}, 0.2f, 0.07f), ring({0.25f, 0.55f}, 0.2f, 0.07f)), gold}};
        case IconId::Wheel: {
            std::vector<Layer> layers{{circle({0, 0}, 0.94f), shade(accent, 0.3f)}};
            const engine::Color colours[4] = {accent, gold, green, {0.42f, 0.39f, 0.85f, 1}};
            // Each slice is a 45 degree triangle cut by the circle. With corners at 1.3 its far
            // edge is still about 1.2 from the centre, so only the circle's 0.82 shapes the rim.
            // Four colours over eight slices keep neighbours different, the last and first
            // included.
            for (int i = 0; i < 8; ++i) {
                const float a0 = float(i) * kPi / 4, a1 = a0 + kPi / 4;
                layers.push_back(
                    {within(circle({0, 0}, 0.82f), polygon({{0, 0},
                                                            {1.3f * std::cos(a0), 1.3f * std::sin(a0)},
                                                            {1.3f * std::cos(a1), 1.3f * std::sin(a1)}})),
                     colours[i % 4]});
            }
            layers.push_back({circle({0, 0}, 0.16f), kWhite});
            layers.push_back({polygon({{-0.16f, 0.98f}, {0.16f, 0.98f}, {0, 0.66f}}), kLine});
            return layers;
        }
    }
    // Reached only by a value outside the enum; without layers the picture comes out fully
    // transparent.
    return {};
}

// Rasterizes the layers at 4 x 4 samples a pixel, composited over transparent (straight alpha out).
std::shared_ptr<engine::Sprite> rasterize(const std::vector<Layer>& layers, int pixels) {
    auto texture = std::make_shared<engine::Texture2D>(pixels, pixels);
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    std::vector<engine::Color32> out(size_t(pixels) * size_t(pixels));
    constexpr int kSamples = 4;
    // A pixel's width in shape units: the picture spans 2, so at 256 pixels it is 0.0078125.
    const float step = 2.0f / float(pixels);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            float r = 0, g = 0, b = 0, a = 0;  // premultiplied
            for (const Layer& layer : layers) {
                int inside = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Samples sit in the middle of their cells, at 0.125, 0.375, 0.625 and
                        // 0.875 of the pixel, so symmetrical shapes stay symmetrical.
                        const Vector2 p{-1 + (float(x) + (float(sx) + 0.5f) / kSamples) * step,
                                        -1 + (float(y) + (float(sy) + 0.5f) / kSamples) * step};
                        if (layer.sdf(p) < 0) ++inside;
                    }
                // Coverage goes in sixteenths and is scaled by the layer's alpha: 8 samples inside
                // a layer of alpha 0.7 give 0.35.
                const float cover = layer.color.a * float(inside) / float(kSamples * kSamples);
                // What lies below is weakened by the part now covered. A half-covered edge over an
                // opaque layer gives alpha 0.5 + 1 * 0.5 = 1, so no transparent seam appears
                // between layers.
                r = layer.color.r * cover + r * (1 - cover);
                g = layer.color.g * cover + g * (1 - cover);
                b = layer.color.b * cover + b * (1 - cover);
                a = cover + a * (1 - cover);
            }
            // Dividing by alpha undoes the premultiplying; a pixel no layer touched has alpha 0
            // and must not be divided.
            const engine::Color straight =
                a > 0 ? engine::Color{r / a, g / a, b / a, a} : engine::Color{0, 0, 0, 0};
            out[size_t(y) * size_t(pixels) + size_t(x)] = engine::Color32::fromColor(straight);
        }
    texture->setPixels32(out);
    return engine::Sprite::create(texture, {0, 0, float(pixels), float(pixels)});
}

// Indexed by IconId, so a name must stand at its enumerator's position. The size comes from the
// last enumerator, and a name left out would compile, leaving an empty entry at the end.
constexpr std::array<std::string_view, kCount> kNames{
    "coin", "heart", "lock",  "star",   "gear", "home",    "restart", "undo", "pause",
    "play", "plus",  "check", "hammer", "move", "shuffle", "quest",   "gift", "wheel"};

// The sprites made in this engine's run, by icon and size.
struct IconCache {
    // Keyed by the icon's number and the clamped size. These shared pointers keep the sprites
    // alive, which matters because UIIcon passes on only a raw pointer.
    std::map<std::pair<int, int>, std::shared_ptr<engine::Sprite>> sprites;
};

}  // namespace

std::string_view nameOf(IconId icon) {
    // The index is not checked, so the id must be one of the enum's.
    return kNames[size_t(icon)];
}

// The match is exact, case included: "coin" is found and "Coin" is not.
std::optional<IconId> fromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return IconId(i);
    return std::nullopt;
}

std::shared_ptr<engine::Sprite> sprite(IconId icon, int pixels) {
    // Clamped before the lookup, so that requests for 600 and 512 pixels share one entry.
    pixels = std::clamp(pixels, 8, 512);
    auto& cache = engine::engineState<IconCache>().sprites;
    // A first request creates an empty entry; slot refers to it inside the map, so assigning to
    // slot stores the sprite.
    auto& slot = cache[{int(icon), pixels}];
    if (!slot) slot = rasterize(layersOf(icon), pixels);
    return slot;
}

}  // namespace UIIcons

void UIIcons::provideRenderAssets() {
    engine::RenderAssets::setLoader([](std::string_view path) -> std::shared_ptr<engine::SharedAsset> {
        constexpr std::string_view kPrefix = "icons/";
        // substr stops at the path's end, so a path shorter than the prefix just fails to match.
        if (path.substr(0, kPrefix.size()) != kPrefix) return nullptr;
        const std::optional<IconId> id = fromName(path.substr(kPrefix.size()));
        if (!id) return nullptr;
        return sprite(*id, kAssetPixels);
    });
}

bool UIIcon::apply() {
    const std::optional<IconId> id = UIIcons::fromName(icon);
    auto* image = getComponent<engine::Image>();
    if (!id || !image) {
        engine::Log::error("UIIcon on \"" + gameObject().name() + "\": field \"icon\" " +
                           (image ? "names no icon: \"" + icon + "\"" : "has no image to show it"));
        return false;
    }
    const engine::Rect r = image->rectTransform().rect();
    const engine::Canvas* canvas = image->canvas();
    const float scale = canvas ? std::max(0.25f, canvas->scaleFactor()) : 1.0f;
    const float side = std::min(r.width, r.height) * scale;
    // side == side is false only for not-a-number; that, zero and negative sizes use 64. Limiting
    // to 512 before rounding keeps even an infinite side in range. A 100 by 80 rectangle at scale
    // 1.5 gives 120 pixels.
    const int pixels = side == side && side > 0 ? int(std::lround(std::min(side, 512.0f))) : 64;
    image->sprite = UIIcons::sprite(*id, pixels).get();
    image->preserveAspect = true;
    // The sprite is already set here, so an unknown palette leaves the icon showing in its present
    // tint and still returns false, even with onPanel clear.
    const std::optional<UIStyle::Palette> p = UIStyle::palette(palette);
    if (!p) {
        engine::Log::error("UIIcon on \"" + gameObject().name() +
                           "\": field \"palette\" names no palette: \"" + palette + "\"");
        return false;
    }
    if (onPanel) image->setColor(p->panelText);
    return true;
}

// The rectangle is measured once here; if it changes size later, the image keeps this picture
// until apply is called again.
void UIIcon::awake() {
    apply();
}

PP_TYPE_IMPL(UIIcon)
