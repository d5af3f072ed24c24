/*
 * Drives small UI components from the engine's lifecycle callbacks, each keeping its own state.
 * The locale overrides act once, in start(), by comparing the selected locale's code with their
 * own settings. Work that depends on text measurements or the screen size is put off to a task
 * that waits for a later point in the frame or a later frame. The loading circle and the drifting
 * icons are repositioned on each update, while the progress bar moves only when it is enabled or
 * given a new progress.
 */
#include "game/ui/UIWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/input/screen.h"
#include "engine/localization/localization_settings.h"
#include "engine/localization/localized_text.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "game/ui/LocalizedTitle.h"
#include "game/ui/UIUtils.h"

namespace {

// Gives an empty code when no locale is selected, so an override then matches only if it lists an
// empty code itself.
std::string selectedLocaleCode() {
    const engine::Locale* locale = engine::LocalizationSettings::selectedLocale();
    return locale ? locale->formatter() : std::string();
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Leaves out tween, complete and the two rectangle handles, which awake(), onEnable() and
// completed() fill in at run time.
void LoadingProgressCircle::describe(engine::TypeBuilder<LoadingProgressCircle>& t) {
    t.field("image", &LoadingProgressCircle::image)
        .field("bgImage", &LoadingProgressCircle::bgImage)
        .field("duration", &LoadingProgressCircle::duration)
        .field("completionListeners", &LoadingProgressCircle::completionListeners)
        .field("gainFocusListeners", &LoadingProgressCircle::gainFocusListeners)
        .field("loseFocusListeners", &LoadingProgressCircle::loseFocusListeners)
        .field("followedTransform", &LoadingProgressCircle::followedTransform)
        .field("destroyOnCompletion", &LoadingProgressCircle::destroyOnCompletion);
}

void LoadingProgressCircle::awake() {
    engine::Canvas* canvas = getComponentInParent<engine::Canvas>(true);
    canvasRectTransform = canvas ? &canvas->rectTransform() : nullptr;
    rectTransform = gameObject().getComponent<engine::RectTransform>();
}

void LoadingProgressCircle::onEnable() {
    // A finished circle is not refilled and does not announce a focus gain again, though
    // onDisable() still announces the loss.
    if (complete) return;
    engine::Image* fill = &*image;
    fill->setFillAmount(0);
    // Ends a previous fill before starting another, so that two sequences never drive the same
    // image.
    tween.kill();
    engine::SequenceHandle filling = engine::Tweens::sequence();
    // The callback is appended after the fill, so completed() runs only once the amount has
    // reached 1; killing the sequence in onDisable() drops both.
    filling.append(engine::tween::fillAmount(fill, 1, duration))
        .appendCallback([this] { completed(); })
        .setTarget(this);
    tween = filling;
    gainFocusListeners.invoke();
    // Positions the circle at once instead of leaving it at its old place until the next update().
    place();
}

void LoadingProgressCircle::onDisable() {
    tween.kill();
    loseFocusListeners.invoke();
}

// Listeners run first and still see complete as false. The object's removal is delayed by the same
// kFadeSeconds as the fades, so they can be seen before it goes.
void LoadingProgressCircle::completed() {
    completionListeners.invoke();
    complete = true;
    if (engine::Image* fill = image.get()) engine::tween::fade(fill, 0, kFadeSeconds);
    if (engine::Image* back = bgImage.get()) engine::tween::fade(back, 0, kFadeSeconds);
    if (destroyOnCompletion) engine::destroy(&gameObject(), kFadeSeconds);
}

void LoadingProgressCircle::place() {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera the circle keeps its last position.
    if (!camera) return;
    rectTransform->setAnchoredPosition(
        UIUtils::worldToCanvasPosition(*canvasRectTransform, *camera, followedTransform->position()));
}

void ProgressBar::describe(engine::TypeBuilder<ProgressBar>& t) {
    t.field("progressBarFill", &ProgressBar::progressBarFill)
        .field("title", &ProgressBar::title)
        .field("applyColorGradient", &ProgressBar::applyColorGradient)
        .field("colorGradient", &ProgressBar::colorGradient);
}

void ProgressBar::measure() {
    engine::RectTransform* fill = progressBarFill.get();
    if (!fill) return;
    progressBarFillImage = fill->gameObject().getComponent<engine::Image>();
    // The width is read before the right edge is moved, because moving it changes the width.
    progressBarWidth = fill->width();
    fill->setOffsetMax({-progressBarWidth, fill->offsetMax().y});
}

// Relies on the width stored by measure(); while that is 0, every progress gives a right offset of
// 0. With a width of 200, a progress of 0.25 puts the right offset at -(1 - 0.25) * 200 = -150.
void ProgressBar::setProgress(float progress) {
    engine::RectTransform* fill = progressBarFill.get();
    if (!fill) return;
    const float p = std::clamp(progress, 0.f, 1.f);
    fill->setOffsetMax({-(1 - p) * progressBarWidth, fill->offsetMax().y});
    if (applyColorGradient)
        if (engine::Image* fillImage = progressBarFillImage.get())
            fillImage->setColor(colorGradient.evaluate(p));
}

void ProgressBar::setTitle(const LocalizedTitle& localizedTitle) {
    localizedTitle.setTitle(title.get());
}

void OverrideTextFontForLocale::start() {
    if (selectedLocaleCode() != locale) return;
    if (auto* label = gameObject().getComponent<engine::Text>()) label->font = font;
}

void OverrideStyledTextFontForLocale::start() {
    if (!contains(locales, selectedLocaleCode())) return;
    if (auto* label = gameObject().getComponent<engine::Text>()) label->font = font;
}

void OverrideStyledTextMarginForLocale::start() {
    if (!contains(locales, selectedLocaleCode())) return;
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    if (!rect) return;
    // offsetMin is the lower left corner and offsetMax the upper right, so left and bottom are
    // added and right and top subtracted. A margin of (5, 10, 15, 20) makes the rectangle 20
    // narrower and 30 lower. The inset builds on the current offsets, so running it twice would
    // inset twice.
    rect->setOffsetMin(rect->offsetMin() + engine::Vector2{margin.x, margin.w});
    rect->setOffsetMax(rect->offsetMax() - engine::Vector2{margin.z, margin.y});
}

void PositionImageNextToText::awake() {
    engine::Text& label = *text;
    if (auto* localized = label.getComponent<engine::LocalizedText>())
        localized->onUpdateString.addListener([this](std::string s) { onUpdate(s); }, this);
    std::string upper = label.text;
    // Works byte by byte; taking unsigned char keeps bytes above 127 from reaching toupper as
    // negative values, for which it is undefined.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    label.setText(upper);
    startTask(fit());
}

// The new string is not needed, as fit() measures the label itself.
void PositionImageNextToText::onUpdate(const std::string&) {
    startTask(fit());
}

void PositionImageNextToText::doFit() {
    startTask(fit());
}

engine::Task PositionImageNextToText::fit() {
    co_await engine::endOfFrame();
    // Both are looked up after the wait, since either may have gone by then.
    engine::Text* label = text.get();
    auto* own = gameObject().getComponent<engine::RectTransform>();
    if (!label || !own) co_return;
    const float perUnit = label->pixelsPerUnit();
    // Converts the best-fit size from pixels to canvas units, dropping the fraction: 45 at 2
    // pixels per unit becomes 22. It is set before the preferred width is read, which depends on
    // it.
    if (perUnit > 0) label->fontSize = int(float(label->fontSizeUsedForBestFit()) / perUnit);
    own->setAnchoredPosition({label->preferredWidth() / 2 + margin, own->anchoredPosition().y});
}

void ParallaxIconBackground::describe(engine::TypeBuilder<ParallaxIconBackground>& t) {
    t.field("sprites", &ParallaxIconBackground::sprites)
        .field("gridSize", &ParallaxIconBackground::gridSize)
        .field("imageSize", &ParallaxIconBackground::imageSize)
        .field("speed", &ParallaxIconBackground::speed)
        .field("color", &ParallaxIconBackground::color);
}

// Until the wait is over images is empty, so update() has nothing to move.
engine::Task ParallaxIconBackground::buildAfterTwoFrames() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    build(engine::Screen::width(), engine::Screen::height());
}

// Adds to images without clearing it, so a second call would lay another set of icons over the
// first.
void ParallaxIconBackground::build(int width, int height) {
    // Written as !(gridSize > 0) so that NaN is refused along with zero and negative sizes, before
    // the divisions below.
    if (sprites.empty() || !(gridSize > 0) || width <= 0 || height <= 0) {
        engine::Log::error("ParallaxIconBackground on \"" + gameObject().name() +
                               "\" needs sprites and a gridSize above 0; no icons are built",
                           this);
        return;
    }
    const int columns = int(std::ceil(float(width) / gridSize));
    const int rows = int(std::ceil(float(height) / gridSize));
    // Example: width 1000 and gridSize 100 give 10 columns, bounds.x = (5 + 1) * 100 = 600 and
    // moveBackOffset.x = 1200. Icons then start between x = -600 and x = 600, measured from the
    // centre.
    bounds = {float(columns / 2 + 1) * gridSize, float(rows / 2 + 1) * gridSize};
    moveBackOffset = {float(columns + 2) * gridSize, float(rows + 2) * gridSize};
    // Runs on across both loops, so the sprites repeat in order up one column and on into the
    // next.
    size_t k = 0;
    for (int i = -1; i <= columns + 1; ++i)
        for (int j = -1; j <= rows + 1; ++j, ++k) {
            engine::GameObject* icon = engine::GameObject::create("Icon", &transform());
            engine::RectTransform& rect = engine::RectTransform::of(*icon);
            rect.setSizeDelta({imageSize, imageSize});
            rect.setAnchoredPosition(
                {gridSize * float(i) - float(width) / 2, gridSize * float(j) - float(height) / 2});
            auto* picture = icon->addComponent<engine::Image>();
            picture->sprite = sprites[k % sprites.size()].get();
            picture->setColor(color);
            // Has to follow setColor(), which sets the alpha too; the fade then brings it up to
            // color.a.
            picture->setAlpha(0);
            engine::tween::fade(picture, color.a, 0.5f);
            images.emplace_back(&rect);
        }
}

void ParallaxIconBackground::update() {
    move(engine::Time::deltaTime());
}

void ParallaxIconBackground::move(float delta) {
    const engine::Vector2 step = speed * delta;
    for (const engine::Handle<engine::RectTransform>& icon : images) {
        engine::RectTransform* rect = icon.get();
        if (!rect) continue;
        engine::Vector2 p = rect->anchoredPosition() + step;
        // Subtracting keeps the overshoot: with bounds.x 600 and an offset of 1200, an icon at 603
        // goes to -597 rather than to a fixed edge.
        if (p.x > bounds.x) p.x -= moveBackOffset.x;
        if (p.y > bounds.y) p.y -= moveBackOffset.y;
        rect->setAnchoredPosition(p);
    }
}

PP_TYPE_IMPL(LoadingProgressCircle)
PP_TYPE_IMPL(ProgressBar)
PP_TYPE_IMPL(OverrideTextFontForLocale)
PP_TYPE_IMPL(OverrideStyledTextFontForLocale)
PP_TYPE_IMPL(OverrideStyledTextMarginForLocale)
PP_TYPE_IMPL(PositionImageNextToText)
PP_TYPE_IMPL(ParallaxIconBackground)
