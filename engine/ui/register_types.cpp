/*
 * Adds the UI component types to the TypeRegistry through a single call that brings in the scene
 * types first. The list is written out by hand, one add per type, and abstract-looking bases such
 * as Graphic, Selectable and LayoutGroup have entries of their own beside the concrete controls.
 */
#include "engine/ui/register_types.h"

#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_typewriter.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_particle_image.h"

namespace engine {

void registerUITypes() {
    // Callers need no separate scene registration before this one. The UI classes build on scene
    // classes: RectTransform names Component as its base, while ScrollRect and Selectable name
    // Behaviour.
    registerSceneTypes();
    TypeRegistry::add<Button>();
    TypeRegistry::add<Canvas>();
    TypeRegistry::add<CanvasGroup>();
    TypeRegistry::add<Graphic>();
    TypeRegistry::add<Image>();
    TypeRegistry::add<RawImage>();
    TypeRegistry::add<InputField>();
    TypeRegistry::add<LayoutGroup>();
    TypeRegistry::add<HorizontalOrVerticalLayoutGroup>();
    TypeRegistry::add<HorizontalLayoutGroup>();
    TypeRegistry::add<VerticalLayoutGroup>();
    TypeRegistry::add<GridLayoutGroup>();
    TypeRegistry::add<LayoutElement>();
    TypeRegistry::add<ContentSizeFitter>();
    TypeRegistry::add<Mask>();
    TypeRegistry::add<RectMask2D>();
    // Plain structs and enums, such as ColorBlock and SelectableTransition, have no entry in this
    // list.
    TypeRegistry::add<RectTransform>();
    TypeRegistry::add<ScrollRect>();
    TypeRegistry::add<Selectable>();
    TypeRegistry::add<Slider>();
    TypeRegistry::add<TextGraphic>();
    TypeRegistry::add<Text>();
    TypeRegistry::add<TextTypewriter>();
    TypeRegistry::add<RichText>();
    TypeRegistry::add<Toggle>();
    TypeRegistry::add<ToggleGroup>();
    TypeRegistry::add<UIParticleImage>();
}

}  // namespace engine
