/*
 * Checks small UI widgets through what a player would see or hear about: a fill's width, an icon's
 * place, a font, a listener's count. Widgets are put on an inactive object, get their fields
 * filled in and are activated only then, because enabling already works with those fields. Time
 * passes only when a test asks the scene for frames, so a test can look at a widget one or two
 * frames before and after a deadline. The derived fixtures add a builder for one widget each and
 * share the base fixture's scene and canvas.
 */
#include "game/ui/UIWidgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/localization/localization_settings.h"
#include "engine/scene/game_object.h"
#include "tests/game/ui/BubbleTestScene.h"
#include "tests/game/ui/LocalizationTestTables.h"

namespace {

using uitest::child;

class UIWidgetsTest : public ::testing::Test {
  protected:
    uitest::BubbleTestScene scene;
};

TEST_F(UIWidgetsTest, ABarClampsItsProgressAndTakesTheGradientThere) {
    engine::GameObject& barObject = child(*scene.canvasObject, "Bar");
    // Inactive until the fill, the gradient and the width of 300 are set: the checks right after
    // activation, with no frame in between, show that enabling measures the bar, finds the fill's
    // image and empties it.
    barObject.setActive(false);
    engine::GameObject& fillObject = child(barObject, "Fill");
    engine::RectTransform& fill = engine::RectTransform::of(fillObject);
    // Stretched over the whole bar, the fill begins 300 wide, so the width of 0 checked below can
    // only come from enabling.
    fill.setAnchors({0, 0}, {1, 1});
    fill.setSizeDelta({0, 0});
    engine::RectTransform::of(barObject).setSizeDelta({300, 40});
    engine::Image* fillImage = fillObject.addComponent<engine::Image>();
    auto* bar = barObject.addComponent<ProgressBar>();
    bar->progressBarFill = &fill;
    bar->applyColorGradient = true;
    bar->colorGradient.setKeys({{engine::Color(1, 0, 0, 1), 0}, {engine::Color(0, 1, 0, 1), 1}},
                               {{1, 0}, {1, 1}});
    barObject.setActive(true);
    EXPECT_FLOAT_EQ(bar->progressBarWidth, 300.f);
    EXPECT_EQ(bar->progressBarFillImage.get(), fillImage);
    EXPECT_FLOAT_EQ(fill.width(), 0.f) << "empty when enabled";

    bar->setProgress(0.5f);
    EXPECT_FLOAT_EQ(fill.width(), 150.f);
    // 1.4 is clamped to 1 before it is used: the width is 1 x 300 and the gradient is read at its
    // last key, green. In the same way -0.2 becomes 0, which gives no width and the red of the
    // first key.
    bar->setProgress(1.4f);
    EXPECT_FLOAT_EQ(fill.width(), 300.f);
    EXPECT_EQ(fillImage->color(), engine::Color(0, 1, 0, 1));
    bar->setProgress(-0.2f);
    EXPECT_FLOAT_EQ(fill.width(), 0.f);
    EXPECT_EQ(fillImage->color(), engine::Color(1, 0, 0, 1));
}

class LoadingCircleTest : public UIWidgetsTest {
  protected:
    // The scene is torn down after this fixture's members: the circle's last hooks must not reach them.
    ~LoadingCircleTest() override {
        // The handle is empty once the circle has destroyed its own object, as it does at the end
        // of a full run; then there is nothing to unhook.
        if (LoadingProgressCircle* loading = made_.get()) {
            loading->completionListeners.removeAllListeners();
            loading->gainFocusListeners.removeAllListeners();
            loading->loseFocusListeners.removeAllListeners();
        }
    }
    LoadingProgressCircle& circle() {
        engine::GameObject& object = child(*scene.canvasObject, "Loading");
        object.setActive(false);
        auto* loading = object.addComponent<LoadingProgressCircle>();
        loading->image = object.addComponent<engine::Image>();
        loading->bgImage = child(object, "Back").addComponent<engine::Image>();
        loading->duration = 2;
        // The circle is placed over this object: world (1, 2, 10) comes out at (100, 200) on the
        // scene's canvas, which the first test checks.
        loading->followedTransform = &scene.speaker({1, 2, 10});
        loading->completionListeners.addListener([this] { ++completions; });
        // Hooked up before activation, since the first focus gain is raised by enabling and would
        // otherwise go uncounted.
        loading->gainFocusListeners.addListener([this] { ++gains; });
        loading->loseFocusListeners.addListener([this] { ++losses; });
        made_ = loading;
        object.setActive(true);
        return *loading;
    }
    int completions = 0, gains = 0, losses = 0;
    engine::Handle<LoadingProgressCircle> made_;
};

// In frames of 1/64 s the fill takes 128 frames and the fade 32. The waits add up to 64, 126 and
// 129 frames around completion, then 158 and 161 around the removal, so each event is pinned to
// within a few frames.
TEST_F(LoadingCircleTest, ItFillsOverItsDurationOverTheObjectThenFadesAndGoes) {
    LoadingProgressCircle& loading = circle();
    // Only the handle may be used at the end: once the object is destroyed, the reference
    // `loading` refers to nothing.
    const engine::Handle<engine::GameObject> object(&loading.gameObject());
    EXPECT_EQ(gains, 1);
    EXPECT_NEAR(loading.rectTransform->anchoredPosition().x, 100.f, 1e-2f);
    EXPECT_NEAR(loading.rectTransform->anchoredPosition().y, 200.f, 1e-2f);
    scene.seconds(1);
    // Wide limits: at half time the fill has to be under way, but the shape of its curve is left
    // open.
    EXPECT_GT(loading.image->fillAmount(), 0.3f);
    EXPECT_LT(loading.image->fillAmount(), 0.95f);
    scene.seconds(1 - 2 * uitest::kFrame);
    EXPECT_EQ(completions, 0);
    scene.seconds(3 * uitest::kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(loading.complete);
    scene.seconds(0.5f - 3 * uitest::kFrame);
    ASSERT_NE(object.get(), nullptr);
    scene.seconds(3 * uitest::kFrame);
    EXPECT_EQ(object.get(), nullptr);
}

TEST_F(LoadingCircleTest, DisabledBeforeItIsFullItStartsEmptyAgain) {
    LoadingProgressCircle& loading = circle();
    scene.seconds(1);
    loading.setEnabled(false);
    EXPECT_EQ(losses, 1);
    // The fill stays where it stopped while the circle is disabled; it is the next enabling that
    // sets it back to 0.
    const float stopped = loading.image->fillAmount();
    scene.seconds(0.5f);
    EXPECT_FLOAT_EQ(loading.image->fillAmount(), stopped);
    loading.setEnabled(true);
    EXPECT_FLOAT_EQ(loading.image->fillAmount(), 0.f);
    EXPECT_EQ(gains, 2);
    // Together with the second before the pause this makes 2.5 s of running time, more than the
    // duration of 2. No completion therefore means that the earlier second was dropped; 1.5 + 0.6
    // s then passes the full duration.
    scene.seconds(1.5f);
    EXPECT_EQ(completions, 0) << "a full two seconds again";
    scene.seconds(0.6f);
    EXPECT_EQ(completions, 1);
}

class ParallaxTest : public UIWidgetsTest {
  protected:
    ParallaxIconBackground& background(int spriteCount, float gridSize) {
        engine::GameObject& object = child(*scene.canvasObject, "Background");
        object.setActive(false);
        auto* parallax = object.addComponent<ParallaxIconBackground>();
        // Each sprite is an object of its own, so a test can tell by its address which one an icon
        // shows.
        for (int i = 0; i < spriteCount; ++i)
            parallax->sprites.push_back(std::make_shared<engine::Sprite>());
        parallax->gridSize = gridSize;
        parallax->imageSize = 80;
        object.setActive(true);
        return *parallax;
    }
};

TEST_F(ParallaxTest, AFullHdPortraitScreenGetsNineColumnsOfThirteenIcons) {
    // The size has to be set before the icons are built, as their first position is counted from
    // half of it: 1080 / 2 = 540 and 1920 / 2 = 960.
    engine::Screen::setSize(1080, 1920);
    ParallaxIconBackground& parallax = background(3, 200);
    scene.frames(1);
    EXPECT_TRUE(parallax.images.empty()) << "built two frames after the start";
    scene.frames(2);
    ASSERT_EQ(parallax.images.size(), 9u * 13u);
    EXPECT_EQ(parallax.bounds, engine::Vector2(800, 1200));
    // The way back is the distance from the first to the last icon of a row or column: (9 - 1) x
    // 200 = 1600 and (13 - 1) x 200 = 2400. The bounds are half of that.
    EXPECT_EQ(parallax.moveBackOffset, engine::Vector2(1600, 2400));
    EXPECT_EQ(parallax.images[0]->gameObject().name(), "Icon");
    EXPECT_EQ(parallax.images[0]->anchoredPosition(), engine::Vector2(-200 - 540, -200 - 960));
    // With 13 icons to a column, number 13 opens the second one: x is one grid step further on, y
    // is back at the start.
    EXPECT_EQ(parallax.images[13]->anchoredPosition(), engine::Vector2(-540, -200 - 960)) << "columns first";
    const auto spriteOf = [&](size_t k) {
        return parallax.images[k]->getComponent<engine::Image>()->sprite.get();
    };
    // The three sprites take turns: icon 4 shows number 4 mod 3 = 1.
    EXPECT_EQ(spriteOf(4), parallax.sprites[1].get());
}

TEST_F(ParallaxTest, IconsWrapOnlyInThePositiveDirections) {
    ParallaxIconBackground& parallax = background(1, 200);
    // No frame runs in this test, so the bounds are given by hand and build() and move() are
    // called directly. Each move(1) then shifts the icon by exactly `speed`.
    parallax.bounds = {800, 1200};
    parallax.moveBackOffset = {1600, 2400};
    parallax.build(1080, 1920);
    engine::RectTransform& icon = *parallax.images[0];
    icon.setAnchoredPosition({790, 0});
    parallax.speed = {20, 0};
    parallax.move(1);
    // 790 + 20 = 810 lies beyond the bound of 800, so the icon is put back by 1600 and keeps the
    // 10 it had overshot.
    EXPECT_EQ(icon.anchoredPosition(), engine::Vector2(810 - 1600, 0));
    icon.setAnchoredPosition({-5000, 1190});
    parallax.speed = {-20, 20};
    parallax.move(1);
    // Far out on the negative side x just goes on to -5020, while y passes 1200 in the same move
    // and wraps: the axes are handled separately.
    EXPECT_EQ(icon.anchoredPosition(), engine::Vector2(-5020, 1210 - 2400));
}

TEST_F(ParallaxTest, WithoutSpritesOrWithoutAGridNothingIsBuilt) {
    for (const auto& [sprites, grid] : {std::pair{0, 200.f}, std::pair{2, 0.f}, std::pair{2, -5.f}}) {
        // Backgrounds of earlier rounds stay in the scene, so the log is emptied to count this
        // round's message alone.
        scene.log().clear();
        ParallaxIconBackground& parallax = background(sprites, grid);
        // Three frames reach the moment at which a valid background has its icons, as the first
        // parallax test shows.
        scene.frames(3);
        EXPECT_TRUE(parallax.images.empty());
        EXPECT_EQ(scene.log().count("no icons are built"), 1u);
    }
}

TEST_F(UIWidgetsTest, AnImageKeepsNextToItsUpperCasedTextAndRefitsWhenTheTextChanges) {
    engine::GameObject& row = child(*scene.canvasObject, "Row");
    auto* text = child(row, "Title").addComponent<engine::Text>();
    text->fontSize = 40;
    text->setText("play");
    engine::GameObject& iconObject = child(row, "Icon");
    iconObject.setActive(false);
    // The 7 is there to show that only x is computed and y is kept.
    engine::RectTransform::of(iconObject).setAnchoredPosition({0, 7});
    auto* next = iconObject.addComponent<PositionImageNextToText>();
    next->text = text;
    next->margin = 12;
    iconObject.setActive(true);
    EXPECT_EQ(text->text, "PLAY");
    scene.frames(1);
    const engine::RectTransform& icon = engine::RectTransform::of(iconObject);
    // The expected place is taken from the text's own measured width, so it holds for whatever
    // font is loaded.
    EXPECT_FLOAT_EQ(icon.anchoredPosition().x, text->preferredWidth() / 2 + 12);
    EXPECT_FLOAT_EQ(icon.anchoredPosition().y, 7.f);

    text->setText("Continue");
    // Passes the new text on by hand, as a delivery would; the icon's new place is checked a frame
    // later.
    next->onUpdate(text->text);
    scene.frames(1);
    EXPECT_EQ(text->text, "Continue") << "later texts are left as delivered";
    EXPECT_FLOAT_EQ(icon.anchoredPosition().x, text->preferredWidth() / 2 + 12);
}

TEST_F(UIWidgetsTest, LocaleOverridesActOnceForTheirLocalesOnly) {
    uitest::LocalizationTestTables tables;
    engine::LocalizationSettings::setSelectedLocale("fr");
    // Gives back a label that is still inactive, so that its override can be added and filled in
    // before it first runs. The rect is stretched with no size of its own, which makes its offsets
    // 0 until a margin is applied.
    const auto label = [&](const char* name) {
        engine::GameObject& object = child(*scene.canvasObject, name);
        object.setActive(false);
        engine::Text* text = object.addComponent<engine::Text>();
        text->font = "DejaVuSans";
        engine::RectTransform& rect = engine::RectTransform::of(object);
        rect.setAnchors({0, 0}, {1, 1});
        rect.setSizeDelta({0, 0});
        return text;
    };
    engine::Text* french = label("French");
    auto* one = french->gameObject().addComponent<OverrideTextFontForLocale>();
    one->locale = "fr";
    one->font = "DejaVuSerif";
    engine::Text* other = label("Other");
    auto* many = other->gameObject().addComponent<OverrideStyledTextFontForLocale>();
    many->locales = {"ja", "ko"};
    many->font = "NotoSansCJK";
    engine::Text* padded = label("Padded");
    auto* margin = padded->gameObject().addComponent<OverrideStyledTextMarginForLocale>();
    margin->locales = {"de", "fr"};
    // The order is left, top, right, bottom: left and bottom become offsetMin (10, 40), right and
    // top are negated into offsetMax (-30, -20).
    margin->margin = {10, 20, 30, 40};
    for (engine::Text* t : {french, other, padded})
        t->gameObject().setActive(true);
    scene.frames(1);
    EXPECT_EQ(french->font, "DejaVuSerif");
    // "fr" is in neither of this override's locales, so the label keeps the font it was built
    // with.
    EXPECT_EQ(other->font, "DejaVuSans");
    const engine::RectTransform& rect = engine::RectTransform::of(padded->gameObject());
    EXPECT_EQ(rect.offsetMin(), engine::Vector2(10, 40));
    EXPECT_EQ(rect.offsetMax(), engine::Vector2(-30, -20));

    engine::LocalizationSettings::setSelectedLocale("en");
    scene.frames(1);
    EXPECT_EQ(french->font, "DejaVuSerif") << "a later change of locale undoes nothing";
}

}  // namespace
