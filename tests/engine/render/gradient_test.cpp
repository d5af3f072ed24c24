// Gradients and linear curves.
#include "engine/render/gradient.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// Checks how keys turn into values: they may be given in any order, values between them are
// interpolated, and outside them the end values hold. Colour and alpha have separate key lists,
// and having no keys at all is allowed.
TEST(Gradient, EvaluatesColourAndAlphaKeysSeparately) {
    Gradient g;
    g.setKeys({{Color::blue(), 1}, {Color::red(), 0}}, {{1, 0}, {0, 0.5f}});  // keys are sorted
    struct Case {
        float t;
        // At 0.25 the colour is a quarter of the way from red to blue, while alpha is halfway from
        // 1 to 0, because its last key sits at 0.5.
        Color expected;
    } cases[] = {
        {-1, {1, 0, 0, 1}},         {0, {1, 0, 0, 1}}, {0.25f, {0.75f, 0, 0.25f, 0.5f}},
        {0.5f, {0.5f, 0, 0.5f, 0}}, {1, {0, 0, 1, 0}}, {2, {0, 0, 1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g.evaluate(c.t), c.expected) << c.t;
    g.mode = GradientMode::Fixed;
    EXPECT_EQ(g.evaluate(0.25f), (Color{0, 0, 1, 0})) << "fixed: the next key";
    Gradient empty;
    empty.setKeys({}, {});
    EXPECT_EQ(empty.evaluate(0.3f), Color::white());
    EXPECT_EQ(Gradient().evaluate(0.7f), Color::white());
    EXPECT_EQ(Gradient::twoColors(Color::clear(), Color::green()).evaluate(0.5f), (Color{0, 0.5f, 0, 0.5f}));
}

TEST(LinearCurve, InterpolatesKeysAndHoldsTheEnds) {
    // Halfway between the sorted keys: 2 + (4 - 2) * 0.5 = 3.
    const LinearCurve c({{1, 4}, {0, 2}});
    EXPECT_EQ(c.evaluate(-1), 2);
    EXPECT_EQ(c.evaluate(0.5f), 3);
    EXPECT_EQ(c.evaluate(5), 4);
    EXPECT_EQ(LinearCurve().evaluate(0.3f), 1) << "an empty curve is 1";
    EXPECT_EQ(LinearCurve::constant(0.25f).evaluate(0.9f), 0.25f);
}

}  // namespace
}  // namespace engine::testing
