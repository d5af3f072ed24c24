/*
 * Draws a full-screen ad card over the game and claims the touches that begin on it. Installing
 * registers a drawer with the overlay and a capture with the input, and both ask PublisherSdk on
 * each call whether an ad is up. A touch released on the corner mark closes the ad once the SDK
 * allows it. The drawer id and the claimed fingers belong to the current engine.
 */
#include "engine/ad_screen/ad_screen.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/draw2d.h"
#include "engine/render/overlay.h"
#include "engine/scene/engine_state.h"
#include "engine/services/publisher_sdk.h"

namespace engine {
namespace {

// After every canvas: the ad is above the whole game.
constexpr int kDrawOrder = 1000000;

// The engine's: its drawer is in that engine's overlay and its capture in that engine's input.
struct AdScreenState {
    int drawer = -1;
    std::set<int> fingers;  // fingers that began on the ad
};

AdScreenState& state() {
    return engineState<AdScreenState>();
}

bool inside(const Rect& r, Vector2 p) {
    return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
}

// Text in the bitmap font, centred on x, its top at `top`.
void centredText(const OverlayPass& pass, const std::string& text, float x, float top, float cell, Color c) {
    // A character takes 0.75 of a cell: "AD" with cell 40 is 60 wide and starts 30 left of x.
    const float width = float(text.size()) * cell * 0.75f;
    draw2d::drawText(pass.target, text, {x - width / 2, top}, cell * 0.75f, cell, c, pass.viewport);
}

void draw(const OverlayPass& pass) {
    if (pass.camera) return;
    const auto kind = PublisherSdk::displayedFullScreenAd();
    if (!kind) return;
    const float w = float(pass.target.width()), h = float(pass.target.height());
    const float unit = std::max(4.f, std::min(w, h) / 20);
    const bool rewarded = *kind == AdKind::Rewarded;
    draw2d::fillRect(pass.target, {0, 0, w, h}, Color{0.08f, 0.08f, 0.12f, 1}, pass.viewport);
    const Rect card{w * 0.1f, h * 0.3f, w * 0.8f, h * 0.4f};
    const Color accent = rewarded ? Color{0.95f, 0.7f, 0.15f, 1} : Color{0.25f, 0.6f, 0.95f, 1};
    draw2d::fillRect(pass.target, card, accent, pass.viewport);
    centredText(pass, "AD", w / 2, card.yMax() - unit * 2.5f, unit * 2, Color::white());
    centredText(pass, rewarded ? "Rewarded video" : "Interstitial", w / 2, card.center().y + unit * 0.5f,
                unit, Color::white());
    // Rounding up keeps the text from reaching 0 while time is left: an ad of 5 s shown for 3.2 s
    // has 1.8 left, written as 2.
    const double left = PublisherSdk::fullScreenAdDuration() - PublisherSdk::fullScreenAdShownFor();
    if (left > 0) {
        centredText(pass, "Closes in " + std::to_string(int(std::ceil(left))), w / 2, card.yMin() + unit * 2,
                    unit * 0.8f, Color::white());
    } else if (PublisherSdk::canCloseFullScreenAd()) {
        const Rect mark = AdScreen::closeMark(int(w), int(h));
        draw2d::fillRect(pass.target, mark, Color::white(), pass.viewport);
        const float cell = mark.height * 0.6f;
        draw2d::drawText(pass.target, "X", {mark.center().x - cell * 0.375f, mark.center().y + cell / 2},
                         cell * 0.75f, cell, Color::black(), pass.viewport);
    }
}

// Ownership is fixed when the finger goes down. One that was down before the ad came is not
// claimed, and one that began on the ad is claimed until its end or cancel, even if the ad has
// closed by then.
bool capture(const InputEvent& e) {
    AdScreenState& s = state();
    using K = InputEvent::Kind;
    if (e.kind == K::TouchBegin) {
        if (!PublisherSdk::displayedFullScreenAd()) return false;
        s.fingers.insert(e.id);
        return true;
    }
    if (!s.fingers.count(e.id)) return false;
    // A cancelled touch lets go of the finger but does not close the ad.
    if (e.kind == K::TouchEnd || e.kind == K::TouchCancel) {
        s.fingers.erase(e.id);
        if (e.kind == K::TouchEnd && PublisherSdk::canCloseFullScreenAd() &&
            inside(AdScreen::closeMark(Screen::width(), Screen::height()), e.position))
            PublisherSdk::closeFullScreenAd();
    }
    return true;
}

}  // namespace

// For 1080 x 1920 the side is 1080 / 8 = 135 and the margin 45, which puts the rectangle's origin
// at (900, 1740). Both draw and capture use this, so the mark seen is the one that reacts while
// target and screen share one size.
Rect AdScreen::closeMark(int screenWidth, int screenHeight) {
    const float side = std::max(24.f, float(std::min(screenWidth, screenHeight)) / 8);
    const float margin = side / 3;
    return {float(screenWidth) - margin - side, float(screenHeight) - margin - side, side, side};
}

void AdScreen::install() {
    AdScreenState& s = state();
    // A second install changes nothing while the drawer is still in the overlay. If the overlay no
    // longer has it, the old id is replaced and everything is registered afresh.
    if (s.drawer >= 0 && Overlay::hasDrawer(s.drawer)) return;
    s.drawer = Overlay::addDrawer(draw, kDrawOrder);
    s.fingers.clear();
    Input::setCapture(capture);
}

void AdScreen::uninstall() {
    AdScreenState& s = state();
    if (s.drawer >= 0) Overlay::removeDrawer(s.drawer);
    s.drawer = -1;
    s.fingers.clear();
    Input::setCapture(nullptr);
}

bool AdScreen::installed() {
    const AdScreenState& s = state();
    return s.drawer >= 0 && Overlay::hasDrawer(s.drawer);
}

}  // namespace engine
