// Materials and shaders: properties by name, keywords, render queues, copies.
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace engine::testing {
namespace {

// Checks shader lookup and the values a material holds, through their public calls. Shaders are
// compared by address, because lookup gives one shared object per name, and a shader made by get
// can afterwards be found by find. The material tests create materials from a shader name, change
// them and read the values back. They show what comes from the shader, what the material itself
// holds, and which of the two a copy, a property transfer or a blend carries along.
TEST(Shader, BuiltInShadersAreFoundByNameAndUnknownOnesAreMadeOnDemand) {
    struct Case {
        const char* name;
        ShadingModel model;
        int queue;
    } cases[] = {
        {"Standard", ShadingModel::Lit, 2000},          {"Toon", ShadingModel::Toon, 2000},
        {"Unlit", ShadingModel::Unlit, 2000},           {"Transparent", ShadingModel::Lit, 3000},
        {"Sprites/Default", ShadingModel::Unlit, 3000},
    };
    for (const Case& c : cases) {
        const Shader* s = Shader::find(c.name);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->model(), c.model) << c.name;
        EXPECT_EQ(s->renderQueue(), c.queue) << c.name;
    }
    // This null check has to come before get, which registers the name it is asked for.
    EXPECT_EQ(Shader::find("Custom/ToonFade"), nullptr);
    const Shader& made = Shader::get("Custom/ToonFade");
    // The made shader shares its shading model with the built-in Toon but not its queue: 3000 here
    // against 2000 there.
    EXPECT_EQ(made.model(), ShadingModel::Toon);
    EXPECT_EQ(made.renderQueue(), 3000);
    EXPECT_EQ(Shader::find("Custom/ToonFade"), &made);
    EXPECT_EQ(&Shader::get("Custom/ToonFade"), &made) << "one shader per name";
}

TEST(Material, PropertiesAreReadBackByNameWithDefaultsForMissingOnes) {
    auto m = Material::create("Standard", "Wood");
    EXPECT_EQ(m->name(), "Wood");
    EXPECT_EQ(m->color(), Color::white());
    EXPECT_TRUE(m->hasProperty("_Glossiness")) << "declared by the shader";
    EXPECT_FALSE(m->hasProperty("_Wobble"));
    // Reading a missing property is no error: a float gives 0 and a colour gives clear. The value
    // alone can't tell unset from zero; hasProperty can.
    EXPECT_EQ(m->getFloat("_Wobble"), 0.0f);
    EXPECT_EQ(m->getColor("_Tint"), Color::clear());
    m->setFloat("_Wobble", 0.5f);
    EXPECT_TRUE(m->hasProperty("_Wobble")) << "set properties exist";
    m->setColor("_EmissionColor", {1, 0.5f, 0, 1});
    m->setVector("_Offsets", {1, 2, 3, 4});
    m->setInt("_Mode", 2);
    EXPECT_EQ(m->getFloat("_Wobble"), 0.5f);
    EXPECT_EQ(m->getColor("_EmissionColor"), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(m->getVector("_Offsets"), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(m->getInt("_Mode"), 2);
    EXPECT_EQ(m->getFloat("_Mode"), 2.0f) << "ints read as floats";
    // 4.6 reads back as 5, where a plain cast to int would give 4.
    m->setFloat("_SrcBlend", 4.6f);
    EXPECT_EQ(m->getInt("_SrcBlend"), 5) << "floats read as rounded ints";
    auto texture = std::make_shared<Texture2D>(2, 2);
    m->setMainTexture(texture);
    m->setMainTextureScale({1, 3});
    m->setMainTextureOffset({0.5f, 0});
    EXPECT_EQ(m->mainTexture(), texture);
    // The main texture calls work on the slot named _MainTex, so its scale is visible under that
    // name. A slot that was never given a scale reads as 1, 1.
    EXPECT_EQ(m->getTextureScale("_MainTex"), (Vector2{1, 3}));
    EXPECT_EQ(m->mainTextureOffset(), (Vector2{0.5f, 0}));
    EXPECT_EQ(m->getTextureScale("_BumpMap"), (Vector2{1, 1}));
}

TEST(Material, KeywordsAndRenderQueue) {
    auto m = Material::create("Standard");
    m->enableKeyword("_ALPHABLEND_ON");
    m->enableKeyword("_EMISSION");
    // Enabling a keyword again adds no second entry. The list expected below fits both enabling
    // order and alphabetical order, so it doesn't settle which one holds.
    m->enableKeyword("_EMISSION");
    EXPECT_TRUE(m->isKeywordEnabled("_EMISSION"));
    EXPECT_EQ(m->shaderKeywords(), (std::vector<std::string>{"_ALPHABLEND_ON", "_EMISSION"}));
    m->disableKeyword("_ALPHABLEND_ON");
    EXPECT_FALSE(m->isKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_EQ(m->renderQueue(), 2000) << "from the shader until set";
    EXPECT_FALSE(m->isTransparent());
    m->setRenderQueue(3002);
    EXPECT_EQ(m->renderQueue(), 3002);
    // Transparency follows the queue in effect, not the shader: this is still Standard, opaque at
    // 2000 and transparent at 3002.
    EXPECT_TRUE(m->isTransparent());
    m->setShader(*Shader::find("Toon"));
    EXPECT_EQ(m->renderQueue(), 3002) << "a set queue survives a shader change";
    // -1 removes the material's own queue, so the value comes from the current shader again, here
    // Toon with 2000.
    m->setRenderQueue(-1);
    EXPECT_EQ(m->renderQueue(), 2000);
}

TEST(Material, CopiesAndCopiedProperties) {
    auto source = Material::create("Toon", "Paint");
    source->setColor(Color::red());
    source->setFloat("_RampThreshold", 0.3f);
    source->enableKeyword("_EMISSION");
    source->setRenderQueue(2450);
    auto copy = Material::copyOf(*source);
    EXPECT_EQ(copy->name(), "Paint");
    EXPECT_EQ(&copy->shader(), &source->shader());
    EXPECT_EQ(copy->color(), Color::red());
    EXPECT_EQ(copy->renderQueue(), 2450);
    EXPECT_TRUE(copy->isKeywordEnabled("_EMISSION"));
    EXPECT_EQ(Material::instantiate(*source)->name(), "Paint(Clone)");

    auto target = Material::create("Standard", "Target");
    target->setRenderQueue(3000);
    target->setFloat("_Only", 1);
    // Replaces the whole property set and takes over the keywords, but leaves name, shader and
    // queue alone: the target stays at 3000 although the source has 2450.
    target->copyPropertiesFromMaterial(*source);
    EXPECT_EQ(target->name(), "Target");
    EXPECT_EQ(&target->shader(), Shader::find("Standard"));
    EXPECT_EQ(target->renderQueue(), 3000);
    EXPECT_EQ(target->color(), Color::red());
    EXPECT_EQ(target->getFloat("_RampThreshold"), 0.3f);
    EXPECT_FALSE(target->hasProperty("_Only")) << "values not in the source are gone";
    EXPECT_TRUE(target->isKeywordEnabled("_EMISSION"));
    // Only a rise is required, not a step of one, so compare versions for change and don't count
    // edits with them.
    const uint64_t before = target->version();
    target->setColor(Color::blue());
    EXPECT_GT(target->version(), before);
}

TEST(Material, LerpMixesValues) {
    auto a = Material::create("Standard"), b = Material::create("Standard"), m = Material::create("Standard");
    a->setColor(Color::black());
    b->setColor(Color::white());
    a->setFloat("_Glossiness", 0);
    b->setFloat("_Glossiness", 1);
    m->lerp(*a, *b, 0.25f);
    // Each channel goes a quarter of the way from 0 to 1, while alpha is 1 at both ends and stays
    // 1. Exact comparison works because 0.25 has an exact binary form.
    EXPECT_EQ(m->color(), (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_FLOAT_EQ(m->getFloat("_Glossiness"), 0.25f);
}

}  // namespace
}  // namespace engine::testing
