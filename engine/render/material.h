// Materials: a shader, named property values (colours, vectors, floats, ints, textures with scale and
// offset), keywords and a render queue.
//
//   auto wood = Material::create("Standard", "Wood");
//   wood->setColor({0.6f, 0.4f, 0.2f, 1});
//   renderer->setSharedMaterial(wood);
//   renderer->material()->setFloat("_Glossiness", 0.2f);  // the renderer's own copy, "Wood (Instance)"
//
// Properties not declared by the shader can still be set and read back; hasProperty() is true for
// declared and set properties. Reading a missing property gives 0, a transparent black colour, a zero
// vector or no texture. Float and int properties read across: getInt of a float property rounds it,
// getFloat of an int property converts it.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/asset.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/field_codec_types.h"

namespace engine {

class Material : public SharedAsset {
    PP_TYPE(Material, SharedAsset)
  public:
    // A "Standard" material.
    Material();
    explicit Material(const Shader& shader);
    // A copy with the same name, shader, values, keywords and render queue.
    Material(const Material& source);
    Material& operator=(const Material&) = delete;

    static std::shared_ptr<Material> create(const Shader& shader, std::string name = "");
    static std::shared_ptr<Material> create(std::string_view shaderName, std::string name = "");
    // Like the copy constructor: the copy keeps the source's name.
    static std::shared_ptr<Material> copyOf(const Material& source);
    // A copy named source name + "(Clone)", as instantiate names copies.
    static std::shared_ptr<Material> instantiate(const Material& source);

    const Shader& shader() const { return *shader_; }
    // Values stay; the render queue follows the new shader unless it was set.
    void setShader(const Shader& shader);

    // Main colour ("_Color"), main texture ("_MainTex") and its scale and offset.
    Color color() const { return getColor("_Color"); }
    void setColor(Color c) { setColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> t) { setTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureScale() const { return getTextureScale("_MainTex"); }
    void setMainTextureScale(Vector2 s) { setTextureScale("_MainTex", s); }
    Vector2 mainTextureOffset() const { return getTextureOffset("_MainTex"); }
    void setMainTextureOffset(Vector2 o) { setTextureOffset("_MainTex", o); }

    bool hasProperty(std::string_view name) const;
    Color getColor(std::string_view name) const;
    void setColor(std::string_view name, Color c);
    Vector4 getVector(std::string_view name) const;
    void setVector(std::string_view name, Vector4 v);
    float getFloat(std::string_view name) const;
    void setFloat(std::string_view name, float v);
    int getInt(std::string_view name) const;
    void setInt(std::string_view name, int v);
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    void setTexture(std::string_view name, std::shared_ptr<Texture> t);
    Vector2 getTextureScale(std::string_view name) const;  // (1, 1) when never set
    void setTextureScale(std::string_view name, Vector2 s);
    Vector2 getTextureOffset(std::string_view name) const;
    void setTextureOffset(std::string_view name, Vector2 o);
    // Names of the properties that hold a value, in name order.
    std::vector<std::string> setPropertyNames() const;

    void enableKeyword(std::string_view keyword);
    void disableKeyword(std::string_view keyword);
    bool isKeywordEnabled(std::string_view keyword) const;
    std::vector<std::string> shaderKeywords() const;  // sorted
    void setShaderKeywords(const std::vector<std::string>& keywords);

    // The queue set on this material, or the shader's when none was set (setRenderQueue(-1)).
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }
    void setRenderQueue(int queue) { renderQueue_ = queue < 0 ? -1 : queue; }
    // Drawn blended, back to front, when the queue is above render_queue::OpaqueMax.
    bool isTransparent() const { return renderQueue() > render_queue::OpaqueMax; }

    // Copies every property value and the keywords of `other`; shader, name and render queue stay.
    void copyPropertiesFromMaterial(const Material& other);
    // Colours, vectors and floats interpolated from a to b (textures and ints from b when t >= 0.5).
    void lerp(const Material& a, const Material& b, float t);

    // Increments on every change (for caches).
    uint64_t version() const { return version_; }

    // A material defined inline in content:
    //   {"name": "Wood", "shader": "Toon", "color": [0.6, 0.4, 0.2], "renderQueue": 2000,
    //    "keywords": ["_EMISSION"], "floats": {"_Glossiness": 0.2}, "ints": {"_Mode": 0},
    //    "colors": {"_EmissionColor": [1, 0, 0]}, "vectors": {"_Wind": [1, 0, 0, 0]},
    //    "mainTexture": {"asset": "textures/wood"}, "mainTextureScale": [1, 2], "mainTextureOffset": [0, 0]}
    // Every key is optional (the shader defaults to "Standard"); a bad value is reported through the
    // context and left at its default.
    static std::shared_ptr<Material> fromJson(const nlohmann::json& json, ReadContext& context);
    // The same inline definition, of what differs from a fresh material of its shader (the name and the
    // shader always), so a template written out and read again has the same material.
    static void toJson(const Material& material, nlohmann::json& json, const WriteContext& context);

  private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 scale{1, 1};
        Vector2 offset;
    };
    void changed() { ++version_; }

    const Shader* shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::set<std::string, std::less<>> keywords_;
    int renderQueue_ = -1;
    uint64_t version_ = 0;
};

}  // namespace engine
