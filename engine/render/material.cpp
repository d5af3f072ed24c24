/*
 * Holds a material as a shader pointer plus one name-to-value map for each kind of property. Reads
 * look in the map of the requested type first, and some then fall back to the related type. The
 * property setters finish by raising the version through changed(), so caches can compare numbers
 * instead of contents. fromJson() builds a material through those same setters, while toJson()
 * compares against a newly created material of the same shader and omits values that match it.
 */
#include "engine/render/material.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

namespace {
// The containers are declared with std::less<>, so find() accepts a string_view directly and a
// lookup builds no temporary std::string.
template <class M>
bool has(const M& map, std::string_view key) {
    return map.find(key) != map.end();
}
}  // namespace

Material::Material() : Material(Shader::standard()) {}

// Only the address of the shader is kept, so the shader must outlive the material. The colour goes
// straight into the map, so a new material still starts at version 0.
Material::Material(const Shader& shader) : shader_(&shader) {
    // A fresh material shows white, as a blank shader would.
    if (shader.hasProperty("_Color")) colors_.emplace("_Color", Color::white());
}

// The base is default-constructed and the name is then copied by hand. version_ is not copied: the
// copy counts its own changes from 0, so versions of two materials can't be compared with each
// other. Textures are shared pointers, so both materials refer to the same texture objects.
Material::Material(const Material& source)
    : SharedAsset(),
      shader_(source.shader_),
      colors_(source.colors_),
      vectors_(source.vectors_),
      floats_(source.floats_),
      ints_(source.ints_),
      textures_(source.textures_),
      keywords_(source.keywords_),
      renderQueue_(source.renderQueue_) {
    name_ = source.name();
}

std::shared_ptr<Material> Material::create(const Shader& shader, std::string name) {
    auto m = std::make_shared<Material>(shader);
    m->setName(std::move(name));
    return m;
}

std::shared_ptr<Material> Material::create(std::string_view shaderName, std::string name) {
    return create(Shader::get(shaderName), std::move(name));
}

std::shared_ptr<Material> Material::copyOf(const Material& source) {
    return std::make_shared<Material>(source);
}

// The suffix is added to whatever name the source has, so cloning "Wood(Clone)" gives
// "Wood(Clone)(Clone)".
std::shared_ptr<Material> Material::instantiate(const Material& source) {
    auto m = std::make_shared<Material>(source);
    m->setName(source.name() + "(Clone)");
    return m;
}

void Material::setShader(const Shader& shader) {
    shader_ = &shader;
    changed();
}

// A name counts as present once it has an entry in one of the maps, even if the value is zero.
// Setting only a texture's scale is enough, although getTexture() still returns null for that
// name.
bool Material::hasProperty(std::string_view name) const {
    return shader_->hasProperty(name) || has(colors_, name) || has(vectors_, name) || has(floats_, name) ||
           has(ints_, name) || has(textures_, name);
}

// A colour and a vector may exist under one name as separate entries. The colour wins here and the
// vector wins in getVector(), so writing one does not alter what the other getter returns when
// both are set.
Color Material::getColor(std::string_view name) const {
    auto it = colors_.find(name);
    if (it != colors_.end()) return it->second;
    auto v = vectors_.find(name);
    return v != vectors_.end() ? Color::fromVector4(v->second) : Color::clear();
}

// Looking up first means the key string is built only for a new entry. The version rises even when
// the new colour equals the old one. The vector, float and int setters work the same way.
void Material::setColor(std::string_view name, Color c) {
    auto it = colors_.find(name);
    if (it == colors_.end())
        colors_.emplace(std::string(name), c);
    else
        it->second = c;
    changed();
}

Vector4 Material::getVector(std::string_view name) const {
    auto it = vectors_.find(name);
    if (it != vectors_.end()) return it->second;
    auto c = colors_.find(name);
    return c != colors_.end() ? c->second.toVector4() : Vector4{};
}

