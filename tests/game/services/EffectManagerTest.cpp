/*
 * Checks how EffectManager plays one-shot sounds: every play creates a new audio source, on the
 * current level's object or on the game manager's. The second argument of playSound depends on the
 * overload: for a single sound, true selects the game manager's object, while for a list it
 * selects taking turns instead of a random entry. The cool-down and the turn counter are static
 * and shared by all callers, so the fixture resets them before and after each test.
 */
#include "game/services/EffectManager.h"

#include "engine/content/resources.h"
#include "game/core/Level.h"
#include "game/services/AutoDestroyAudioSource.h"
#include "tests/game/services/GameServicesFixture.h"
#include "tests/game/support/TempContent.h"

namespace {

using engine::AudioSource;

class EffectManagerTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        EffectManager::reset();
        // The order matters: the turn-taking test expects A, B and C at positions 0, 1 and 2. Each
        // model has volume 0.5 and its own quarter-second clip.
        for (const std::string name : {"A", "B", "C"}) {
            content.writeClip("Clips/" + name, 0.25f);
            content.write("Sounds/" + name, R"({"type": "SoundModel", "fields": {"clip": {"asset": "Clips/)" +
                                                name + R"("}, "volume": 0.5}})");
            list.emplace_back("Sounds/" + name);
        }
        levelObject = engine::GameObject::create("Level");
        // Sounds are placed on the object of the level registered here; without one, playSound
        // returns null.
        manager->level = levelObject->addComponent<Level>();
    }
    void TearDown() override { EffectManager::reset(); }

    SoundModel* sound(const char* name) {
        return engine::Resources::load<SoundModel>(std::string("Sounds/") + name);
    }
    size_t sourcesOn(engine::GameObject* object) { return object->getComponents<AudioSource>().size(); }

    gametest::TempContent content;
    EffectManager::SoundList list;
    engine::GameObject* levelObject = nullptr;
};

TEST_F(EffectManagerTest, EachPlayMakesANewPlayingSourceOnTheLevel) {
    AudioSource* first = EffectManager::playSound(sound("A"), false);
    AudioSource* second = EffectManager::playSound(sound("A"), false);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(&first->gameObject(), levelObject);
    EXPECT_TRUE(first->isPlaying());
    // The new source takes its volume from the sound model.
    EXPECT_FLOAT_EQ(first->volume(), 0.5f);
    EXPECT_FALSE(sound("A")->source) << "not the model's shared source";
    // A second is four times the clip length, so both sources have finished and are still
    // attached.
    runSeconds(1);
    EXPECT_EQ(sourcesOn(levelObject), 2u) << "kept until the level goes";
}

TEST_F(EffectManagerTest, SourcesUnderTheGameManagerGoWhenFinished) {
    // True puts the source on the game manager's object, which outlives levels, so a helper
    // component removes the finished source.
    AudioSource* source = EffectManager::playSound(sound("B"), true);
    ASSERT_TRUE(source);
    EXPECT_EQ(&source->gameObject(), gameObject);
    EXPECT_TRUE(gameObject->getComponent<AutoDestroyAudioSource>());
    runSeconds(0.5f);
    EXPECT_EQ(sourcesOn(gameObject), 0u);
    // The helper goes as well once its source is gone, so neither piles up on the long-lived
    // object.
    EXPECT_FALSE(gameObject->getComponent<AutoDestroyAudioSource>());
}

TEST_F(EffectManagerTest, NoSoundOrNoLevelPlaysNothing) {
    EXPECT_EQ(EffectManager::playSound(nullptr, false), nullptr);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "Sound param is null!"));
    // Without a level there is no object to carry the source, so the single and the list overload
    // both give up.
    manager->level = nullptr;
    EXPECT_EQ(EffectManager::playSound(sound("A"), false), nullptr);
    EXPECT_EQ(EffectManager::playSound(list, true), nullptr);
    EXPECT_EQ(EffectManager::playSound(EffectManager::SoundList{}, false), nullptr);
}

TEST_F(EffectManagerTest, OneCooldownServesEveryCaller) {
    EXPECT_TRUE(EffectManager::playSoundWithCooldown(sound("A"), 0.5f));
    runSeconds(0.25f);
    // A different sound is refused as well, so the cool-down belongs to the manager and not to
    // each sound.
    EXPECT_FALSE(EffectManager::playSoundWithCooldown(sound("B"), 0.5f));
    EXPECT_EQ(EffectManager::playSoundWithCooldown(list, 0.5f), nullptr);
    EXPECT_EQ(sourcesOn(levelObject), 1u);
    // 0.55 s after the first sound, past the 0.5 s cool-down. The refused attempts at 0.25 s did
    // not restart it.
    runSeconds(0.3f);
    EXPECT_NE(EffectManager::playSoundWithCooldown(list, 0.5f), nullptr);
}

TEST_F(EffectManagerTest, IndexedListsTakeTurnsOnOneSharedCounter) {
    EffectManager::SoundList two{list[0], list[1]};
    // Each play returns a new source, so the clip is what identifies the chosen entry.
    auto clipOf = [](AudioSource* s) { return s ? s->clip.get() : nullptr; };
    EXPECT_EQ(clipOf(EffectManager::playSound(list, true)), sound("A")->clip.get());
    EXPECT_EQ(clipOf(EffectManager::playSound(list, true)), sound("B")->clip.get());
    EXPECT_EQ(clipOf(EffectManager::playSound(two, true)), sound("A")->clip.get()) << "2 mod 2";
    // This call shows that the counter is shared: it stands at 3 and picks A, whereas a counter
    // kept for this list alone would stand at 2 and pick C.
    EXPECT_EQ(clipOf(EffectManager::playSound(list, true)), sound("A")->clip.get()) << "3 mod 3";
    EXPECT_EQ(EffectManager::randomSoundIndex, 4);
}

TEST_F(EffectManagerTest, RandomEntriesComeFromTheList) {
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(EffectManager::playSound(list, false), nullptr);
    // Random picks leave the turn counter where it was, so they do not disturb lists that take
    // turns.
    EXPECT_EQ(EffectManager::randomSoundIndex, 0);
}

}  // namespace
