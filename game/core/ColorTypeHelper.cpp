/*
 * Resolves colours from a shared tint table first and the colour registry second, then applies
 * them to objects. Painting an object goes through its ColorTypeAware parts, which call back into
 * getColor, or straight to one renderer's material.
 */
#include "game/core/ColorTypeHelper.h"

#include <map>
#include <string>

#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "game/core/ColorTypeAware.h"
#include "game/core/ColorTypeRegistry.h"
#include "game/util/TransformUtils.h"

namespace Common {

namespace {

// One table for the whole program, built on first use; entries outlive levels until resetTints
// clears them.
std::map<ColorType, engine::Color>& tints() {
    static std::map<ColorType, engine::Color> table;
    return table;
}

}  // namespace

engine::Color ColorTypeHelper::getColor(ColorType type) {
    // Looked up before the registry, so a tinted type gets its colour even when no registry exists
    // or its list is too short.
    if (auto it = tints().find(type); it != tints().end()) return it->second;
    const ColorTypeRegistry* registry = ColorTypeRegistry::Instance();
    if (!registry) {
        engine::Log::error("ColorTypeHelper.getColor: the road-sorting registry is not there; using white");
        return kFallbackColor;
    }
    const int index = static_cast<int>(type);
    // The negative test comes first because the cast to size_t would turn -1 into a huge index.
    // For example, Purple is 8 and needs at least 9 entries; with 8 it falls back to white.
    if (index < 0 || size_t(index) >= registry->colors.size()) {
        engine::Log::error("ColorTypeHelper.getColor: the road-sorting registry's colour list (" +
                               std::to_string(registry->colors.size()) + " entries) has no colour " +
                               std::to_string(index) + "; using white",
                           registry);
        return kFallbackColor;
    }
    return registry->colors[size_t(index)];
}

// Setting a type twice keeps the later colour. Objects already painted keep their old colour until
// setColor runs on them again.
void ColorTypeHelper::setTint(ColorType type, engine::Color color) {
    tints()[type] = color;
}

void ColorTypeHelper::resetTints() {
    tints().clear();
}

std::vector<ColorType> ColorTypeHelper::getDefaultColorTypePalette() {
    std::vector<ColorType> palette;
    // Relies on the enum values being contiguous: 1 to 10 gives ten entries.
    for (int k = static_cast<int>(ColorType::Green); k <= static_cast<int>(ColorType::White); ++k)
        palette.push_back(static_cast<ColorType>(k));
    return palette;
}

void ColorTypeHelper::setColor(engine::GameObject& object, ColorType type) {
    std::vector<ColorTypeAware*> parts;
    TransformUtils::findAll<ColorTypeAware>(&object.transform(), parts, 5, false);
    if (!parts.empty()) {
        // Each part applies its own colorOffset, so one type can show in several shades on the
        // same object.
        for (ColorTypeAware* part : parts)
            part->setColor(type);
        return;
    }
    engine::Renderer* renderer = TransformUtils::find<engine::Renderer>(&object.transform(), 5, false);
    std::shared_ptr<engine::Material> material = renderer ? renderer->material() : nullptr;
    if (!material) {
        engine::Log::error(
            "ColorTypeHelper.setColor: " + object.name() + " has no renderer with a material to colour",
            &object);
        return;
    }
    // No offset applies on this path.
    material->setColor(getColor(type));
}

}  // namespace Common