void Material::setVector(std::string_view name, Vector4 v) {
    auto it = vectors_.find(name);
    if (it == vectors_.end())
        vectors_.emplace(std::string(name), v);
    else
        it->second = v;
    changed();
}

// An int beyond 2^24 may lose its last digits in the conversion: 16777217 reads back as 16777216.
float Material::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    if (it != floats_.end()) return it->second;
    auto i = ints_.find(name);
    return i != ints_.end() ? float(i->second) : 0.0f;
}

void Material::setFloat(std::string_view name, float v) {
    auto it = floats_.find(name);
    if (it == floats_.end())
        floats_.emplace(std::string(name), v);
    else
        it->second = v;
    changed();
}

int Material::getInt(std::string_view name) const {
    auto it = ints_.find(name);
    if (it != ints_.end()) return it->second;
    auto f = floats_.find(name);
    // NaN and the infinities have no int value, and converting them would be undefined behaviour,
    // so they read as 0.
    if (f == floats_.end() || !std::isfinite(f->second)) return 0;
    // std::round takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    const float r = std::round(f->second);
    // 2147483520 is the largest float below 2^31, and converting a larger float to int would
    // overflow. A stored 3e9 therefore reads as 2147483520, and -3e9 as -2147483520.
    if (r >= 2147483520.0f) return 2147483520;
    if (r <= -2147483520.0f) return -2147483520;
    return int(r);
}

void Material::setInt(std::string_view name, int v) {
    auto it = ints_.find(name);
    if (it == ints_.end())
        ints_.emplace(std::string(name), v);
    else
        it->second = v;
    changed();
}

// Null means either that the name has no slot or that its slot holds only a scale or offset.
std::shared_ptr<Texture> Material::getTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second.texture : nullptr;
}

// Texture, scale and offset share one slot. Replacing the texture keeps the scale and offset
// already set, and the three can be set in any order because whichever setter comes first creates
// the slot with defaults for the rest.
void Material::setTexture(std::string_view name, std::shared_ptr<Texture> t) {
    auto it = textures_.find(name);
    if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureSlot{}).first;
    it->second.texture = std::move(t);
    changed();
}

Vector2 Material::getTextureScale(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second.scale : Vector2{1, 1};
}

void Material::setTextureScale(std::string_view name, Vector2 s) {
    auto it = textures_.find(name);
    if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureSlot{}).first;
    it->second.scale = s;
    changed();
}

Vector2 Material::getTextureOffset(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second.offset : Vector2{};
}

void Material::setTextureOffset(std::string_view name, Vector2 o) {
    auto it = textures_.find(name);
    if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureSlot{}).first;
    it->second.offset = o;
    changed();
}

// Collecting into a set sorts the names and merges duplicates, so a name stored both as a float
// and as an int is listed once.
std::vector<std::string> Material::setPropertyNames() const {
    std::set<std::string> names;
    for (auto& [k, v] : colors_)
        names.insert(k);
    for (auto& [k, v] : vectors_)
        names.insert(k);
    for (auto& [k, v] : floats_)
        names.insert(k);
    for (auto& [k, v] : ints_)
        names.insert(k);
    for (auto& [k, v] : textures_)
        names.insert(k);
    return {names.begin(), names.end()};
}

// The version rises only when the keyword was not yet in the set, so enabling it again does not
// invalidate caches. disableKeyword() likewise ignores an absent keyword.
void Material::enableKeyword(std::string_view keyword) {
    if (keywords_.emplace(keyword).second) changed();
}

void Material::disableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it == keywords_.end()) return;
    keywords_.erase(it);
    changed();
}

bool Material::isKeywordEnabled(std::string_view keyword) const {
    return has(keywords_, keyword);
}

std::vector<std::string> Material::shaderKeywords() const {
    return {keywords_.begin(), keywords_.end()};
}

