// A named on/off feature value, stored as the integer 1 or 0 under "Config_Flag_" + key + "enabled".
// Its state on the device's platform is `android`; the new-install and upgrade rules only ever turn it on.
#pragma once

#include <string>

#include "engine/scene/field_codec.h"
#include "game/core/FeatureValue.h"

class FeatureFlag : public FeatureValue {
  public:
    struct Enabled {
        bool enabled = false;
        bool applyToAllDevices = false;
        bool applyOnlyToNewInstalls = false;
    };

    Enabled android;
    // The value last given by remote configuration.
    bool backendValue = false;

    bool enabled() const { return android.enabled; }
    void setEnabled(bool value) { android.enabled = value; }

    std::string getConfigPrefix() const override { return "Config_Flag_"; }
    // A remote override (letter set) takes backendValue first; a stored value wins over both.
    void load() override;
    void save(bool flush) override;
    void handleNewInstall() override;
    void handleVersionUpgrade() override;
    // "No Rvs: ON".
    std::string getSummary() const override;
    void toggle() override;
    // True exactly for the text "true".
    void setBackendValue(const std::string& rawValue) override;

  private:
    std::string storedKey() const { return config + "enabled"; }
};

// A feature flag as a field of a type's table (FeatureFlags lists its flags there): in content, a boolean,
// the flag's state on the device's platform. Copies carry the platform state and the remote value.
template <>
struct engine::FieldTraits<FeatureFlag> {
    static const char* kind() { return "feature flag"; }
    static void copy(FeatureFlag& d, const FeatureFlag& s, const CloneContext&) {
        d.android = s.android;
        d.backendValue = s.backendValue;
    }
    static bool equals(const FeatureFlag& a, const FeatureFlag& b) {
        return a.android.enabled == b.android.enabled &&
               a.android.applyToAllDevices == b.android.applyToAllDevices &&
               a.android.applyOnlyToNewInstalls == b.android.applyOnlyToNewInstalls &&
               a.backendValue == b.backendValue;
    }
    static void write(const FeatureFlag& v, nlohmann::json& o, const WriteContext& c) {
        FieldTraits<bool>::write(v.android.enabled, o, c);
    }
    static void read(FeatureFlag& v, const nlohmann::json& i, ReadContext& c) {
        FieldTraits<bool>::read(v.android.enabled, i, c);
    }
};
