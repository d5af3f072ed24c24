/*
 * Turns palette and role names into concrete colours, corners, shadows and fonts, and puts them on
 * graphics and cameras. A lookup runs in two steps: the name finds a palette in a constant table,
 * then the role picks from that palette or from the colours all palettes share. Both steps give
 * nothing for an unknown name, which the components turn into a logged error before they change
 * the graphic or camera. A styled image whose role is pressable also follows its button each
 * frame, moving its face and direct children down and back up by the same amount.
 */
#include "game/ui/UIStyle.h"

#include <array>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace UIStyle {
namespace {

// Splits 0xRRGGBB into channels from 0 to 1: 0x7FC8F8 gives 127/255, 200/255 and 248/255, about
// 0.498, 0.784 and 0.973.
constexpr engine::Color hex(unsigned rgb, float a = 1) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f,
            a};
}

struct Named {
    std::string_view name;
    Palette palette;
};
constexpr engine::Color kInk = hex(0x2B3147);
// The "shared" entry must stay first, because shared() takes it by position and not by name.
constexpr std::array<Named, 5> kPalettes{{
    {"shared", {hex(0x7FC8F8), hex(0x5A8FE0), hex(0xFFFFFF), kInk}},
    {"road", {hex(0x9ED8F0), hex(0x6FB0D8), hex(0xFFFFFF), kInk}},
    {"balance", {hex(0xFFE3B8), hex(0xF5B98A), hex(0xFFF8EE), hex(0x4A3222)}},
    {"hexa", {hex(0x6C63D9), hex(0x3B3A9E), hex(0x2F2B7A), hex(0xFFFFFF)}},
    {"story", {hex(0xFFD6E0), hex(0xC9B6F2), hex(0xFFFFFF), kInk}},
}};

constexpr engine::Color kShadow{0, 0, 0, 0.25f};

// Scales the colour channels and leaves alpha alone: by 0.25, a green of 0.765 becomes about
// 0.574.
engine::Color darker(engine::Color c, float by) {
    return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a};
}

// Sets both ends to one colour, so a role that wants a gradient has to replace the bottom and set
// the flag as well.
ImageLook flat(engine::Color c) {
    ImageLook look;
    look.color = look.bottom = c;
    return look;
}
// The softness of 8 makes this a blurred drop shadow; buttonOf leaves softness at 0, and the same
// offset then gives a hard edge.
ImageLook panelOf(engine::Color c, float radius) {
    ImageLook look = flat(c);
    look.cornerRadius = radius;
    look.shadow = kShadow;
    look.shadowOffset = {0, -6};
    look.shadowSoftness = 8;
    return look;
}
// A button: its face and a hard lip of a darker shade under it.
ImageLook buttonOf(engine::Color face, engine::Color lip, float radius) {
    ImageLook look = flat(face);
    look.cornerRadius = radius;
    look.shadow = lip;
    look.shadowOffset = {0, -6};
    look.pressable = true;
    return look;
}

}  // namespace

// Names are matched exactly, case included. The palette is returned as a copy.
std::optional<Palette> palette(std::string_view name) {
    for (const Named& n : kPalettes)
        if (n.name == name) return n.palette;
    return std::nullopt;
}

const Palette& shared() {
    return kPalettes[0].palette;
}

// Roles that take their colour from the palette change with the family; those built on kAccent,
// kSuccess, kDanger, kGold or kDim look the same on every palette. A new role for a button has to
// go through buttonOf, or set pressable itself, to sink when pressed.
std::optional<ImageLook> imageLook(const Palette& p, std::string_view role) {
    if (role == "background") {
        ImageLook look = flat(p.backgroundTop);
        look.bottom = p.backgroundBottom;
        look.gradient = true;
        return look;
    }
    if (role == "backgroundSuccess" || role == "backgroundDanger") {
        const engine::Color c = role == "backgroundSuccess" ? kSuccess : kDanger;
        ImageLook look = flat(c);
        // The gradient runs from the full colour at the top to 70% of its brightness at the
        // bottom.
        look.bottom = darker(c, 0.3f);
        look.gradient = true;
        return look;
    }
    if (role == "panel") return panelOf(p.panel, 24);
    if (role == "badge") return panelOf(p.panel, 16);
    if (role == "tag") return panelOf(kGold, 12);
    if (role == "button") return buttonOf(kAccent, kAccentPressed, 20);
    if (role == "buttonSecondary") return buttonOf(p.panel, darker(p.panel, 0.22f), 20);
    if (role == "buttonSuccess") return buttonOf(kSuccess, darker(kSuccess, 0.25f), 16);
    if (role == "buttonDanger") return buttonOf(kDanger, darker(kDanger, 0.25f), 16);
    if (role == "round") return buttonOf(p.panel, darker(p.panel, 0.22f), 48);
    if (role == "track") {
        // Derived from the lower background colour, so the track stays darker than the backdrop of
        // its own palette.
        ImageLook look = flat(darker(p.backgroundBottom, 0.35f));
        look.cornerRadius = 14;
        return look;
    }
    if (role == "fill") {
        ImageLook look = flat(kGold);
        look.cornerRadius = 14;
        return look;
    }
    if (role == "dim") return flat(kDim);
    return std::nullopt;
}

