// What a player sees of a balance scale at 540 x 960, drawn by the renderer from the family's templates:
// the post and rod, two plates of two stacks with coloured block weights, each plate hanging from its
// hook by two chains of alternating links. The frame is compared with a stored reference frame in
// tests/game/balancescale/golden/ (regenerate it with PP_UPDATE_GOLDEN=1, then look at it), and hiding
// the chains alone must change hundreds of its pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/screen.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/rope/chain_renderer.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/balancescale/TemplateScaleScene.h"

namespace {

using balance_test::TemplateScaleScene;

constexpr engine::Color kRed{0.9f, 0.25f, 0.2f, 1};
constexpr engine::Color kBlue{0.2f, 0.4f, 0.9f, 1};
constexpr engine::Color kYellow{0.95f, 0.8f, 0.2f, 1};

std::string referenceFrame(const std::string& name) {
    return std::string(PP_SOURCE_DIR) + "/tests/game/balancescale/golden/" + name + ".png";
}

class ScaleFramesTest : public TemplateScaleScene {
  protected:
    ScaleFramesTest() {
        engine::testing::resetRenderState();
        engine::Screen::setSize(540, 960);
        engine::Display::setWantFrames(true);
    }
    ~ScaleFramesTest() override { engine::testing::resetRenderState(); }

    std::vector<engine::Color32> pixels() const {
        const engine::FrameBuffer& fb = engine::Display::screen();
        std::vector<engine::Color32> out;
        for (int y = 0; y < fb.height(); ++y)
            for (int x = 0; x < fb.width(); ++x)
                out.push_back(fb.pixel(x, y));
        return out;
    }
};

TEST_F(ScaleFramesTest, AScaleShowsItsPlatesWeightsAndChains) {
    auto* light = engine::GameObject::create("Directional Light");
    light->transform().setRotation(engine::Quaternion::euler(50, -30, 0));
    light->addComponent<engine::Light>();
    buildGroup(BalanceScale::BalanceScaleTemplates::kSortScaleGroup, 2);
    put(stack(0), 2, kBlue);
    put(stack(0), 2, kRed);
    put(stack(1), 2, kYellow);
    put(stack(2), 2, kBlue);
    put(stack(3), 2, kRed);
    put(stack(3), 3, kRed);
    startLevel();
    engine.runFrames(150);  // the chains settle and the rod has tilted to the heavier right
    EXPECT_LT(scale->getTiltAngle(), 0);
    EXPECT_TRUE(engine::testing::matchesGoldenFile(engine::Display::screen(), referenceFrame("sort_scale"),
                                                   "balance_sort_scale"));

    const std::vector<engine::Color32> withChains = pixels();
    int renderers = 0;
    for (auto* chainRenderer : level->gameObject().getComponentsInChildren<engine::ChainRenderer>()) {
        chainRenderer->setEnabled(false);
        ++renderers;
    }
    EXPECT_EQ(renderers, 8) << "two per chain, two chains per plate";
    engine.runFrames(1);
    const std::vector<engine::Color32> withoutChains = pixels();
    ASSERT_EQ(withChains.size(), withoutChains.size());
    int chainPixels = 0;
    for (size_t i = 0; i < withChains.size(); ++i) {
        const engine::Color32 a = withChains[i], b = withoutChains[i];
        chainPixels += a.r != b.r || a.g != b.g || a.b != b.b;
    }
    EXPECT_GT(chainPixels, 800) << "the chains are drawn and can be seen";
}

}  // namespace
