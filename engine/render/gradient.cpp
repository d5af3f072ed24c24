/*
 * Evaluates keyed gradients and curves at a given time. The setters sort their keys, and the
 * shared evaluateKeys relies on that order to find the two keys around a time. A gradient runs it
 * once over the colour keys and once over the alpha keys, while a LinearCurve runs it once in
 * Blend mode.
 */
#include "engine/render/gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient() : colorKeys_{{Color::white(), 0}, {Color::white(), 1}}, alphaKeys_{{1, 0}, {1, 1}} {}

Gradient Gradient::twoColors(Color start, Color end) {
    Gradient g;
    g.setKeys({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
    return g;
}

void Gradient::setColorKeys(std::vector<GradientColorKey> keys) {
    // The stable sort keeps keys of equal time in the order given. Two such keys make a hard step:
    // the first ends the ramp before it, the last starts the ramp after it.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(keys);
}

void Gradient::setAlphaKeys(std::vector<GradientAlphaKey> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    alphaKeys_ = std::move(keys);
}

void Gradient::setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    setColorKeys(std::move(colorKeys));
    setAlphaKeys(std::move(alphaKeys));
}

namespace {

// Interpolates a sorted key list; value(k) reads a key's value, lerp mixes two values.
template <class Key, class V, class Get, class Mix>
V evaluateKeys(const std::vector<Key>& keys, float t, GradientMode mode, V fallback, Get value, Mix mix) {
    if (keys.empty()) return fallback;
    // Written as a negation so that a NaN time also takes the first key instead of reaching the
    // search.
    if (!(t > keys.front().time)) return value(keys.front());
    if (t >= keys.back().time) return value(keys.back());
    size_t hi = 1;
    // Stays in range because t is below the last key's time here. With keys at 0, 0.5 and 1, t =
    // 0.75 stops at hi = 2 and the mix weight is 0.25 / 0.5 = 0.5.
    while (keys[hi].time < t)
        ++hi;
    const Key& a = keys[hi - 1];
    const Key& b = keys[hi];
    if (mode == GradientMode::Fixed) return value(b);
    const float span = b.time - a.time;
    return mix(value(a), value(b), span > 0 ? (t - a.time) / span : 1.0f);
}

}  // namespace

Color Gradient::evaluate(float time) const {
    Color c = evaluateKeys(
        colorKeys_, time, mode, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float t) { return Color::lerpUnclamped(a, b, t); });
    // Replaces whatever alpha the colour keys carried; only the alpha keys decide it.
    c.a = evaluateKeys(
        alphaKeys_, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return a + (b - a) * t; });
    return c;
}

bool operator==(const Gradient& a, const Gradient& b) {
    // Sizes are compared first so that the loops below can index both lists with one counter.
    if (a.mode != b.mode || a.colorKeys_.size() != b.colorKeys_.size() ||
        a.alphaKeys_.size() != b.alphaKeys_.size())
        return false;
    for (size_t i = 0; i < a.colorKeys_.size(); ++i)
        if (!(a.colorKeys_[i].color == b.colorKeys_[i].color) || a.colorKeys_[i].time != b.colorKeys_[i].time)
            return false;
    for (size_t i = 0; i < a.alphaKeys_.size(); ++i)
        if (a.alphaKeys_[i].alpha != b.alphaKeys_[i].alpha || a.alphaKeys_[i].time != b.alphaKeys_[i].time)
            return false;
    return true;
}

LinearCurve::LinearCurve(std::vector<CurveKey> keys) {
    setKeys(std::move(keys));
}

void LinearCurve::setKeys(std::vector<CurveKey> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

float LinearCurve::evaluate(float time) const {
    return evaluateKeys(
        keys_, time, GradientMode::Blend, 1.0f, [](const CurveKey& k) { return k.value; },
        [](float a, float b, float t) { return a + (b - a) * t; });
}

}  // namespace engine