// Replaces the whole set. Duplicates collapse and the given order is lost, and the version rises
// even if the result is the same set.
void Material::setShaderKeywords(const std::vector<std::string>& keywords) {
    keywords_ = {keywords.begin(), keywords.end()};
    changed();
}

// The maps are replaced, not merged: a property that `other` has no value for loses its value here
// too. Copying from itself returns early and leaves the version alone.
void Material::copyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    colors_ = other.colors_;
    vectors_ = other.vectors_;
    floats_ = other.floats_;
    ints_ = other.ints_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
    changed();
}

std::shared_ptr<Material> Material::fromJson(const nlohmann::json& json, ReadContext& c) {
    const std::string base = c.path;
    // Error reports take their location from c.path, so it is set before each value is read and
    // put back to the base at the end for the caller's next field.
    auto at = [&](const std::string& key) { c.path = base + "/" + key; };
    // The shader is resolved before the loop because the material is constructed from it, and the
    // constructor decides from it whether "_Color" starts white. A shader value that is not a
    // string is reported and "Standard" is used.
    std::string shaderName = "Standard";
    if (json.contains("shader")) {
        at("shader");
        if (json["shader"].is_string())
            shaderName = json["shader"].get<std::string>();
        else
            c.fail("a shader name");
    }
    auto m = create(shaderName);
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        at(key);
        if (key == "shader") continue;
        if (key == "name") {
            std::string name;
            FieldTraits<std::string>::read(name, v, c);
            m->setName(std::move(name));
        } else if (key == "color") {
            // Starting from the current colour means that whatever the read leaves untouched keeps
            // the value the shader gave it.
            Color col = m->color();
            FieldTraits<Color>::read(col, v, c);
            m->setColor(col);
        } else if (key == "renderQueue") {
            // -1 stands for "not set", so if the read stores nothing the material goes on using
            // the shader's queue.
            int q = -1;
            FieldTraits<int>::read(q, v, c);
            m->setRenderQueue(q);
        } else if (key == "keywords") {
            std::vector<std::string> k;
            FieldTraits<std::vector<std::string>>::read(k, v, c);
            m->setShaderKeywords(k);
        } else if (key == "floats" || key == "ints" || key == "colors" || key == "vectors") {
            // A group of the wrong type is reported once and skipped, and the remaining keys are
            // still read.
            if (!v.is_object()) {
                c.fail("an object of property values");
                continue;
            }
            for (auto p = v.begin(); p != v.end(); ++p) {
                // The path names the single property, for example base + "/floats/_Glossiness", so
                // a bad entry can be found within its group.
                c.path = base + "/" + key + "/" + p.key();
                if (key == "floats") {
                    float f = 0;
                    FieldTraits<float>::read(f, p.value(), c);
                    m->setFloat(p.key(), f);
                } else if (key == "ints") {
                    int n = 0;
                    FieldTraits<int>::read(n, p.value(), c);
                    m->setInt(p.key(), n);
                } else if (key == "colors") {
                    Color col;
                    FieldTraits<Color>::read(col, p.value(), c);
                    m->setColor(p.key(), col);
                } else {
                    Vector4 vec;
                    FieldTraits<Vector4>::read(vec, p.value(), c);
                    m->setVector(p.key(), vec);
                }
            }
        } else if (key == "mainTexture") {
            std::shared_ptr<Texture2D> t;
            FieldTraits<std::shared_ptr<Texture2D>>::read(t, v, c);
            m->setMainTexture(std::move(t));
        } else if (key == "mainTextureScale" || key == "mainTextureOffset") {
            Vector2 vec = key == "mainTextureScale" ? m->mainTextureScale() : m->mainTextureOffset();
            FieldTraits<Vector2>::read(vec, v, c);
            if (key == "mainTextureScale")
                m->setMainTextureScale(vec);
            else
                m->setMainTextureOffset(vec);
        } else if (c.error) {
            c.error("unknown field");
        }
    }
    c.path = base;
    return m;
}

