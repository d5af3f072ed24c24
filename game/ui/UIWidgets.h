// Widgets of screens and HUDs that build on the UI helpers: a loading circle over a world object, a
// progress bar with a localized title, per-locale font and margin overrides, an image kept next to a
// localized text, and a background of drifting icons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/persistent_event.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/gradient.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class LocalizedTitle;

// Fills a circle over `duration` while enabled, kept over followedTransform's world position; full, it
// tells its completion listeners, fades out in 0.5 s and (destroyOnCompletion) removes its object.
// Disabled before it is full, it starts empty again when enabled; once complete it never restarts.
class LoadingProgressCircle : public engine::Behaviour {
    PP_TYPE(LoadingProgressCircle, engine::Behaviour)
  public:
    static constexpr float kFadeSeconds = 0.5f;

    engine::Handle<engine::Image> image;
    engine::Handle<engine::Image> bgImage;
    float duration = 0;
    engine::TweenHandle tween;
    engine::PersistentEvent<> completionListeners;
    engine::PersistentEvent<> gainFocusListeners;
    engine::PersistentEvent<> loseFocusListeners;
    bool complete = false;
    engine::Handle<engine::Transform> followedTransform;
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::RectTransform> canvasRectTransform;
    bool destroyOnCompletion = true;

    static void describe(engine::TypeBuilder<LoadingProgressCircle>& t);

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override { place(); }

  private:
    void completed();
    void place();
};

// A bar whose fill's right edge shows a progress of 0 to 1 (coloured by colorGradient when asked).
class ProgressBar : public engine::Behaviour {
    PP_TYPE(ProgressBar, engine::Behaviour)
  public:
    engine::Handle<engine::RectTransform> progressBarFill;
    float progressBarWidth = 0;
    engine::Handle<engine::Text> title;
    bool applyColorGradient = false;
    engine::Gradient colorGradient;
    engine::Handle<engine::Image> progressBarFillImage;

    static void describe(engine::TypeBuilder<ProgressBar>& t);

    // Clamped to 0..1.
    void setProgress(float progress);
    void setTitle(const LocalizedTitle& localizedTitle);
    // Measures the fill and shows an empty bar (run when enabled).
    void measure();

  protected:
    void onEnable() override { measure(); }
};

// When it starts: the text on its object gets `font` when the selected locale is `locale`.
class OverrideTextFontForLocale : public engine::Behaviour {
    PP_TYPE(OverrideTextFontForLocale, engine::Behaviour)
  public:
    std::string locale;
    std::string font;

    static void describe(engine::TypeBuilder<OverrideTextFontForLocale>& t) {
        t.field("locale", &OverrideTextFontForLocale::locale).field("font", &OverrideTextFontForLocale::font);
    }

  protected:
    void start() override;
};

// When it starts: the text on its object gets `font` when the selected locale is one of `locales`.
class OverrideStyledTextFontForLocale : public engine::Behaviour {
    PP_TYPE(OverrideStyledTextFontForLocale, engine::Behaviour)
  public:
    std::vector<std::string> locales;
    std::string font;

    static void describe(engine::TypeBuilder<OverrideStyledTextFontForLocale>& t) {
        t.field("locales", &OverrideStyledTextFontForLocale::locales)
            .field("font", &OverrideStyledTextFontForLocale::font);
    }

  protected:
    void start() override;
};

// When it starts: with the selected locale one of `locales`, the text's rectangle is inset by `margin`
// (left, top, right, bottom) within where it was.
class OverrideStyledTextMarginForLocale : public engine::Behaviour {
    PP_TYPE(OverrideStyledTextMarginForLocale, engine::Behaviour)
  public:
    std::vector<std::string> locales;
    engine::Vector4 margin;

    static void describe(engine::TypeBuilder<OverrideStyledTextMarginForLocale>& t) {
        t.field("locales", &OverrideStyledTextMarginForLocale::locales)
            .field("margin", &OverrideStyledTextMarginForLocale::margin);
    }

  protected:
    void start() override;
};

// Keeps its image half the text's preferred width plus `margin` to the right of the text's centre,
// refitted at the end of the frame whenever the text's localized string changes.
class PositionImageNextToText : public engine::Behaviour {
    PP_TYPE(PositionImageNextToText, engine::Behaviour)
  public:
    engine::Handle<engine::Text> text;
    float margin = 0;

    static void describe(engine::TypeBuilder<PositionImageNextToText>& t) {
        t.field("text", &PositionImageNextToText::text).field("margin", &PositionImageNextToText::margin);
    }

    void onUpdate(const std::string& s);
    void doFit();

  protected:
    void awake() override;

  private:
    engine::Task fit();
};

// A grid of icons over the screen that drift by `speed` per second; an icon passing bounds on x or y
// moves back by moveBackOffset on that axis, so the pattern wraps in the positive directions.
class ParallaxIconBackground : public engine::Behaviour {
    PP_TYPE(ParallaxIconBackground, engine::Behaviour)
  public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    float gridSize = 0;
    float imageSize = 0;
    engine::Vector2 speed;
    std::vector<engine::Handle<engine::RectTransform>> images;
    engine::Color color = engine::Color::white();
    engine::Vector2 bounds;
    engine::Vector2 moveBackOffset;

    static void describe(engine::TypeBuilder<ParallaxIconBackground>& t);

    // Builds the icons for a screen of width x height pixels (once, two frames after the start).
    void build(int width, int height);
    // Moves and wraps every icon by `delta` seconds.
    void move(float delta);

  protected:
    void start() override { startTask(buildAfterTwoFrames()); }
    void update() override;

  private:
    engine::Task buildAfterTwoFrames();
};
