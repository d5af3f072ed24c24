// A choice among the values of the enumeration T (declared with PP_ENUM), stored as the 0-based position
// of the chosen value under "Config_Flag_" + key + "switch". Only the `android` record is read.
//
// The switch keeps a `letter` of its own beside the one every feature value has: only this one puts
// backendValue in force when loading.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/field_codec.h"
#include "engine/settings/settings.h"
#include "game/core/FeatureValue.h"

template <class T>
class FeatureSwitch : public FeatureValue {
  public:
    struct EnabledValue {
        int value = 0;
        bool applyToAllDevices = false;
        bool visible = true;
    };

    EnabledValue ios;
    EnabledValue android;
    std::string letter;
    int backendValue = 0;

    // The names of all values of T, in declaration order.
    static std::vector<std::string> getEnumDisplayNames() {
        std::vector<std::string> out;
        for (const auto& [v, name] : engine::EnumNames<T>::names())
            out.emplace_back(name);
        return out;
    }

    int getIntValue() const { return android.value; }
    void setIntValue(int v) { android.value = v; }
    int intValue() const { return getIntValue(); }

    // The value of T at the stored position; a position outside T's values throws std::out_of_range.
    T value() const { return values().at(size_t(getIntValue())).first; }
    // Stores the position of the first value equal to `v`, 0 when none is.
    void setValue(T v) {
        const auto& all = values();
        for (size_t k = 0; k < all.size(); ++k)
            if (all[k].first == v) {
                setIntValue(int(k));
                return;
            }
        setIntValue(0);
    }

    std::string getConfigPrefix() const override { return "Config_Flag_"; }
    void load() override {
        if (!letter.empty()) setIntValue(backendValue);
        setIntValue(engine::Settings::instance().getInt(storedKey(), getIntValue()));
    }
    void save(bool flush) override {
        engine::Settings::instance().setInt(storedKey(), getIntValue());
        if (flush) engine::Settings::instance().save();
    }
    void handleNewInstall() override {}
    void handleVersionUpgrade() override {}
    // "Mode: Fast".
    std::string getSummary() const override {
        return readableKey() + ": " + values().at(size_t(getIntValue())).second;
    }
    // The next position, back to 0 after the last; saves to disk.
    void toggle() override {
        const int next = getIntValue() + 1;
        setIntValue(next >= int(values().size()) ? 0 : next);
        save(true);
    }
    void setBackendValue(const std::string&) override {}

  private:
    static const std::vector<std::pair<T, const char*>>& values() { return engine::EnumNames<T>::names(); }
    std::string storedKey() const { return config + "switch"; }
};
