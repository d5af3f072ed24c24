// Shaders are identities here: a name, how the software renderer shades with it, its default render
// queue and the properties it declares. Materials point at one; two materials share a shader when
// they point at the same Shader (one per name, so comparing pointers compares names).
//
// Built in: "Standard" (lit), "Toon" (lit with banded light), "Unlit", "Unlit/Color", "Unlit/Texture",
// "Transparent" (lit, queue 3000), "Sprites/Default", "UI/Default", "Particles/Standard Unlit" (unlit,
// queue 3000) and "Skybox/Procedural". Content may name other shaders: get() makes them on first use,
// shading by the name ("Toon" in it: toon, "Unlit", "Sprite", "UI" or "Particle": unlit, otherwise lit;
// "Transparent" or "Fade" in it: queue 3000) with the standard shader's properties.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ShadingModel { Lit, Toon, Unlit };
enum class ShaderPropertyType { Color, Vector, Float, Int, Texture };

// Render queues: up to kOpaqueQueueMax draws opaque, front to back, writing depth; above it draws
// blended, back to front, without writing depth.
namespace render_queue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int OpaqueMax = 2500;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace render_queue

class Shader {
  public:
    struct Property {
        std::string name;
        ShaderPropertyType type;
    };

    const std::string& name() const { return name_; }
    ShadingModel model() const { return model_; }
    int renderQueue() const { return renderQueue_; }
    const std::vector<Property>& properties() const { return properties_; }
    bool hasProperty(std::string_view property) const;
    // The declared type of a property; false when the shader does not declare it.
    bool propertyType(std::string_view property, ShaderPropertyType& type) const;

    // The shader of that name, or nullptr when none is known.
    static const Shader* find(std::string_view name);
    // The shader of that name, made on first use for names not built in (see the header comment).
    static const Shader& get(std::string_view name);
    static const Shader& standard() { return get("Standard"); }

    Shader(std::string name, ShadingModel model, int renderQueue, std::vector<Property> properties);

  private:
    std::string name_;
    ShadingModel model_;
    int renderQueue_;
    std::vector<Property> properties_;
};

}  // namespace engine
