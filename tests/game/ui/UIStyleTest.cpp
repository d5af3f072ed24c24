// The palettes and roles of the style applied to images and texts, the pressed button sinking onto its lip,
// and the icon set drawn into sprites.
#include "game/ui/UIStyle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/event_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/UIIcons.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using uitest::child;

// An inactive object with the graphic G, styled as asked, then woken.
template <class G>
engine::GameObject& styled(engine::GameObject& parent, const std::string& palette, const std::string& role) {
    engine::GameObject& object = child(parent, "Styled");
    // Waking the object is what applies the style, so it must stay inactive until palette and role
    // are filled in. Adding the component to an active object would wake it with its default
    // fields.
    object.setActive(false);
    object.addComponent<G>();
    auto* style = object.addComponent<StyledGraphic>();
    style->palette = palette;
    style->role = role;
    object.setActive(true);
    return object;
}

// Checks a few roles in detail on real components, then asks for every listed palette and role
// through the lookup functions alone, without creating objects.
TEST(UIStyleTest, RolesGiveImagesAndTextsTheirPalettesLook) {
    uitest::UiTestScene scene;
    engine::GameObject& canvas = scene.canvas();
    // The lookup gives an optional, and the palette is copied out of it, so the comparisons below
    // do not depend on the temporary.
    const UIStyle::Palette hexa = *UIStyle::palette("hexa");

    auto* background = styled<engine::Image>(canvas, "hexa", "background").getComponent<engine::Image>();
    EXPECT_EQ(background->color(), hexa.backgroundTop);
    EXPECT_TRUE(background->verticalGradient);
    EXPECT_EQ(background->bottomColor, hexa.backgroundBottom);

    auto* panel = styled<engine::Image>(canvas, "hexa", "panel").getComponent<engine::Image>();
    EXPECT_EQ(panel->color(), hexa.panel);
    // Corner radius and shadow are only checked for sign, which lets the style's exact measures
    // change without touching this test. A positive shadow alpha means the shadow is visible at
    // all.
    EXPECT_GT(panel->cornerRadius, 0);
    EXPECT_GT(panel->shadowColor.a, 0);
    EXPECT_LT(panel->shadowOffset.y, 0) << "the shadow falls below";

    auto* button = styled<engine::Image>(canvas, "shared", "button").getComponent<engine::Image>();
    EXPECT_EQ(button->color(), UIStyle::kAccent) << "one accent for every family's buttons";
    // A second palette family must give the same colour, so the accent comes from the style itself
    // and not from the palette.
    EXPECT_EQ(styled<engine::Image>(canvas, "balance", "button").getComponent<engine::Image>()->color(),
              UIStyle::kAccent);

    auto* heading = styled<engine::Text>(canvas, "balance", "heading").getComponent<engine::Text>();
    EXPECT_EQ(heading->color(), UIStyle::palette("balance")->panelText);
    EXPECT_EQ(heading->font, UIStyle::kTitleFont);
    // An unknown palette or role is logged, so an empty log shows that all names used so far were
    // recognised.
    EXPECT_TRUE(scene.log().texts().empty());

    // Every palette and every role is known; text roles are not image roles.
    for (const char* name : {"shared", "road", "balance", "hexa", "story"}) {
        const std::optional<UIStyle::Palette> p = UIStyle::palette(name);
        // Stops the test when a palette is missing, because the lookups below dereference p.
        ASSERT_TRUE(p) << name;
        for (const char* role :
             {"background", "backgroundSuccess", "backgroundDanger", "panel", "badge", "tag", "button",
              "buttonSecondary", "buttonSuccess", "buttonDanger", "round", "track", "fill", "dim"})
            EXPECT_TRUE(UIStyle::imageLook(*p, role)) << name << " " << role;
        for (const char* role : {"title", "counter", "heading", "panelText", "muted", "onBackground",
                                 "buttonText", "buttonSecondaryText", "body"})
            EXPECT_TRUE(UIStyle::textLook(*p, role)) << name << " " << role;
        EXPECT_FALSE(UIStyle::imageLook(*p, "title"));
    }
}

