/*
 * Moves a flag's state between memory and the stored settings; load and save share storedKey, so
 * the key must be set before either runs.
 */
#include "game/core/FeatureFlag.h"

#include "engine/settings/settings.h"
#include "game/util/PersistenceUtils.h"

void FeatureFlag::load() {
    if (!letter.empty()) setEnabled(backendValue);
    // The current state is the fallback: a flag that defaults to on with nothing stored stays on,
    // and a stored 0 turns it off.
    setEnabled(PersistenceUtils::getBool(storedKey(), enabled()));
}

void FeatureFlag::save(bool flush) {
    PersistenceUtils::setBool(storedKey(), enabled());
    // Without flush the value waits in the settings, so a caller saving many flags can write to
    // disk once.
    if (flush) engine::Settings::instance().save();
}

void FeatureFlag::handleNewInstall() {
    if (android.applyOnlyToNewInstalls) setEnabled(true);
}

void FeatureFlag::handleVersionUpgrade() {
    if (android.applyToAllDevices) setEnabled(true);
}

std::string FeatureFlag::getSummary() const {
    return readableKey() + ": " + (enabled() ? "ON" : "OFF");
}

void FeatureFlag::toggle() {
    setEnabled(!enabled());
    save(true);
}

void FeatureFlag::setBackendValue(const std::string& rawValue) {
    backendValue = rawValue == "true";
}
