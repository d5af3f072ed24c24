// The ad unit identifiers of the two ad networks (the second is the mediation network). The accessors give
// the Android identifiers; the iOS ones are kept but not read.
#pragma once

#include <string>

#include "engine/content/data_asset.h"

class AdSettings : public engine::DataAsset {
    PP_TYPE(AdSettings, engine::DataAsset)
  public:
    struct AdIds {
        std::string androidBannerId;
        std::string androidInterstitialId;
        std::string androidRvId;
        std::string iosBannerId;
        std::string iosInterstitialId;
        std::string iosRvId;

        const std::string& getBannerId() const { return androidBannerId; }
        const std::string& getInterstitialId() const { return androidInterstitialId; }
        const std::string& getRvId() const { return androidRvId; }

        static void describe(engine::StructBuilder<AdIds>& b) {
            b.field("androidBannerId", &AdIds::androidBannerId)
                .field("androidInterstitialId", &AdIds::androidInterstitialId)
                .field("androidRvId", &AdIds::androidRvId)
                .field("iosBannerId", &AdIds::iosBannerId)
                .field("iosInterstitialId", &AdIds::iosInterstitialId)
                .field("iosRvId", &AdIds::iosRvId);
        }
    };

    AdIds firstNetworkIds;
    AdIds secondNetworkIds;

    static void describe(engine::TypeBuilder<AdSettings>& t) {
        t.field("firstNetworkIds", &AdSettings::firstNetworkIds)
            .field("secondNetworkIds", &AdSettings::secondNetworkIds);
    }
};