TEST(UIStyleTest, AnUnknownPaletteOrRoleIsOneErrorNamingTheFieldAndTheGraphicKeepsItsLook) {
    struct Case {
        const char* palette;
        const char* role;
        const char* field;
    } cases[] = {
        {"neon", "panel", "\"palette\""}, {"shared", "sparkle", "\"role\""}, {"shared", "", "\"role\""}};
    for (const Case& c : cases) {
        // Each case gets a new scene and with it a new log, so the count of one below covers that
        // case alone.
        uitest::UiTestScene scene;
        engine::GameObject& canvas = scene.canvas();
        engine::GameObject& object = child(canvas, "Odd");
        object.setActive(false);
        auto* image = object.addComponent<engine::Image>();
        // A colour set by hand before waking makes it visible if a failed lookup still writes to
        // the image.
        image->setColor({0.1f, 0.2f, 0.3f, 1});
        auto* style = object.addComponent<StyledGraphic>();
        style->palette = c.palette;
        style->role = c.role;
        object.setActive(true);
        EXPECT_EQ(scene.log().count("StyledGraphic on \"Odd\": field " + std::string(c.field)), 1u) << c.role;
        EXPECT_EQ(image->color(), (engine::Color{0.1f, 0.2f, 0.3f, 1})) << c.role;
        // The radius must be untouched as well. The first case asks for the panel role, which
        // gives a positive radius when its palette is known, so zero shows that nothing was
        // applied halfway.
        EXPECT_EQ(image->cornerRadius, 0) << c.role;
    }
}

TEST(UIStyleTest, APressedButtonSinksOntoItsLipAndRisesWhenReleasedOrDisabled) {
    uitest::UiTestScene scene;
    engine::GameObject& canvas = scene.canvas();
    engine::GameObject& object = child(canvas, "Button");
    // The label is a child of the button. The image's face offset does not carry children along,
    // so the style has to move the label itself, and the test watches both.
    engine::GameObject& label = child(object, "Label");
    object.setActive(false);
    auto* image = object.addComponent<engine::Image>();
    auto* button = object.addComponent<engine::Button>();
    auto* style = object.addComponent<StyledGraphic>();
    style->role = "button";
    object.setActive(true);
    auto& rt = engine::RectTransform::of(object);
    auto& labelRt = engine::RectTransform::of(label);
    // Resting positions are read after waking and before the press, so they are the values the
    // button must return to exactly.
    const engine::Vector2 at = rt.anchoredPosition(), labelAt = labelRt.anchoredPosition();
    const float lip = image->shadowOffset.y;

    engine::PointerEventData press;
    // The handler is called directly, without any ray or touch input. The style picks up the
    // pressed state in the frame that follows.
    button->onPointerDown(press);
    scene.frames(1);
    EXPECT_TRUE(style->sunk());
    EXPECT_FLOAT_EQ(image->faceOffset.y, -4) << "the face sinks";
    EXPECT_FLOAT_EQ(labelRt.anchoredPosition().y, labelAt.y - 4) << "with its label";
    EXPECT_EQ(rt.anchoredPosition(), at) << "the button's rectangle, which takes the touch, stays";
    EXPECT_FLOAT_EQ(image->shadowOffset.y, lip) << "and so does its lip";
    // More frames with the button still held would expose an offset added anew per frame: after
    // four frames it would stand at -16 instead of -4.
    scene.frames(3);
    EXPECT_FLOAT_EQ(image->faceOffset.y, -4) << "it sinks once";

    button->onPointerUp(press);
    scene.frames(1);
    EXPECT_FALSE(style->sunk());
    EXPECT_FLOAT_EQ(image->faceOffset.y, 0);
    EXPECT_EQ(labelRt.anchoredPosition(), labelAt);

    button->onPointerDown(press);
    scene.frames(1);
    // No frame is stepped after this, so the face and label must be put back during the
    // deactivation itself. An inactive object could not count on a later update to do it.
    object.setActive(false);
    EXPECT_FLOAT_EQ(image->faceOffset.y, 0) << "a hidden button does not stay sunk";
    EXPECT_EQ(labelRt.anchoredPosition(), labelAt);
}

