/*
 * Checks HapticStorage against the engine's settings store, which keeps nine default presets,
 * numbered 0 to 8, as six float keys each. The first Instance() call fills the store, setIndex
 * copies a preset into the HapticsConstants globals, and saveHapticValues writes those globals
 * back to the selected preset. The singleton, the globals and the store are separate places that
 * hold the same values, so a test that imitates a restart has to clear or reopen all three. A test
 * that needs a key to exist beforehand must write it before its first Instance() call.
 */
#include "game/services/HapticStorage.h"

#include <string>

#include "engine/settings/settings.h"
#include "game/services/HapticsConstants.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

using HapticStorageTest = gametest::GameServicesTest;

engine::Settings& store() {
    return engine::Settings::instance();
}

// A key is "Haptic", the field name and the preset index joined together. The names already begin
// with "haptic", so preset 0 yields "HaptichapticIntensityScale0"; the doubled prefix belongs to
// the stored format.
const char* const kFieldNames[] = {"hapticIntensityScale",      "hapticSharpnessScale",
                                   "hapticIntensityRangeScale", "hapticSharpnessRangeScale",
                                   "hapticProgressChangeDelta", "hapticMaxProgressBacklog"};

TEST_F(HapticStorageTest, FirstUseStoresTheNineDefaultPresets) {
    HapticStorage& storage = HapticStorage::Instance();
    EXPECT_EQ(storage.getMaxIndex(), 8);
    EXPECT_EQ(storage.registrations.size(), 9u);
    struct Case {
        const char* key;
        float value;
    };
    // The sample touches all six fields at least once, and both the first and the last preset.
    const Case cases[] = {
        {"HaptichapticIntensityScale0", 0.372f},      {"HaptichapticMaxProgressBacklog8", 0.108f},
        {"HaptichapticSharpnessRangeScale1", 0.266f}, {"HaptichapticIntensityRangeScale4", 0.255f},
        {"HaptichapticProgressChangeDelta5", 0.04f},  {"HaptichapticSharpnessScale6", 0.279f},
        {"HaptichapticIntensityScale8", 0.048f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The fallback of -1 differs from every expected value, so a missing key cannot pass by
        // chance.
        EXPECT_FLOAT_EQ(store().getFloat(c.key, -1), c.value);
    }
    for (int index = 0; index <= 8; ++index)
        for (const char* name : kFieldNames)
            EXPECT_TRUE(store().hasKey("Haptic" + std::string(name) + std::to_string(index)))
                << name << index;
    // Reading after a reopen tells a saved value from one that was held only in memory.
    settings.reopen();
    EXPECT_FLOAT_EQ(store().getFloat("HaptichapticIntensityScale0", -1), 0.372f) << "saved to disk";
}

TEST_F(HapticStorageTest, NoPresetIsLoadedUntilOneIsSelected) {
    HapticStorage& storage = HapticStorage::Instance();
    EXPECT_EQ(storage.getIndex(), 0);
    // An index of 0 does not mean that preset 0 is loaded: the globals still hold their starting
    // values 0 and -1, while preset 0 would have given an intensity scale of 0.372.
    EXPECT_EQ(HapticsConstants::hapticIntensityScale, 0);
    EXPECT_EQ(HapticsConstants::hapticMaxProgressBacklog, -1);
    storage.setIndex(4);
    EXPECT_EQ(storage.getIndex(), 4);
    EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, 0.268f);
    EXPECT_FLOAT_EQ(HapticsConstants::hapticSharpnessScale, 0.281f);
    EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityRangeScale, 0.255f);
    EXPECT_FLOAT_EQ(HapticsConstants::hapticSharpnessRangeScale, 0.24f);
    EXPECT_FLOAT_EQ(HapticsConstants::hapticProgressChangeDelta, 0.008f);
    EXPECT_FLOAT_EQ(HapticsConstants::hapticMaxProgressBacklog, 0.039f);
}

