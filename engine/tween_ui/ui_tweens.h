// Tween shortcuts on UI elements: a RectTransform's anchored position (both axes or one), its punch and
// shake, and its size (sizeDelta); an Image's fill amount; a Graphic's colour and alpha (Image and Text
// are graphics); a CanvasGroup's alpha.
//
// The shortcuts for each family of engine objects live in a module of their own (tween_ui, tween_render,
// tween_audio, tween_physics), so engine/tween depends on none of those objects and a module pulls in
// only the families it animates.
//
// Each tween is bound to the component it animates (its target): it is checked alive before every read
// and write whatever the safe mode, ends silently once the component is destroyed, and is found by
// Tweens::kill(component). A null component logs "Tween: <shortcut> has no target" and gives an empty
// handle.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::tween {

// Anchored position (see rect_transform.h), in the parent rectangle's units. The one-axis forms leave
// the other axis free for other code meanwhile.
TweenHandle anchorPos(RectTransform* rect, Vector2 end, float duration, bool snapping = false);
TweenHandle anchorPosX(RectTransform* rect, float end, float duration, bool snapping = false);
TweenHandle anchorPosY(RectTransform* rect, float end, float duration, bool snapping = false);

// Punch and shake the anchored position (see Tweens::punch and Tweens::shake); the element ends where it
// started. A zero strength on one axis shakes along the other only.
TweenHandle punchAnchorPos(RectTransform* rect, Vector2 punch, float duration, int vibrato = 10,
                           float elasticity = 1, bool snapping = false);
TweenHandle shakeAnchorPos(RectTransform* rect, float duration, float strength = 100, int vibrato = 10,
                           float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle shakeAnchorPos(RectTransform* rect, float duration, Vector2 strength, int vibrato = 10,
                           float randomness = 90, bool snapping = false, bool fadeOut = true);

// sizeDelta: the size itself when both anchors coincide.
TweenHandle sizeDelta(RectTransform* rect, Vector2 end, float duration, bool snapping = false);

// The image clamps the amount to 0..1, so an overshooting ease stops at the ends.
TweenHandle fillAmount(Image* image, float end, float duration);

// The graphic's own colour (not its tint); fade changes only its alpha.
TweenHandle color(Graphic* graphic, Color end, float duration);
TweenHandle fade(Graphic* graphic, float end, float duration);

TweenHandle fade(CanvasGroup* group, float end, float duration);

}  // namespace engine::tween
