// One named on/off feature flag; its state on the device's platform is `android`.
#pragma once

class FeatureFlag {
  public:
    struct Enabled {
        bool enabled = false;
        bool applyToAllDevices = false;
        bool applyOnlyToNewInstalls = false;
    };

    Enabled android;

    bool enabled() const { return android.enabled; }
    void setEnabled(bool value) { android.enabled = value; }
};
