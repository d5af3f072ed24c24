// A data asset that keeps one value in the stored settings under "PersistedValue:" + key, so components
// holding the same asset share one stored value (and the asset's optional in-memory cache). The key
// format and the value encodings of the concrete classes are a stored format: earlier runs' progress is
// read through them.
//
// getValue, setValue and setValueNoFlush build the stored key on first use (lazyInitialize), so an asset
// made in code needs no loading; setValue saves the settings at once. Main thread only.
#pragma once

#include <string>

#include "engine/settings/settings.h"
#include "game/core/ManagedObject.h"
#include "game/util/DebugActionButtonHolder.h"

template <class T>
class PersistedValue : public ManagedObject, public DebugActionButtonHolder {
  public:
    using Super = ManagedObject;
    static constexpr const char* staticTypeName() { return "PersistedValue"; }
    const engine::TypeInfo& type() const override { return engine::typeOf<PersistedValue<T>>(); }

    // The developer action that resets the stored value to the default (handleDebugButtonPressed).
    DebugActionButton clear;
    std::string key;
    T defaultValue{};
    // "PersistedValue:" + key, built by initialize.
    std::string persistedKey;

    static constexpr const char* kKeyPrefix = "PersistedValue:";

    void onBegin() override { initialize(); }
    void onEnd() override {}
    void handleDebugButtonPressed(const DebugActionButton& property) override {
        if (&property == &clear) clearPersistedValue();
    }
    virtual void lazyInitialize() {
        if (persistedKey.empty()) initialize();
    }
    virtual void initialize() { persistedKey = kKeyPrefix + key; }
    virtual void flush() { engine::Settings::instance().save(); }
    virtual void clearPersistedValue() { setValue(defaultValue); }
    virtual void setValue(T b) = 0;
    virtual T getValue() = 0;

    static void describe(engine::TypeBuilder<PersistedValue<T>>& t) {
        t.field("key", &PersistedValue::key).field("defaultValue", &PersistedValue::defaultValue);
    }

  protected:
    static engine::Settings& store() { return engine::Settings::instance(); }
};
