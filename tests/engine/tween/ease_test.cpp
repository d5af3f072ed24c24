/*
 * Checks the easing curves as plain functions of progress, with no tween or frame involved. A
 * table fixes three inner points for the standard curves, and separate tests cover the ends, the
 * tunable parameters, input outside 0 to 1 and the scaling done by easedValue. Parameters go to
 * evaluate as an optional third argument, and a field left out keeps its default. The enum's
 * numeric values double as indexes into the name list, an order the last test protects.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/tween/tween_types.h"

namespace engine {
namespace {

// Reference values at t = 0.25, 0.5 and 0.75, worked out in double precision from the textbook formulas
// (Back overshoot 1.70158; Elastic amplitude 1, period 0.3, InOut period 0.45).
struct Reference {
    Ease ease;
    float at25, at50, at75;
};
// The rows can be checked against each other. An Out curve is its In curve mirrored, Out(t) = 1 -
// In(1 - t): InQuad gives 0.0625 at 0.25, so OutQuad gives 0.9375 at 0.75. An InOut curve passes
// 0.5 in the middle, and its outer two values add up to 1.
constexpr Reference kReferences[] = {
    {Ease::Linear, 0.25f, 0.5f, 0.75f},
    {Ease::InSine, 0.07612047f, 0.2928932f, 0.6173166f},
    {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
    {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
    {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
    {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
    {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
    {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
    {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
    {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
    {Ease::InQuart, 0.00390625f, 0.0625f, 0.3164062f},
    {Ease::OutQuart, 0.6835938f, 0.9375f, 0.9960938f},
    {Ease::InOutQuart, 0.03125f, 0.5f, 0.96875f},
    {Ease::InQuint, 0.0009765625f, 0.03125f, 0.2373047f},
    {Ease::OutQuint, 0.7626953f, 0.96875f, 0.9990234f},
    {Ease::InOutQuint, 0.015625f, 0.5f, 0.984375f},
    {Ease::InExpo, 0.005524272f, 0.03125f, 0.1767767f},
    {Ease::OutExpo, 0.8232233f, 0.96875f, 0.9944757f},
    {Ease::InOutExpo, 0.015625f, 0.5f, 0.984375f},
    {Ease::InCirc, 0.03175416f, 0.1339746f, 0.3385622f},
    {Ease::OutCirc, 0.6614378f, 0.8660254f, 0.9682458f},
    {Ease::InOutCirc, 0.0669873f, 0.5f, 0.9330127f},
    {Ease::InElastic, -0.005524272f, -0.015625f, 0.08838835f},
    {Ease::OutElastic, 0.9116117f, 1.015625f, 1.005524f},
    {Ease::InOutElastic, 0.01196944f, 0.5f, 0.9880306f},
    {Ease::InBack, -0.06413656f, -0.0876975f, 0.1825903f},
    {Ease::OutBack, 0.8174097f, 1.087697f, 1.064137f},
    {Ease::InOutBack, -0.09968184f, 0.5f, 1.099682f},
    {Ease::InBounce, 0.02734375f, 0.234375f, 0.5273438f},
    {Ease::OutBounce, 0.4726562f, 0.765625f, 0.9726562f},
    {Ease::InOutBounce, 0.1171875f, 0.5f, 0.8828125f},
};

TEST(Ease, MatchesTheReferenceTable) {
    for (const auto& r : kReferences) {
        SCOPED_TRACE(EnumNames<Ease>::names()[size_t(r.ease)].second);
        EXPECT_NEAR(evaluate(r.ease, 0.25f), r.at25, 2e-6f);
        EXPECT_NEAR(evaluate(r.ease, 0.5f), r.at50, 2e-6f);
        EXPECT_NEAR(evaluate(r.ease, 0.75f), r.at75, 2e-6f);
    }
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease e = Ease(i);
        SCOPED_TRACE(EnumNames<Ease>::names()[size_t(i)].second);
        // EXPECT_FLOAT_EQ allows only a few units in the last place, which near zero is almost
        // nothing. The bare InExpo formula leaves 2^-10, about 0.001, at t = 0 and would fail
        // here.
        EXPECT_FLOAT_EQ(evaluate(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(evaluate(e, 1.0f), 1.0f);
    }
}

TEST(Ease, UnsetIsTheLibraryDefaultOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    // Compared exactly below: Unset has to give the very same result as OutQuad, not just a close
    // one.
    for (float t : {0.1f, 0.5f, 0.9f})
        EXPECT_EQ(evaluate(Ease::Unset, t), evaluate(Ease::OutQuad, t));
}

TEST(Ease, BackOvershootIsAParameter) {
    EXPECT_FLOAT_EQ(kBackOvershoot, 1.70158f);
    // With no overshoot InBack is a cubic that never goes below zero.
    EXPECT_NEAR(evaluate(Ease::InBack, 0.5f, {.overshoot = 0.0f}), 0.125f, 1e-7f);
    // A larger overshoot dips further below zero.
    EXPECT_LT(evaluate(Ease::InBack, 0.3f, {.overshoot = 4.0f}), evaluate(Ease::InBack, 0.3f));
}

TEST(Ease, ElasticAmplitudeAndPeriodShapeTheSwing) {
    // Amplitudes below 1 act as 1.
    EXPECT_FLOAT_EQ(evaluate(Ease::OutElastic, 0.3f, {.amplitude = 0.2f}), evaluate(Ease::OutElastic, 0.3f));
    // Amplitude 2, period 0.3 at t = 0.5: 2 * 2^-5 * sin((0.5 - s) * 2pi / 0.3) + 1, s = 0.3 / 2pi *
    // asin(1/2).
    const double s = 0.3 / (2 * std::numbers::pi) * std::asin(0.5);
    // s comes to 0.025, so the sine's angle is 0.475 / 0.3 = 1.583 turns, or 210 degrees past a
    // whole turn. The result is 1 - 0.0625 * 0.5 = 0.96875, below 1, where the default amplitude
    // gives 1.015625.
    const double expected = 2 * std::pow(2.0, -5.0) * std::sin((0.5 - s) * 2 * std::numbers::pi / 0.3) + 1;
    EXPECT_NEAR(evaluate(Ease::OutElastic, 0.5f, {.amplitude = 2.0f}), expected, 2e-6);
    // A longer period swings fewer times: the first overshoot comes later.
    EXPECT_GT(evaluate(Ease::OutElastic, 0.1f, {.period = 0.3f}),
              evaluate(Ease::OutElastic, 0.1f, {.period = 1.0f}));
}

TEST(Ease, FlashSwingsBetweenTheEnds) {
    // Three half-swings: up, down, up.
    EXPECT_NEAR(evaluate(Ease::Flash, 1.0f / 6.0f), 0.5f, 1e-6f);
    // Progress times the flash count says which half-swing is running: 1/3 ends the first at the
    // top, 1/2 is midway down the second and 2/3 ends it at the bottom.
    EXPECT_NEAR(evaluate(Ease::Flash, 1.0f / 3.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(evaluate(Ease::Flash, 0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(evaluate(Ease::Flash, 2.0f / 3.0f), 0.0f, 1e-6f);
    // An even count ends back at the start.
    EXPECT_FLOAT_EQ(evaluate(Ease::Flash, 1.0f, {.flashes = 2}), 0.0f);
    EXPECT_NEAR(evaluate(Ease::InFlash, 0.25f, {.flashes = 2}), 0.25f, 1e-6f);  // (0.5)^2 on the way up
    // Also half way up the first swing, but shaped by the Out curve: 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_NEAR(evaluate(Ease::OutFlash, 0.25f, {.flashes = 2}), 0.75f, 1e-6f);
}

TEST(Ease, InputIsNotClamped) {
    EXPECT_FLOAT_EQ(evaluate(Ease::Linear, 1.5f), 1.5f);
    // The formula just continues past the ends, so a result can turn back: (-0.5)^2 is 0.25, and
    // OutQuad at 2 is 2 * (2 - 2) = 0. A caller that wants to stop at an end has to limit the
    // progress itself.
    EXPECT_FLOAT_EQ(evaluate(Ease::InQuad, -0.5f), 0.25f);
    EXPECT_FLOAT_EQ(evaluate(Ease::OutQuad, 2.0f), 0.0f);
    // Bounce and Flash hold their ends.
    EXPECT_FLOAT_EQ(evaluate(Ease::OutBounce, 1.5f), 1.0f);
    EXPECT_FLOAT_EQ(evaluate(Ease::InBounce, -1.0f), 0.0f);
}

TEST(Ease, EasedValueScalesBetweenTheEnds) {
    // OutQuad is 0.75 at the middle, so the result is 10 + (20 - 10) * 0.75. A falling range works
    // the same way: 4 + (-8) * 0.25 = 2.
    EXPECT_FLOAT_EQ(easedValue(Ease::OutQuad, 10.0f, 20.0f, 0.5f), 17.5f);
    EXPECT_FLOAT_EQ(easedValue(Ease::Linear, 4.0f, -4.0f, 0.25f), 2.0f);
}

TEST(Ease, ContentNamesEveryCurve) {
    const auto& names = EnumNames<Ease>::names();
    // An ASSERT, because the loop below indexes up to kEaseCount and would read past a shorter
    // list.
    ASSERT_EQ(int(names.size()), kEaseCount);
    for (int i = 0; i < kEaseCount; ++i)
        EXPECT_EQ(names[size_t(i)].first, Ease(i));
    EXPECT_STREQ(names[size_t(Ease::InOutBack)].second, "InOutBack");
}

}  // namespace
}  // namespace engine
