// The nine tuning presets of the parametric haptics, kept in the stored settings, and the selected one
// (not stored; 0 at every launch). Each value lives under "Haptic" + field name + preset index, for
// example "HaptichapticIntensityScale0"; a missing key reads as 0.
//
// The first Instance() registers the default presets: a default is written only where its key is
// missing, so tuning saved in an earlier run is kept. Selecting a preset (setIndex) copies its stored
// values into HapticsConstants; the index is kept within the registered presets.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class HapticStorage {
  public:
    class Registration {
      public:
        float hapticIntensityScale = 0;
        float hapticSharpnessScale = 0;
        float hapticIntensityRangeScale = 0;
        float hapticSharpnessRangeScale = 0;
        float hapticProgressChangeDelta = 0;
        float hapticMaxProgressBacklog = 0;
        int index = 0;

        // Reads the six values from the stored settings.
        void load();
        // Writes the six values to the stored settings and saves them.
        void persist();
        void save() { persist(); }
        void assignToConstants() const;
        void assignFromConstants();
        float loadValue(std::string_view name) const;
        void saveValue(std::string_view name, float value) const;
        // "Haptic" + name + index.
        std::string key(std::string_view name) const;
    };

    static HapticStorage& Instance();
    // Forgets the instance, as the end of a run does; for tests.
    static void destroyInstance();

    // Finds or creates the registration of `index`, sets its six values and stores them.
    // (`register` is a reserved word, hence the name.)
    void registerPreset(int index, float intensity, float sharpness, float intensityRange,
                        float sharpnessRange, float progressChangeDelta, float progressBacklog);
    // The registration with that index (the last one when several share it); a new one with all values 0
    // when there is none.
    Registration& getRegistrationByIndex(int index);
    // Selects a preset, clamped to 0..getMaxIndex(), and loads its values.
    void setIndex(int index);
    int getIndex() const { return index; }
    // The selected registration reads its stored values and copies them into HapticsConstants.
    void loadHapticValues();
    // Copies HapticsConstants into the selected registration and stores them.
    void saveHapticValues();
    // The largest registration index, -1 when there is none.
    int getMaxIndex() const;

    std::vector<Registration> registrations;
    int index = 0;

  private:
    HapticStorage() = default;
    // Registers a default preset without overwriting values already stored.
    void registerDefault(int index, float intensity, float sharpness, float intensityRange,
                         float sharpnessRange, float progressChangeDelta, float progressBacklog);
    Registration& findOrAdd(int index);

    static inline std::unique_ptr<HapticStorage> instance;
};