TEST_F(HapticStorageTest, SavedTuningSurvivesARestart) {
    HapticStorage& storage = HapticStorage::Instance();
    storage.setIndex(3);
    // Two of the six globals change. The others keep what setIndex(3) loaded, which is why the
    // sharpness scale is still 0.005 after the restart.
    HapticsConstants::hapticIntensityScale = 0.9f;
    HapticsConstants::hapticMaxProgressBacklog = 0.25f;
    storage.saveHapticValues();

    // All three holders of the values are dropped. If one were left as it is, the checks below
    // could read 0.9 from memory instead of from the saved settings.
    HapticStorage::destroyInstance();
    HapticsConstants::reset();
    settings.reopen();

    HapticStorage& restarted = HapticStorage::Instance();
    EXPECT_EQ(restarted.getIndex(), 0) << "the selection is not stored";
    EXPECT_FLOAT_EQ(restarted.getRegistrationByIndex(3).hapticIntensityScale, 0.9f);
    restarted.setIndex(3);
    EXPECT_FLOAT_EQ(HapticsConstants::hapticIntensityScale, 0.9f);
    EXPECT_FLOAT_EQ(HapticsConstants::hapticSharpnessScale, 0.005f);
    EXPECT_FLOAT_EQ(HapticsConstants::hapticMaxProgressBacklog, 0.25f);
    EXPECT_FLOAT_EQ(store().getFloat("HaptichapticIntensityScale2", -1), 0.405f) << "other presets untouched";
}

TEST_F(HapticStorageTest, ADefaultFillsOnlyTheKeysThatAreMissing) {
    // This comes before the first Instance() call because that call writes the defaults. The value
    // 0.5 must survive it, while the intensity scale of the same preset still receives its default
    // 0.333.
    store().setFloat("HaptichapticSharpnessScale7", 0.5f);
    HapticStorage& storage = HapticStorage::Instance();
    EXPECT_FLOAT_EQ(store().getFloat("HaptichapticSharpnessScale7", -1), 0.5f);
    EXPECT_FLOAT_EQ(storage.getRegistrationByIndex(7).hapticSharpnessScale, 0.5f);
    EXPECT_FLOAT_EQ(storage.getRegistrationByIndex(7).hapticIntensityScale, 0.333f);
}

TEST_F(HapticStorageTest, SelectionStaysWithinTheRegisteredPresets) {
    HapticStorage& storage = HapticStorage::Instance();
    // Counted after Instance() has stored the defaults, so any growth comes from the saves in the
    // loop.
    const std::size_t keys = store().keyCount();
    struct Case {
        int requested, selected;
    };
    // Requests are clamped to the range 0 to getMaxIndex(): -1 becomes 0, 9 and 100 become 8, and
    // 2 stays.
    const Case cases[] = {{-1, 0}, {9, 8}, {100, 8}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        storage.setIndex(c.requested);
        EXPECT_EQ(storage.getIndex(), c.selected);
        storage.saveHapticValues();
    }
    EXPECT_EQ(store().keyCount(), keys) << "no key for a preset out of range";
    EXPECT_FALSE(store().hasKey("HaptichapticIntensityScale-1"));
    EXPECT_FALSE(store().hasKey("HaptichapticIntensityScale9"));
    EXPECT_EQ(storage.registrations.size(), 9u);
}

TEST_F(HapticStorageTest, RegisteringOverwritesAndStoresTheValues) {
    HapticStorage& storage = HapticStorage::Instance();
    // Index 1 exists already, so its entry is replaced and the size stays 9. The first value lands
    // in the intensity scale and the last in the progress backlog.
    storage.registerPreset(1, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f);
    EXPECT_EQ(storage.registrations.size(), 9u);
    EXPECT_FLOAT_EQ(store().getFloat("HaptichapticIntensityScale1", -1), 0.1f);
    EXPECT_FLOAT_EQ(store().getFloat("HaptichapticMaxProgressBacklog1", -1), 0.6f);
    // Index 9 lies one past the last default, so this adds a preset and raises the limit; the same
    // setIndex(9) would otherwise be clamped to 8.
    storage.registerPreset(9, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(storage.getMaxIndex(), 9);
    storage.setIndex(9);
    EXPECT_EQ(HapticsConstants::hapticSharpnessRangeScale, 1);
}

TEST_F(HapticStorageTest, AnUnknownPresetReadsZeroFromTheStore) {
    HapticStorage& storage = HapticStorage::Instance();
    // The lookup is not read-only: asking for index 12 adds an entry, and the maximum index rises
    // from 8 to 12.
    HapticStorage::Registration& fresh = storage.getRegistrationByIndex(12);
    EXPECT_EQ(fresh.index, 12);
    EXPECT_EQ(fresh.hapticIntensityScale, 0);
    EXPECT_EQ(storage.getMaxIndex(), 12);
    fresh.load();
    EXPECT_EQ(fresh.hapticSharpnessScale, 0);
    EXPECT_EQ(fresh.key("hapticIntensityScale"), "HaptichapticIntensityScale12");
}

}  // namespace
