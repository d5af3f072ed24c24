/*
 * Switches one material through the render modes and checks the blend factors, depth write,
 * keywords and queue after each change. Reusing the material matters, as every mode has to undo
 * what the previous one set.
 */
#include "game/util/StandardShaderUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mode = StandardShaderUtils::BlendMode;

struct ModeCase {
    Mode mode;
    int srcBlend, dstBlend, zWrite;
    std::vector<std::string> keywords;
    // A negative value stands for the queue the material had before any mode was applied.
    int renderQueue;
};

TEST(StandardShaderUtilsTest, EachModeSetsBlendDepthKeywordAndQueue) {
    // Opaque appears twice, after Fade and after Transparent, so that both of their keywords and
    // the raised queue have to be removed again.
    const ModeCase cases[] = {
        {Mode::Fade, 5, 10, 0, {"_ALPHABLEND_ON"}, 3000},
        {Mode::Opaque, 1, 0, 1, {}, -1},
        {Mode::Cutout, 1, 0, 1, {"_ALPHATEST_ON"}, 2450},
        {Mode::Transparent, 1, 10, 0, {"_ALPHAPREMULTIPLY_ON"}, 3000},
        {Mode::Opaque, 1, 0, 1, {}, -1},
    };
    auto material = engine::Material::create("Standard", "Body");
    // Read before the loop, because the first mode change already replaces it.
    const int shaderQueue = material->renderQueue();
    for (const ModeCase& c : cases) {
        StandardShaderUtils::changeRenderMode(*material, c.mode);
        EXPECT_EQ(material->getInt("_SrcBlend"), c.srcBlend);
        EXPECT_EQ(material->getInt("_DstBlend"), c.dstBlend);
        EXPECT_EQ(material->getInt("_ZWrite"), c.zWrite);
        // The complete list is compared, so a keyword left over from the previous mode fails.
        EXPECT_EQ(material->shaderKeywords(), c.keywords) << int(c.mode);
        EXPECT_EQ(material->renderQueue(), c.renderQueue < 0 ? shaderQueue : c.renderQueue);
    }
}

TEST(StandardShaderUtilsTest, AnUnknownModeChangesNothing) {
    auto material = engine::Material::create("Standard", "Body");
    StandardShaderUtils::changeRenderMode(*material, Mode::Fade);
    // Taken after Fade has been applied. An equal version afterwards shows that the unknown mode
    // did not write to the material at all, not even the same values.
    const uint64_t version = material->version();
    StandardShaderUtils::changeRenderMode(*material, static_cast<Mode>(7));
    EXPECT_EQ(material->version(), version);
    EXPECT_EQ(material->renderQueue(), 3000);
}

}  // namespace
