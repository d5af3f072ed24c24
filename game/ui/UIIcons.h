// The game's icon set, drawn in code: each icon is a few vector shapes (circles, rounded boxes,
// polygons, rings), rasterized anti-aliased into a sprite of the size asked for and kept for the run.
// Each icon is named here once; content places one with UIIcon ("icon": "coin").
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Sprite;
}

enum class IconId {
    Coin,
    Heart,
    Lock,
    Star,
    Gear,
    Home,
    Restart,
    Undo,
    Pause,
    Play,
    Plus,
    Check,
    Hammer,
    Move,
    Shuffle,
    Quest,
    Gift,
    Wheel,
};

namespace UIIcons {

inline constexpr int kCount = int(IconId::Wheel) + 1;
std::string_view nameOf(IconId icon);
std::optional<IconId> fromName(std::string_view name);
// The icon as a square sprite of `pixels` pixels (clamped to 8..512), made once per size.
std::shared_ptr<engine::Sprite> sprite(IconId icon, int pixels);
// Lets content name an icon's picture as the render asset "icons/<name>" (a data asset's sprite field,
// such as an unlockable item's picture), made at kAssetPixels on first use.
inline constexpr int kAssetPixels = 256;
void provideRenderAssets();

}  // namespace UIIcons

// Shows an icon of the set in the image on its object (sized to the image's rectangle on the screen),
// keeping its aspect. The one-colour icons (gear, home, restart, undo, pause, play, plus) are white; onPanel
// tints them in the text colour of the palette's panels. An unknown name is one error naming the
// object and the field.
class UIIcon : public engine::Behaviour {
    PP_TYPE(UIIcon, engine::Behaviour)
  public:
    std::string icon;
    std::string palette = "shared";
    bool onPanel = false;

    static void describe(engine::TypeBuilder<UIIcon>& t) {
        t.field("icon", &UIIcon::icon).field("palette", &UIIcon::palette).field("onPanel", &UIIcon::onPanel);
    }

    // Puts the icon into the image now (awake does it once); false when the name is unknown.
    bool apply();

  protected:
    void awake() override;
};
