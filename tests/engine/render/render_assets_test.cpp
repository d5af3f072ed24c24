// Render assets in content: named assets, inline materials, and the field codec of asset fields.
#include <nlohmann/json.hpp>

#include "engine/render/render_assets.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine::testing {
namespace {

// Reads fields the way a content file would, with problems gathered in a list that tests can
// inspect. The asset registry is static, so the destructor empties it to keep one test's paths
// from reaching the next.
struct AssetFields : ::testing::Test {
    ~AssetFields() override { RenderAssets::clear(); }

    template <class T>
    std::shared_ptr<T> read(const nlohmann::json& j) {
        // Starts out null, so a failed read that leaves the field alone returns null.
        std::shared_ptr<T> v;
        ReadContext c;
        c.file = "level.json";
        c.path = "/objects/0/material";
        c.error = [this](const std::string& m) { errors.push_back(m); };
        // Answers every lookup of a scene object with a failure, so an asset reference sent this
        // way by mistake would show up in errors.
        c.resolve = [this](const nlohmann::json&, ReadContext& ctx) -> Object* {
            ctx.fail("a known asset");
            return nullptr;
        };
        FieldTraits<std::shared_ptr<T>>::read(v, j, c);
        return v;
    }
    // Adds up over all reads of a test, so the expected counts hold only because the list was
    // checked to be empty before the faulty reads.
    std::vector<std::string> errors;
};

TEST_F(AssetFields, ReferencesResolveToRegisteredAssetsAndWriteTheirPath) {
    auto wood = Material::create("Toon", "Wood");
    RenderAssets::add("materials/wood", wood);
    // Equal pointers mean that the field shares the registered material and does not hold a copy.
    EXPECT_EQ(read<Material>({{"asset", "materials/wood"}}), wood);
    // A JSON null is a valid empty reference and reports nothing.
    EXPECT_EQ(read<Material>(nullptr), nullptr);
    EXPECT_TRUE(errors.empty());
    nlohmann::json out;
    FieldTraits<std::shared_ptr<Material>>::write(wood, out, WriteContext{});
    EXPECT_EQ(out, (nlohmann::json{{"asset", "materials/wood"}}));
    // Wrong type and unknown paths are reported; the field stays empty.
    EXPECT_EQ(read<Mesh>({{"asset", "materials/wood"}}), nullptr);
    EXPECT_EQ(read<Material>({{"asset", "materials/none"}}), nullptr);
    // Two failed reads, two messages. ASSERT guards the errors[0] below, which comes from the read
    // as a Mesh and must name the wanted type.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Mesh"), std::string::npos);
    // A copy shares the asset.
    std::shared_ptr<Material> copy;
    FieldTraits<std::shared_ptr<Material>>::copy(copy, wood, CloneContext{});
    EXPECT_EQ(copy, wood);
}

TEST_F(AssetFields, ALoaderMakesAssetsForPathsNotAddedOnce) {
    int calls = 0;
    // The counter is captured by reference, so the test can see how often the loader is asked.
    RenderAssets::setLoader([&](std::string_view path) -> std::shared_ptr<SharedAsset> {
        ++calls;
        if (path != "meshes/road") return nullptr;
        return std::make_shared<Mesh>();
    });
    auto a = RenderAssets::find<Mesh>("meshes/road");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(RenderAssets::find<Mesh>("meshes/road"), a);
    // The second find was answered from the registry, which kept the loaded mesh under its path.
    // The count is checked before the unknown path below, which may ask the loader again.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(RenderAssets::pathOf(a.get()), "meshes/road");
    EXPECT_EQ(RenderAssets::find("meshes/none"), nullptr);
    RenderAssets::remove("meshes/road");
    // The mesh itself is still alive through a; only its link to the path is gone.
    EXPECT_EQ(RenderAssets::pathOf(a.get()), "");
}

TEST_F(AssetFields, MaterialsCanBeDefinedInline) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    // The texture must be registered before the read, because the JSON names it only by path.
    RenderAssets::add("textures/wood", texture);
    auto m = read<Material>(nlohmann::json::parse(R"({
        "name": "Wood", "shader": "Toon", "color": [0.5, 0.25, 0], "renderQueue": 3000,
        "keywords": ["_EMISSION"], "floats": {"_RampThreshold": 0.3}, "ints": {"_Mode": 2},
        "colors": {"_EmissionColor": [1, 0, 0, 1]}, "vectors": {"_Wind": [1, 2, 3, 4]},
        "mainTexture": {"asset": "textures/wood"}, "mainTextureScale": [1, 4], "mainTextureOffset": [0.5, 0]
    })"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name(), "Wood");
    EXPECT_EQ(&m->shader(), Shader::find("Toon"));
    // The JSON gives three components, and the missing alpha becomes 1.
    EXPECT_EQ(m->color(), (Color{0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(m->renderQueue(), 3000);
    EXPECT_TRUE(m->isKeywordEnabled("_EMISSION"));
    EXPECT_FLOAT_EQ(m->getFloat("_RampThreshold"), 0.3f);
    EXPECT_EQ(m->getInt("_Mode"), 2);
    EXPECT_EQ(m->getColor("_EmissionColor"), Color::red());
    EXPECT_EQ(m->getVector("_Wind"), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(m->mainTexture(), texture);
    EXPECT_EQ(m->mainTextureScale(), (Vector2{1, 4}));
    EXPECT_EQ(m->mainTextureOffset(), (Vector2{0.5f, 0}));
    EXPECT_TRUE(errors.empty());
    // Three separate problems: a shader that is not a string, an unknown key, and floats that is
    // not an object. Each adds one message, and the shader falls back to Standard.
    auto bad = read<Material>(nlohmann::json::parse(R"({"shader": 5, "colour": [1, 1, 1], "floats": 3})"));
    ASSERT_NE(bad, nullptr) << "problems are reported, the rest still loads";
    EXPECT_EQ(&bad->shader(), Shader::find("Standard"));
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(AssetFields, AMaterialOfNoPathIsWrittenInlineAndReadsBackTheSame) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    RenderAssets::add("textures/wood", texture);
    // The colour has all four components here, since the written form is compared with this text
    // and includes alpha.
    const char* source = R"({
        "name": "Wood", "shader": "Toon", "color": [0.5, 0.25, 0, 1], "renderQueue": 3000,
        "keywords": ["_EMISSION"], "floats": {"_RampThreshold": 0.3}, "ints": {"_Mode": 2},
        "colors": {"_EmissionColor": [1, 0, 0, 1]}, "vectors": {"_Wind": [1, 2, 3, 4]},
        "mainTexture": {"asset": "textures/wood"}, "mainTextureScale": [1, 4], "mainTextureOffset": [0.5, 0]
    })";
    auto m = read<Material>(nlohmann::json::parse(source));
    ASSERT_NE(m, nullptr);
    nlohmann::json out;
    FieldTraits<std::shared_ptr<Material>>::write(m, out, WriteContext{});
    // Key order does not matter in this comparison, and 1 equals 1.0, but fractions must match
    // exactly. A float 0.3 widened to double is about 0.30000001, so the writer has to produce a
    // number equal to the parsed 0.3.
    EXPECT_EQ(out, nlohmann::json::parse(source));
    // Written again from what was read, it is the same; a plain material writes only its name and shader.
    nlohmann::json again;
    FieldTraits<std::shared_ptr<Material>>::write(read<Material>(out), again, WriteContext{});
    EXPECT_EQ(again, out);
    nlohmann::json plain;
    FieldTraits<std::shared_ptr<Material>>::write(Material::create("Standard", "White"), plain,
                                                  WriteContext{});
    // Values left at their defaults are omitted, so exactly these two keys may appear.
    EXPECT_EQ(plain, (nlohmann::json{{"name", "White"}, {"shader", "Standard"}}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(AssetFields, BuiltInMeshesAreWrittenByTheirPath) {
    // No test code adds this path; built-in meshes are found without registration.
    auto sphere = read<Mesh>({{"asset", "meshes/sphere"}});
    ASSERT_NE(sphere, nullptr);
    nlohmann::json out;
    FieldTraits<std::shared_ptr<Mesh>>::write(sphere, out, WriteContext{});
    EXPECT_EQ(out, (nlohmann::json{{"asset", "meshes/sphere"}}));
    // A mesh made on the spot has no path, so the result is empty. The temporary lives until the
    // end of the full expression, so the raw pointer is valid during the call.
    EXPECT_EQ(RenderAssets::pathOf(std::make_shared<Mesh>().get()), "");
}

}  // namespace
}  // namespace engine::testing
