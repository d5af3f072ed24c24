/*
 * Drives the material, layer, scale and lighting components through a real engine and checks what
 * they leave behind on renderers and in the render settings. The fixture owns a log capture and an
 * engine, and its helper builds a renderer with one material of its own. Where a component acts as
 * soon as it is enabled, its object is created inactive, its fields are filled in and only then is
 * it activated. Components that act later are given their fields on an active object, and the
 * engine then runs a frame.
 */
#include "game/util/MaterialSetters.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

using engine::Color;
using engine::GameObject;

// The helper gives each renderer a freshly created material, so a colour set in one test cannot
// reach another through a shared one.
class MaterialSettersTest : public ::testing::Test {
  protected:
    // An object with a mesh renderer whose one material is `color`, below `parent` when given.
    engine::MeshRenderer* rendered(const char* name, Color color, engine::Transform* parent = nullptr) {
        GameObject* object = GameObject::create(name, parent);
        object->addComponent<engine::MeshFilter>();
        auto* renderer = object->addComponent<engine::MeshRenderer>();
        auto material = engine::Material::create("Standard", name);
        material->setColor(color);
        renderer->setSharedMaterial(material);
        return renderer;
    }

    // Declared before the engine so that it is built first and destroyed last, which lets it still
    // take messages while the engine shuts down.
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(MaterialSettersTest, AMaskSelectingOneLayerPutsTheTreeOnThatLayerAndOthersAreRefused) {
    // The argument is a bit mask, not a layer number: 4 is 1 << 2, so it selects layer 2.
    EXPECT_EQ(AssignLayer::layerOfMask(4), 2);
    EXPECT_EQ(AssignLayer::layerOfMask(1), 0);
    // Bit 31 makes the int negative, so a test for "mask greater than zero" would wrongly refuse
    // the highest layer.
    EXPECT_EQ(AssignLayer::layerOfMask(int(1u << 31)), 31);
    // -1 stands for "not exactly one layer": 0 selects none, and 6 is binary 110, which selects
    // layers 1 and 2.
    EXPECT_EQ(AssignLayer::layerOfMask(0), -1);
    EXPECT_EQ(AssignLayer::layerOfMask(6), -1);

    GameObject* root = GameObject::create("Root");
    GameObject* child = GameObject::create("Child", &root->transform());
    auto* assign = GameObject::create("Assign")->addComponent<AssignLayer>();
    assign->target = &root->transform();
    // Set after the component was added to an active object, so the mask has to be read during the
    // frame that follows, not while the component is being added.
    assign->layer = 4;
    engine.runFrames(1);
    EXPECT_EQ(root->layer(), 2);
    EXPECT_EQ(child->layer(), 2);

    // The refused mask must leave the tree on layer 2 from the first part, so an unchanged layer
    // together with the log message proves the refusal.
    auto* refused = GameObject::create("Refused")->addComponent<AssignLayer>();
    refused->target = &root->transform();
    refused->layer = 6;
    engine.runFrames(1);
    EXPECT_EQ(child->layer(), 2);
    EXPECT_TRUE(log.contains("does not select exactly one layer"));
}

TEST_F(MaterialSettersTest, IgnoringAlphaKeepsTheMaterialsAlphaAndLeavesTheSharedMaterialAlone) {
    engine::MeshRenderer* renderer = rendered("Box", {0.2f, 0.2f, 0.2f, 0.4f});
    // Taken before the setter runs, so the last check can look at the original material even if
    // the renderer has switched to its own copy.
    const auto shared = renderer->sharedMaterial();
    GameObject* holder = GameObject::createInactive("Setter");
    auto* setter = holder->addComponent<SetRendererMaterialColor>();
    setter->renderer = renderer;
    setter->color = {1, 0.5f, 0, 1};
    setter->ignoreA = true;
    holder->setActive(true);
    // Red, green and blue come from the setter, while 0.4 is the alpha the material had before;
    // without ignoreA it would be the setter's 1.
    EXPECT_EQ(renderer->material()->color(), Color(1, 0.5f, 0, 0.4f));
    EXPECT_EQ(shared->color(), Color(0.2f, 0.2f, 0.2f, 0.4f));
}

TEST_F(MaterialSettersTest, DoubleIntensityEmissionDoublesEveryChannel) {
    engine::MeshRenderer* renderer = rendered("Glow", {1, 1, 1, 1});
    auto* scriptable = renderer->gameObject().addComponent<ScriptableRenderer>();
    scriptable->setEmissionColorWithDoubleIntensity({0.5f, 0.5f, 0.5f, 1});
    // Alpha is scaled along with the colour channels: 0.5 * 2 = 1 and 1 * 2 = 2, with no clamping
    // to 1.
    EXPECT_EQ(renderer->material()->getColor("_EmissionColor"), Color(1, 1, 1, 2));
    scriptable->setEmissionColorWithTripleIntensity({0.5f, 0.5f, 0.5f, 1});
    // The factor applies to the colour passed in, not to the one already set: 0.5 * 3 = 1.5,
    // whereas tripling the previous result would give 3.
    EXPECT_EQ(renderer->material()->getColor("_EmissionColor"), Color(1.5f, 1.5f, 1.5f, 3));
}

TEST_F(MaterialSettersTest, MaskObjectDrawsAfterTheTransparentQueue) {
    engine::MeshRenderer* renderer = rendered("Mask", {1, 1, 1, 1});
    renderer->gameObject().addComponent<MaskObject>();
    engine.runFrames(1);
    // Two past 3000, the queue that the fading test below expects of a transparent material.
    EXPECT_EQ(renderer->material()->renderQueue(), 3002);
}

TEST_F(MaterialSettersTest, FadingByDefaultEndsTransparentInFadeModeAndFadingInEndsOpaque) {
    // A target of 0 must end in the transparent queue with alpha 0, and a target of 1 in the
    // opaque queue with alpha 1.
    const struct {
        float target;
        int queue;
        float alpha;
    } cases[] = {{0, 3000, 0}, {1, 2000, 1}};
    for (const auto& c : cases) {
        GameObject* root = GameObject::createInactive("Faded");
        engine::MeshRenderer* top = rendered("Top", {1, 1, 1, 0.5f}, &root->transform());
        // Nested below the other renderer, so the fade has to search the whole tree and not just
        // direct children. Both start at alpha 0.5, which leaves room to move either way.
        engine::MeshRenderer* below = rendered("Below", {1, 1, 1, 0.5f}, &top->transform());
        auto* fade = root->addComponent<FindAndFadeAllMaterials>();
        fade->targetOpacity = c.target;
        root->setActive(true);
        // Partway through, alpha must still lie clearly between the ends, which shows a gradual
        // fade instead of a jump. The further 0.35 s brings the total to 0.6 s, by which time it
        // must be over.
        engine.runSeconds(0.25f);
        EXPECT_GT(below->material()->color().a, 0.05f) << c.target;
        EXPECT_LT(below->material()->color().a, 0.95f) << c.target;
        engine.runSeconds(0.35f);
        for (engine::MeshRenderer* renderer : {top, below}) {
            EXPECT_NEAR(renderer->material()->color().a, c.alpha, 1e-4f) << c.target;
            EXPECT_EQ(renderer->material()->renderQueue(), c.queue) << c.target;
        }
        EXPECT_TRUE(below->gameObject().activeSelf());
        // Removes this case's tree before the next case builds another with the same names.
        engine::destroy(root);
        engine.runFrames(1);
    }
}

TEST_F(MaterialSettersTest, ScalingByDefaultShrinksEveryRendererToNothingAndLeavesThemActive) {
    GameObject* root = GameObject::createInactive("Shrunk");
    engine::MeshRenderer* top = rendered("Top", {1, 1, 1, 1}, &root->transform());
    engine::MeshRenderer* below = rendered("Below", {1, 1, 1, 1}, &top->transform());
    root->addComponent<FindAndScaleAllRenderers>();
    root->setActive(true);
    // Long enough for the default duration to run out, so the scales can be compared exactly with
    // zero.
    engine.runSeconds(0.6f);
    for (engine::MeshRenderer* renderer : {top, below}) {
        EXPECT_EQ(renderer->transform().localScale(), engine::Vector3(0, 0, 0));
        EXPECT_TRUE(renderer->gameObject().activeSelf());
    }
}

TEST_F(MaterialSettersTest, LightingIntensityAppliesOnceAndIsRestoredOnDisable) {
    // Read first because the setting is global and its starting value is not fixed by this test.
    const float original = engine::RenderSettings::ambientIntensity();
    GameObject* holder = GameObject::create("Lighting");
    auto* lighting = holder->addComponent<SetLightingIntensity>();
    lighting->intensity = 0.25f;
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity(), 0.25f);
    holder->setActive(false);
    // Checked without running a frame: disabling must restore the value immediately.
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity(), original);
    holder->setActive(true);
    engine.runFrames(1);
    // A second enable does not apply 0.25 again, so the restored value stays.
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity(), original);
}

TEST_F(MaterialSettersTest, AMissingSlotIsReportedAndNothingIsSet) {
    engine::MeshRenderer* renderer = rendered("Box", {1, 1, 1, 1});
    auto* setter = renderer->gameObject().addComponent<SetMaterialFloat>();
    setter->renderer = renderer;
    // The renderer has a single material, so slot 0 is the only valid one and 3 is out of range.
    setter->materialIndex = 3;
    setter->propertyName = "_Glossiness";
    setter->setValue(0.5f);
    EXPECT_TRUE(log.contains("material slot 3 does not exist"));
    // The same component works once the index is valid, so the earlier failure left nothing
    // latched.
    setter->materialIndex = 0;
    setter->setValue(0.5f);
    EXPECT_FLOAT_EQ(renderer->material()->getFloat("_Glossiness"), 0.5f);
}

}  // namespace
