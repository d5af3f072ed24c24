// One named, persisted setting of the game held by the feature flag registry: an on/off flag, a number in
// a range, or a choice among an enumeration's values. Each value knows its stored key, loads and saves
// itself in the stored settings, reacts to a new install or a version upgrade, can be stepped from the
// developer console, can take a remote configuration value and prints a one-line summary.
//
// A value holds its state in memory and writes it only in save(); a missing stored key reads as the value
// already held.
#pragma once

#include <string>
#include <string_view>

class FeatureValue {
  public:
    virtual ~FeatureValue() = default;

    // The value's name: the name of the registry field that holds it.
    std::string key;
    // The stored-key stem: getConfigPrefix() followed by key.
    std::string config;
    // The custom-dimension letter of a remote override; not empty while the remote value is in force.
    std::string letter;

    virtual std::string getConfigPrefix() const = 0;
    // Writes the value; with flush the stored settings also go to disk.
    virtual void save(bool flush) = 0;
    virtual void load() = 0;
    virtual void handleNewInstall() = 0;
    virtual void handleVersionUpgrade() = 0;
    virtual std::string getSummary() const = 0;
    // Steps the value and saves it to disk.
    virtual void toggle() = 0;
    virtual void setBackendValue(const std::string& rawValue) = 0;

    void setKey(std::string_view s);
    const std::string& getKey() const { return key; }
    // The key cut to its first 10 characters.
    std::string getRemoteConfigKey() const;

  protected:
    // The key made readable ("noRvs" -> "No Rvs").
    std::string readableKey() const;
};
