// A numeric feature value kept in its platform record (NumbericValue). Loading and saving go through the
// record; the new-install and upgrade rules do not apply to numbers.
#pragma once

#include <string>

#include "engine/settings/settings.h"
#include "game/core/FeatureRangeAware.h"

template <class T>
class FeatureNumberic : public FeatureRangeAware {
  public:
    struct NumbericValue {
        bool applyToAllDevices = false;
        bool visible = true;
        bool applyOnlyToNewInstalls = false;

        virtual ~NumbericValue() = default;
        virtual T getValue() const = 0;
        virtual void setValue(T v) = 0;
        // Reads the value stored for `config`, keeping the current one when nothing is stored.
        virtual void load(const std::string& config) = 0;
        virtual void save(const std::string& config) = 0;
    };

    virtual NumbericValue& getPlatform() = 0;
    const NumbericValue& getPlatform() const { return const_cast<FeatureNumberic*>(this)->getPlatform(); }

    T value() const { return getPlatform().getValue(); }
    void setValue(T v) { getPlatform().setValue(v); }

    std::string getConfigPrefix() const override { return "Config_Numeric_"; }
    void load() override { getPlatform().load(config); }
    void save(bool flush) override {
        getPlatform().save(config);
        if (flush) engine::Settings::instance().save();
    }
    void handleNewInstall() override {}
    void handleVersionUpgrade() override {}
    void setBackendValue(const std::string&) override {}
};