void Material::toJson(const Material& m, nlohmann::json& json, const WriteContext& c) {
    json = nlohmann::json::object();
    json["name"] = m.name();
    json["shader"] = m.shader().name();
    // This is the baseline for leaving values out. A white "_Color" is omitted when the shader
    // declares it, since reading creates it again.
    const auto fresh = create(m.shader());
    auto put = [&](const char* key, auto&& write) { write(json[key]); };
    for (const auto& [key, value] : m.colors_) {
        // Equality alone is not enough: a missing property reads as transparent black, so an
        // undeclared colour with that value would look unchanged and vanish. Requiring
        // hasProperty() keeps it in the output. Floats and ints use the same test against 0.
        if (fresh->hasProperty(key) && fresh->getColor(key) == value) continue;
        if (key == "_Color") {
            const Color colour = value;  // a structured binding cannot be captured by every compiler
            put("color", [&](nlohmann::json& o) { FieldTraits<Color>::write(colour, o, c); });
        } else
            FieldTraits<Color>::write(value, json["colors"][key], c);
    }
    // The member is tested instead of renderQueue(), so a queue that merely comes from the shader
    // is not written as if it had been set here.
    if (m.renderQueue_ >= 0) json["renderQueue"] = m.renderQueue_;
    if (!m.keywords_.empty())
        json["keywords"] = std::vector<std::string>(m.keywords_.begin(), m.keywords_.end());
    for (const auto& [key, value] : m.floats_)
        if (!(fresh->hasProperty(key) && fresh->getFloat(key) == value))
            FieldTraits<float>::write(value, json["floats"][key], c);
    for (const auto& [key, value] : m.ints_)
        if (!(fresh->hasProperty(key) && fresh->getInt(key) == value)) json["ints"][key] = value;
    for (const auto& [key, value] : m.vectors_)
        FieldTraits<Vector4>::write(value, json["vectors"][key], c);
    // With no main texture the cast gives null and the key is left out.
    if (auto texture = std::dynamic_pointer_cast<Texture2D>(m.mainTexture()))
        FieldTraits<std::shared_ptr<Texture2D>>::write(texture, json["mainTexture"], c);
    if (m.mainTextureScale() != Vector2{1, 1})
        FieldTraits<Vector2>::write(m.mainTextureScale(), json["mainTextureScale"], c);
    if (m.mainTextureOffset() != Vector2{})
        FieldTraits<Vector2>::write(m.mainTextureOffset(), json["mainTextureOffset"], c);
}

// Goes through the properties of b, so values found only in a are not brought in, and those b has
// but a lacks start from what the getter returns for a missing one. A float of 0.2 in a and 0.6 in
// b at t = 0.25 gives 0.3. t is not clamped, so values outside 0..1 extrapolate.
void Material::lerp(const Material& a, const Material& b, float t) {
    for (auto& [k, v] : b.colors_)
        setColor(k, Color::lerpUnclamped(a.getColor(k), v, t));
    for (auto& [k, v] : b.vectors_) {
        const Vector4 from = a.getVector(k);
        setVector(k, {from.x + (v.x - from.x) * t, from.y + (v.y - from.y) * t, from.z + (v.z - from.z) * t,
                      from.w + (v.w - from.w) * t});
    }
    for (auto& [k, v] : b.floats_)
        setFloat(k, a.getFloat(k) + (v - a.getFloat(k)) * t);
    // Ints and textures can't be blended, so they switch at the midpoint. A texture slot is taken
    // whole, so its scale and offset jump with it.
    const Material& pick = t >= 0.5f ? b : a;
    for (auto& [k, v] : pick.ints_)
        setInt(k, v);
    for (auto& [k, v] : pick.textures_)
        textures_[k] = v;
}

}  // namespace engine

PP_TYPE_IMPL(engine::Material)
