/*
 * Checks that outline changes apply to every renderer below a transform by giving it its own
 * material copies, made once and then reused. Tests compare the material lists before and after
 * calls: the same entries mean nothing was copied anew, and the values show which material was
 * written. Renderers of texts are left out, and reading a width without any renderer gives zero.
 */
#include "game/util/ToonShaderUtils.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace {

class ToonShaderUtilsTest : public ::testing::Test {
  protected:
    engine::MeshRenderer* renderer(const char* name, engine::Transform* parent, float width) {
        auto* r = engine::GameObject::create(name, parent)->addComponent<engine::MeshRenderer>();
        auto material = engine::Material::create("Standard", name);
        material->setFloat("_OutlineWidth", width);
        // Two distinct materials with the same width, so that the copying can be checked for each
        // slot and not just the first.
        r->setSharedMaterials({material, engine::Material::copyOf(*material)});
        return r;
    }

    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(ToonShaderUtilsTest, RepeatedCallsKeepOneCopyPerRendererSlot) {
    engine::GameObject* weight = engine::GameObject::create("Weight");
    engine::MeshRenderer* body = renderer("Body", &weight->transform(), 0.1f);
    engine::MeshRenderer* hidden = renderer("Hidden", &weight->transform(), 0.1f);
    // Deactivated before the first call, so its copies can exist only if inactive renderers are
    // visited.
    hidden->gameObject().setActive(false);
    // Taken before any call, since the first one replaces the renderer's materials with copies.
    const auto original = body->sharedMaterials();

    ToonShaderUtils::setHybridToonShaderOutlineWidth(&weight->transform(), 0.5f);
    const auto firstCopies = body->sharedMaterials();
    const auto hiddenCopies = hidden->sharedMaterials();
    // Colour and width alternate, so both setters must recognise copies the other has used. The
    // last width written is 0.2 * 3 = 0.6, the value read below.
    for (int focus = 0; focus < 4; ++focus) {
        ToonShaderUtils::setHybridToonShaderOutlineColor(&weight->transform(), {1, 0, 0, 1});
        ToonShaderUtils::setHybridToonShaderOutlineWidth(&weight->transform(), 0.2f * float(focus));
    }
    // Compares which materials are in the slots, not their values; a fresh copy per call would
    // differ here and pile up materials.
    EXPECT_EQ(body->sharedMaterials(), firstCopies) << "the same copies, changed again";
    EXPECT_EQ(hidden->sharedMaterials(), hiddenCopies) << "inactive renderers are included";
    EXPECT_NE(firstCopies[0], original[0]);
    EXPECT_FLOAT_EQ(original[0]->getFloat("_OutlineWidth"), 0.1f) << "the shared material is left alone";
    EXPECT_FLOAT_EQ(firstCopies[1]->getFloat("_OutlineWidth"), 0.6f);
    EXPECT_EQ(firstCopies[1]->getColor("_OutlineColor"), (engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(ToonShaderUtils::getHybridToonShaderOutlineWidth(&weight->transform()), 0.6f);
}

TEST_F(ToonShaderUtilsTest, RenderersOfTextsAreSkipped) {
    engine::GameObject* label = engine::GameObject::create("Label");
    engine::MeshRenderer* r = renderer("Glyphs", &label->transform(), 0.1f);
    // The text sits on the renderer's own object, and that is what excludes the renderer.
    r->gameObject().addComponent<engine::Text>();
    const auto original = r->sharedMaterials();
    ToonShaderUtils::setHybridToonShaderOutlineWidth(&label->transform(), 0.5f);
    // The renderer keeps its original materials: it is skipped before any copy is made.
    EXPECT_EQ(r->sharedMaterials(), original);
    EXPECT_FLOAT_EQ(original[0]->getFloat("_OutlineWidth"), 0.1f);
}

TEST_F(ToonShaderUtilsTest, WithoutRenderersTheWidthReadsZero) {
    EXPECT_FLOAT_EQ(
        ToonShaderUtils::getHybridToonShaderOutlineWidth(&engine::GameObject::create("Empty")->transform()),
        0);
}

}  // namespace
