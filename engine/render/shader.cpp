/*
 * Holds a table of named shader descriptions, each with a shading model, a render queue and a
 * property list, and no program code. The table is filled with built-in entries on first use.
 * find() only looks up, while get() also adds an entry for an unknown name, so it always returns a
 * shader. Entries are never removed here, so returned pointers and references stay valid until the
 * table is destroyed at exit.
 */
#include "engine/render/shader.h"

#include <map>
#include <memory>

namespace engine {

namespace {

using P = Shader::Property;
using T = ShaderPropertyType;

std::vector<P> standardProperties() {
    return {{"_Color", T::Color},         {"_MainTex", T::Texture},     {"_Cutoff", T::Float},
            {"_Glossiness", T::Float},    {"_Metallic", T::Float},      {"_BumpMap", T::Texture},
            {"_EmissionColor", T::Color}, {"_EmissionMap", T::Texture}, {"_Mode", T::Float},
            {"_SrcBlend", T::Float},      {"_DstBlend", T::Float},      {"_ZWrite", T::Float}};
}

struct Library {
    // std::less<> lets find() search with a string_view without building a std::string.
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;

    void add(std::string name, ShadingModel model, int queue, std::vector<P> props) {
        auto s = std::make_unique<Shader>(name, model, queue, std::move(props));
        // emplace leaves an existing entry alone, so adding a name twice keeps the first shader
        // and discards the new one.
        shaders.emplace(std::move(name), std::move(s));
    }

    Library() {
        add("Standard", ShadingModel::Lit, render_queue::Geometry, standardProperties());
        add("Toon", ShadingModel::Toon, render_queue::Geometry,
            {{"_Color", T::Color},
             {"_MainTex", T::Texture},
             {"_ShadowColor", T::Color},
             {"_RampThreshold", T::Float},
             {"_EmissionColor", T::Color},
             {"_OutlineColor", T::Color},
             {"_OutlineWidth", T::Float}});
        add("Unlit", ShadingModel::Unlit, render_queue::Geometry,
            {{"_Color", T::Color}, {"_MainTex", T::Texture}});
        add("Unlit/Color", ShadingModel::Unlit, render_queue::Geometry, {{"_Color", T::Color}});
        add("Unlit/Texture", ShadingModel::Unlit, render_queue::Geometry, {{"_MainTex", T::Texture}});
        add("Transparent", ShadingModel::Lit, render_queue::Transparent, standardProperties());
        for (const char* n : {"Sprites/Default", "UI/Default", "Particles/Standard Unlit"})
            add(n, ShadingModel::Unlit, render_queue::Transparent,
                {{"_Color", T::Color}, {"_MainTex", T::Texture}});
        add("Skybox/Procedural", ShadingModel::Unlit, render_queue::Background,
            {{"_SkyTint", T::Color},
             {"_GroundColor", T::Color},
             {"_Exposure", T::Float},
             {"_Tint", T::Color}});
    }
};

Library& library() {
    // Built on the first call, so static initialisers in other sources can look up shaders
    // whatever order they run in.
    static Library l;
    return l;
}

bool contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

}  // namespace

Shader::Shader(std::string name, ShadingModel model, int renderQueue, std::vector<Property> properties)
    : name_(std::move(name)), model_(model), renderQueue_(renderQueue), properties_(std::move(properties)) {}

bool Shader::hasProperty(std::string_view property) const {
    ShaderPropertyType ignored;
    return propertyType(property, ignored);
}

// Leaves type untouched when the property is absent, so read it only after a true result.
bool Shader::propertyType(std::string_view property, ShaderPropertyType& type) const {
    for (const auto& p : properties_)
        if (p.name == property) {
            type = p.type;
            return true;
        }
    return false;
}

const Shader* Shader::find(std::string_view name) {
    auto& shaders = library().shaders;
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : it->second.get();
}

// Guesses an unknown shader from its name, case-sensitively, and gives it the Standard property
// list. Model and queue are chosen separately: "Custom/Unlit Transparent" becomes Unlit in the
// Transparent queue. Toon is tested first, so "Toon/Unlit" is Toon, and a name with no match is
// Lit in the Geometry queue.
const Shader& Shader::get(std::string_view name) {
    if (const Shader* s = find(name)) return *s;
    ShadingModel model = ShadingModel::Lit;
    if (contains(name, "Toon"))
        model = ShadingModel::Toon;
    else if (contains(name, "Unlit") || contains(name, "Sprite") || contains(name, "UI") ||
             contains(name, "Particle"))
        model = ShadingModel::Unlit;
    const int queue = (contains(name, "Transparent") || contains(name, "Fade")) ? render_queue::Transparent
                                                                                : render_queue::Geometry;
    // Storing the guess means later calls with this name return the same object, and find() now
    // succeeds for it too.
    library().add(std::string(name), model, queue, standardProperties());
    return *find(name);
}

}  // namespace engine
