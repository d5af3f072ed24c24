// The game's look in one place: the palette of each family and of the shared screens, the roles a
// panel, button or text takes on them, and the fonts (content/style.md describes them). Content names
// a palette and a role through StyledGraphic; code asks UIStyle for the same colours.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace UIStyle {

// The title font for headings, counters and buttons, with its stand-in when Comfortaa is missing.
inline constexpr const char* kTitleFont = "Comfortaa-Bold|DejaVuSans-Bold";
inline constexpr const char* kBodyFont = "DejaVuSans";

struct Palette {
    engine::Color backgroundTop, backgroundBottom;
    engine::Color panel, panelText;
};

// Colours every palette shares.
inline constexpr engine::Color kAccent{1.0f, 0.541f, 0.239f, 1};           // #FF8A3D
inline constexpr engine::Color kAccentPressed{0.851f, 0.416f, 0.133f, 1};  // #D96A22
inline constexpr engine::Color kSuccess{0.298f, 0.765f, 0.541f, 1};        // #4CC38A
inline constexpr engine::Color kDanger{0.949f, 0.373f, 0.361f, 1};         // #F25F5C
inline constexpr engine::Color kGold{1.0f, 0.788f, 0.2f, 1};               // #FFC933
inline constexpr engine::Color kMuted{0.541f, 0.576f, 0.659f, 1};          // #8A93A8
inline constexpr engine::Color kDim{0, 0, 0, 0.45f};
inline constexpr engine::Color kWhite{1, 1, 1, 1};

// "shared", "road", "balance", "hexa" or "story"; nothing for another name.
std::optional<Palette> palette(std::string_view name);
const Palette& shared();

// How a role draws an image: its colours, corners and shadow.
struct ImageLook {
    engine::Color color, bottom;
    bool gradient = false;
    float cornerRadius = 0;
    engine::Color shadow{0, 0, 0, 0};
    engine::Vector2 shadowOffset{0, 0};
    float shadowSoftness = 0;
    bool pressable = false;  // sinks onto its lip when pressed
};
struct TextLook {
    engine::Color color;
    const char* font;
};

// Image roles: "background", "backgroundSuccess", "backgroundDanger" (the level complete and failed
// screens), "panel", "badge", "tag", "button", "buttonSecondary", "buttonSuccess",
// "buttonDanger", "round" (the HUD's round buttons), "track", "fill", "dim". Text roles: "title",
// "counter" and "heading" (title font on a panel), "panelText", "muted", "onBackground", "buttonText",
// "buttonSecondaryText", "body".
std::optional<ImageLook> imageLook(const Palette& palette, std::string_view role);
std::optional<TextLook> textLook(const Palette& palette, std::string_view role);

}  // namespace UIStyle

// Gives the image or text on its object the look of a role on a palette when it wakes; a button's
// image ("button" roles) sinks onto its lip while pressed. An unknown palette or role is one error naming
// the object and the field, and the graphic keeps its own look.
class StyledGraphic : public engine::Behaviour {
    PP_TYPE(StyledGraphic, engine::Behaviour)
  public:
    std::string palette = "shared";
    std::string role;

    static void describe(engine::TypeBuilder<StyledGraphic>& t) {
        t.field("palette", &StyledGraphic::palette).field("role", &StyledGraphic::role);
    }

    // Applies the look now (awake does it once); false when palette or role is unknown.
    bool apply();
    bool sunk() const { return sunk_; }

  protected:
    void awake() override;
    void lateUpdate() override;
    void onDisable() override;

  private:
    void sink(bool down);
    bool pressable_ = false;
    bool sunk_ = false;
};

// Gives the camera on its object its palette's background: a vertical gradient from backgroundTop to
// backgroundBottom behind the 3D scene. An unknown palette is one error naming the object and the field.
class StyledCamera : public engine::Behaviour {
    PP_TYPE(StyledCamera, engine::Behaviour)
  public:
    std::string palette = "shared";

    static void describe(engine::TypeBuilder<StyledCamera>& t) { t.field("palette", &StyledCamera::palette); }

    bool apply();

  protected:
    void awake() override;
};
