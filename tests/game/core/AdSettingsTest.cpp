/*
 * Loads the ad settings asset and checks that it parses without a log message and that the getters
 * return the Android identifiers.
 */
#include "game/core/AdSettings.h"

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/log/log.h"

namespace {

TEST(AdSettingsTest, LoadsBothNetworksAndHandsOutTheAndroidIdentifiers) {
    engine::LogCapture log;
    const AdSettings* settings = engine::Resources::load<AdSettings>("tests/assets/ad_settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(log.texts().empty()) << ::testing::PrintToString(log.texts());
    EXPECT_EQ(settings->firstNetworkIds.getBannerId(), "a-banner");
    EXPECT_EQ(settings->firstNetworkIds.getInterstitialId(), "a-inter");
    EXPECT_EQ(settings->firstNetworkIds.getRvId(), "a-rv");
    // Read from the field directly, because getRvId() gives the Android identifier.
    EXPECT_EQ(settings->firstNetworkIds.iosRvId, "i-rv");
    EXPECT_EQ(settings->secondNetworkIds.getRvId(), "m-rv");
    EXPECT_EQ(settings->secondNetworkIds.getBannerId(), "");
    // Releases the asset, so settings must not be used after this.
    engine::Resources::unloadAll();
}

}  // namespace
