/*
 * Checks a yes or no choice that is drawn once with a given probability and then read back from
 * the settings, stored as 1 for chosen and 2 for not chosen.
 */
#include "game/util/RandomPlayerSampler.h"

#include <gtest/gtest.h>

#include "engine/random/rand.h"
#include "tests/game/support/TempSettings.h"

namespace {

TEST(RandomPlayerSamplerTest, ChoiceIsDrawnOnceAndKept) {
    gametest::TempSettings settings;
    RandomPlayerSampler never("sampler", 0.0f);
    EXPECT_FALSE(never.isChosen());
    EXPECT_EQ(settings.store().getInt("sampler"), 2);

    // A probability of 1 would choose, but the 2 stored under the same key decides.
    RandomPlayerSampler always("sampler", 1.0f);
    EXPECT_FALSE(always.isChosen()) << "the stored choice wins";

    settings.store().setInt("chosen", 1);
    EXPECT_TRUE(RandomPlayerSampler("chosen", 0.0f).isChosen());
}

TEST(RandomPlayerSamplerTest, FirstDrawIsNotSavedButSetChosenIs) {
    gametest::TempSettings settings;
    engine::Rand::initState(1);
    EXPECT_TRUE(RandomPlayerSampler("sampler", 1.0f).isChosen());
    // Reopening without a save loses the drawn choice, while setChosen below saves by itself.
    settings.reopen();
    EXPECT_FALSE(settings.store().hasKey("sampler"));

    RandomPlayerSampler sampler("sampler", 1.0f);
    sampler.setChosen(false);
    settings.reopen();
    EXPECT_EQ(settings.store().getInt("sampler"), 2);
    EXPECT_FALSE(sampler.isChosen());
    EXPECT_EQ(RandomPlayerSampler::chosenAsIndex(true), 1);
}

}  // namespace