TEST(UIIconsTest, EachIconHasOneNameAndDrawsASymbolOfItsOwn) {
    uitest::UiTestScene scene;
    std::set<std::string> names;
    // Holds the full pixel content of each icon, so two icons collide only when all 32 * 32 pixels
    // are equal.
    std::set<std::vector<uint32_t>> looks;
    // Casting the index works because the icon ids run without gaps from 0 to kCount - 1. An icon
    // added to the enum is covered as soon as kCount grows.
    for (int i = 0; i < UIIcons::kCount; ++i) {
        const IconId icon = IconId(i);
        const std::string name(UIIcons::nameOf(icon));
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(UIIcons::fromName(name), icon);
        const auto sprite = UIIcons::sprite(icon, 32);
        ASSERT_TRUE(sprite && sprite->texture()) << name;
        EXPECT_EQ(sprite->texture()->width(), 32);
        // Compares the returned pointers, not the pixels: a second request for the same icon and
        // size must hand back the same sprite.
        EXPECT_EQ(UIIcons::sprite(icon, 32), sprite) << "made once per size";
        int covered = 0, clear = 0;
        std::vector<uint32_t> look;
        for (const engine::Color32 c : sprite->texture()->getPixels32()) {
            // Nearly opaque pixels count as covered and fully transparent ones as clear. The soft
            // edge, with alpha from 1 to 200, counts as neither.
            covered += c.a > 200;
            clear += c.a == 0;
            // Packs the four channels into one number, red highest, so opaque red becomes
            // 0xFF0000FF. The casts come before the shifts because a channel of 128 or more
            // shifted by 24 would not fit a signed int.
            look.push_back(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
        }
        // Integer division gives limits of 102 covered and 51 clear pixels out of 1024.
        EXPECT_GT(covered, 32 * 32 / 10) << name << ": a shape, not a speck";
        EXPECT_GT(clear, 32 * 32 / 20) << name << ": a shape, not a square";
        EXPECT_TRUE(looks.insert(look).second) << name << " looks like another icon";
    }
    EXPECT_FALSE(UIIcons::fromName("Coin")) << "names are exact";
    EXPECT_EQ(UIIcons::sprite(IconId::Star, 100000)->texture()->width(), 512) << "sizes are bounded";
}

TEST(UIIconsTest, UIIconShowsTheIconSizedToItsImageAndNamesAnUnknownOne) {
    uitest::UiTestScene scene;
    engine::GameObject& canvas = scene.canvas();
    engine::GameObject& object = child(canvas, "Coin");
    engine::RectTransform::of(object).setSizeDelta({48, 48});
    // Name and panel flag are set while the object is inactive, because waking it makes the icon
    // component fill in the image.
    object.setActive(false);
    auto* image = object.addComponent<engine::Image>();
    auto* icon = object.addComponent<UIIcon>();
    icon->icon = "restart";
    icon->onPanel = true;
    object.setActive(true);
    ASSERT_TRUE(image->sprite);
    // Asks for the sprite again at the width the component chose. Equal pointers prove the right
    // icon without fixing here which resolution belongs to a 48 unit rectangle.
    EXPECT_EQ(image->sprite.get(), UIIcons::sprite(IconId::Restart, image->sprite->texture()->width()).get());
    EXPECT_TRUE(image->preserveAspect);
    EXPECT_EQ(image->color(), UIStyle::shared().panelText) << "a one-colour icon on a panel takes its ink";

    icon->icon = "rocket";
    // Changing the name alone does nothing that this test relies on, so apply() is called by hand.
    // It reports failure through its result and through one log entry naming the object and the
    // field.
    EXPECT_FALSE(icon->apply());
    EXPECT_EQ(scene.log().count("UIIcon on \"Coin\": field \"icon\" names no icon: \"rocket\""), 1u);
}

}  // namespace
