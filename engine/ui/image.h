// A sprite drawn in the element's rectangle: simple, sliced, tiled or filled (a fill amount of 0..1 grows
// along the fill method from the fill origin). The sprite type belongs to the renderer; an image without
// one draws its colour, and then may be a shape: rounded corners (cornerRadius, in the rectangle's
// units), a vertical gradient from its colour at the top to bottomColor at the bottom, and a drop shadow
// under it (shadowColor, moved by shadowOffset, its edge softened over shadowSoftness); faceOffset moves
// the face alone, its shadow staying (a pressed button sinking onto its lip). The shape is drawn
// where the rectangle stays upright on the screen; a turned one draws its plain colour.
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/handle.h"
#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
    PP_TYPE(Image, Graphic)
  public:
    static void describe(TypeBuilder<Image>& t);

    // Set by code or the renderer's content loader; not a content field of this module.
    Handle<Sprite> sprite;
    ImageType imageType = ImageType::Simple;  // "type" in content
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;
    float cornerRadius = 0;
    bool verticalGradient = false;
    Color bottomColor = Color::white();
    Color shadowColor{0, 0, 0, 0};
    Vector2 shadowOffset{0, 0};
    float shadowSoftness = 0;
    Vector2 faceOffset{0, 0};

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1 (NaN gives 0).
    void setFillAmount(float amount);

  private:
    float fillAmount_ = 1;
};

// A raw texture drawn in the rectangle (the renderer's texture type).
class Texture;
class RawImage : public Graphic {
    PP_TYPE(RawImage, Graphic)
  public:
    Handle<Texture> texture;
};

}  // namespace engine

PP_ENUM(engine::ImageType, {engine::ImageType::Simple, "Simple"}, {engine::ImageType::Sliced, "Sliced"},
        {engine::ImageType::Tiled, "Tiled"}, {engine::ImageType::Filled, "Filled"})
PP_ENUM(engine::FillMethod, {engine::FillMethod::Horizontal, "Horizontal"},
        {engine::FillMethod::Vertical, "Vertical"}, {engine::FillMethod::Radial90, "Radial90"},
        {engine::FillMethod::Radial180, "Radial180"}, {engine::FillMethod::Radial360, "Radial360"})
