/*
 * Checks how the audio manager loads, applies and stores its music, sound and haptic switches.
 * Each test builds managers through makeManager(), which wakes them with their sources already
 * listed, so the effect of loading shows in the source volumes. Stored values are read from the
 * live store, from a second store on the same file, or after a reopen. The last test covers two
 * managers at once, where the first stays the instance.
 */
#include "game/hexa/HexaAudioManager.h"

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "tests/game/support/TempSettings.h"

#include <gtest/gtest.h>

namespace {

using Hexa::AudioManager;

class HexaAudioManagerTest : public ::testing::Test {
  protected:
    // An audio manager with three listed sources; it wakes inside the call.
    AudioManager* makeManager(const std::string& name) {
        // Created inactive so that the sources can be listed before the manager wakes. If it woke
        // at addComponent, the list would be empty and no volume would be set.
        engine::GameObject* object = engine::GameObject::createInactive(name);
        auto* audio = object->addComponent<AudioManager>();
        for (int k = 0; k < 3; ++k) {
            auto* source = engine::GameObject::create(name + " source", &object->transform())
                               ->addComponent<engine::AudioSource>();
            // Half volume is neither of the two values the manager sets, so a later 0 or 1 must
            // have come from it.
            source->setVolume(0.5f);
            audio->soundList.emplace_back(source);
        }
        audio->columnSpawnSfx = audio->soundList[0];
        object->setActive(true);
        return audio;
    }
    std::vector<float> volumes(const AudioManager& audio) const {
        std::vector<float> out;
        for (const auto& s : audio.soundList)
            out.push_back(s->volume());
        return out;
    }

    // The engine is declared last and so destroyed first, while the settings store that its
    // managers use is still there.
    engine::LogCapture log;
    gametest::TempSettings settings;
    engine::Engine engine;
};

TEST_F(HexaAudioManagerTest, FirstStartStoresEverySwitchOnAndPlaysAtFullVolume) {
    AudioManager* audio = makeManager("Audio");
    EXPECT_EQ(AudioManager::Instance(), audio);
    for (const char* key : {"Music", "Sound", "Haptic"}) {
        EXPECT_TRUE(settings.store().hasKey(key)) << key;
        // hasKey() is checked as well as the value, because a default of 1 given on reading would
        // not prove that the switch was stored.
        EXPECT_EQ(settings.store().getInt(key), 1) << key;
    }
    EXPECT_EQ(audio->musicState, 1);
    EXPECT_EQ(audio->soundState, 1);
    EXPECT_EQ(audio->hapticState, 1);
    EXPECT_EQ(volumes(*audio), (std::vector<float>{1, 1, 1}));
}

TEST_F(HexaAudioManagerTest, TheSoundSwitchSetsEveryListedSourceAndIsStored) {
    AudioManager* audio = makeManager("Audio");
    audio->toogleSound(false);
    EXPECT_EQ(volumes(*audio), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(audio->soundState, 0);
    EXPECT_EQ(settings.store().getInt("Sound"), 0);
    // A second store on the same file sees what is on disk. The test has not called save(), so
    // toogleSound() must have done it.
    EXPECT_EQ(engine::Settings(settings.file()).getInt("Sound"), 0) << "saved at once";
    audio->toogleSound(true);
    EXPECT_EQ(volumes(*audio), (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(settings.store().getInt("Sound"), 1);
}

TEST_F(HexaAudioManagerTest, StoredSwitchesApplyAfterARestart) {
    {
        // The block ends the life of this pointer together with its object, so it cannot be used
        // after destroyImmediate().
        AudioManager* audio = makeManager("Audio");
        audio->toogleSound(false);
        audio->toogleHaptic(false);
        engine::destroyImmediate(&audio->gameObject());
    }
    // The save must succeed before the reopen, or the new manager would find old values and the
    // checks below would mean nothing.
    ASSERT_TRUE(settings.store().save().ok);
    settings.reopen();
    AudioManager* again = makeManager("Audio again");
    EXPECT_EQ(again->soundState, 0);
    EXPECT_EQ(again->hapticState, 0);
    EXPECT_EQ(again->musicState, 1);
    EXPECT_EQ(volumes(*again), (std::vector<float>{0, 0, 0}));
}

TEST_F(HexaAudioManagerTest, TheMusicSwitchChangesNothing) {
    AudioManager* audio = makeManager("Audio");
    // The call asks for music off, yet the state, the stored value and the volumes must all stay
    // as they were at 1.
    audio->toogleMusic(false);
    EXPECT_EQ(audio->musicState, 1);
    EXPECT_EQ(settings.store().getInt("Music"), 1);
    EXPECT_EQ(volumes(*audio), (std::vector<float>{1, 1, 1}));
}

// A second manager applies the stored switches to its own sources once, then removes itself.
TEST_F(HexaAudioManagerTest, ASecondManagerAppliesTheSwitchesAndRemovesItself) {
    AudioManager* first = makeManager("Audio");
    first->toogleSound(false);
    AudioManager* second = makeManager("Audio two");
    // A handle turns false once its object is destroyed, which a raw pointer could not tell.
    const engine::Handle<engine::GameObject> secondObject(&second->gameObject());
    // Read before the frame runs, while the second manager and its sources still exist. Its
    // volumes are 0 because it loaded the switch that the first one turned off.
    EXPECT_EQ(volumes(*second), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(AudioManager::Instance(), first);
    engine.runFrames(1);
    EXPECT_FALSE(secondObject) << "removed";
    EXPECT_EQ(AudioManager::Instance(), first);
}

}  // namespace