// The fonts are pointers to constants, so a look can be copied and kept freely. Only the roles
// that use panelText vary with the palette.
std::optional<TextLook> textLook(const Palette& p, std::string_view role) {
    if (role == "title") return TextLook{kWhite, kTitleFont};
    if (role == "counter" || role == "heading") return TextLook{p.panelText, kTitleFont};
    if (role == "panelText") return TextLook{p.panelText, kBodyFont};
    if (role == "muted") return TextLook{darker(kMuted, 0.2f), kBodyFont};
    if (role == "onBackground") return TextLook{kWhite, kTitleFont};
    if (role == "buttonText") return TextLook{kWhite, kTitleFont};
    if (role == "buttonSecondaryText") return TextLook{p.panelText, kTitleFont};
    if (role == "body") return TextLook{kWhite, kBodyFont};
    return std::nullopt;
}

}  // namespace UIStyle

namespace {
// Less than the 6 units the lip reaches below the face, so 2 units of lip still show under a
// pressed button.
constexpr float kSinkDepth = 4;  // how far a pressed button's face sinks onto its lip
}

// All lookups come before the first write, so a failure leaves the graphic as it was. Text is
// looked for first: on an object with both a text and an image, the role is read as a text role
// and the image is not styled.
bool StyledGraphic::apply() {
    const std::optional<UIStyle::Palette> p = UIStyle::palette(palette);
    if (!p) {
        engine::Log::error("StyledGraphic on \"" + gameObject().name() +
                           "\": field \"palette\" names no palette: \"" + palette + "\"");
        return false;
    }
    if (auto* text = getComponent<engine::TextGraphic>()) {
        const std::optional<UIStyle::TextLook> look = UIStyle::textLook(*p, role);
        if (!look) {
            engine::Log::error("StyledGraphic on \"" + gameObject().name() +
                               "\": field \"role\" names no text role: \"" + role + "\"");
            return false;
        }
        text->setColor(look->color);
        text->font = look->font;
        return true;
    }
    auto* image = getComponent<engine::Image>();
    // A missing image and an unknown image role both end in the same empty look; the message below
    // tells them apart.
    const std::optional<UIStyle::ImageLook> look = image ? UIStyle::imageLook(*p, role) : std::nullopt;
    if (!look) {
        engine::Log::error("StyledGraphic on \"" + gameObject().name() + "\": field \"role\" names no " +
                           (image ? "image role" : "graphic to style") + ": \"" + role + "\"");
        return false;
    }
    image->setColor(look->color);
    image->verticalGradient = look->gradient;
    image->bottomColor = look->bottom;
    image->cornerRadius = look->cornerRadius;
    image->shadowColor = look->shadow;
    image->shadowOffset = look->shadowOffset;
    image->shadowSoftness = look->shadowSoftness;
    pressable_ = look->pressable;
    return true;
}

void StyledGraphic::awake() {
    apply();
}

// Moves by a relative step, so each sinking must be matched by one rise: an offset of 0 goes to -4
// and back to 0. The early return ensures this, since lateUpdate calls here every frame and would
// otherwise push the face 4 units further each time.
void StyledGraphic::sink(bool down) {
    if (down == sunk_) return;
    sunk_ = down;
    auto* image = getComponent<engine::Image>();
    if (!image) return;
    // The face and what is on it (label, icon) move; the button's own rectangle, which takes the touches,
    // and its lip stay.
    const float step = down ? -kSinkDepth : kSinkDepth;
    image->faceOffset.y += step;
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::Transform* child = transform().getChild(i);
        if (auto* rt = child ? child->gameObject().getComponent<engine::RectTransform>() : nullptr)
            rt->setAnchoredPosition(rt->anchoredPosition() + engine::Vector2{0, step});
    }
}

// The press is polled, not received as an event. A button that stops being interactable while held
// therefore rises at the next call, even with the finger still down.
void StyledGraphic::lateUpdate() {
    if (!pressable_) return;
    const auto* button = getComponent<engine::Selectable>();
    sink(button && button->isPressed() && button->isInteractable());
}

// Raises a button that is disabled while pressed, so it does not come back with its face and label
// still lowered.
void StyledGraphic::onDisable() {
    sink(false);
}

// A missing camera is reported ahead of an unknown palette, so with both wrong only the camera is
// named.
bool StyledCamera::apply() {
    const std::optional<UIStyle::Palette> p = UIStyle::palette(palette);
    auto* camera = getComponent<engine::Camera>();
    if (!p || !camera) {
        engine::Log::error("StyledCamera on \"" + gameObject().name() + "\": " +
                           (camera ? "field \"palette\" names no palette: \"" + palette + "\""
                                   : std::string("no camera to give the background")));
        return false;
    }
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = p->backgroundTop;
    camera->backgroundBottomColor = p->backgroundBottom;
    camera->backgroundGradient = true;
    return true;
}

void StyledCamera::awake() {
    apply();
}

PP_TYPE_IMPL(StyledGraphic)
PP_TYPE_IMPL(StyledCamera)
