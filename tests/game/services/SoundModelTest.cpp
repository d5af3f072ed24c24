/*
 * Checks that a sound asset read from temporary content gives audio sources its settings, keeps
 * one shared source between plays and limits repeats by a cool-down. The fixture writes the clip
 * and then the model that names it, and loads the model. The tests work through model, whose
 * source field carries the state from one play to the next.
 */
#include "game/services/SoundModel.h"

#include "engine/content/resources.h"
#include "game/core/Level.h"
#include "game/services/AutoDestroyAudioSource.h"
#include "tests/game/services/GameServicesFixture.h"
#include "tests/game/support/TempContent.h"

namespace {

using engine::AudioSource;

class SoundModelTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        content.writeClip("Clips/loop", 2);
        content.write("Sounds/Engine",
                      R"({"type": "SoundModel", "fields": {"clip": {"asset": "Clips/loop"}, "volume": 0.4,
                          "pitch": 1.5, "loop": true}})");
        model = engine::Resources::load<SoundModel>("Sounds/Engine");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to
        // dereference a null model.
        ASSERT_TRUE(model);
    }

    gametest::TempContent content;
    SoundModel* model = nullptr;
};

TEST_F(SoundModelTest, NewSourcesTakeTheModelsSettingsAndDoNotPlayByThemselves) {
    engine::GameObject* object = engine::GameObject::create("Speaker");
    AudioSource* source = model->createAudioSource(*object, false);
    EXPECT_EQ(source->clip.get(), model->clip.get());
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
    EXPECT_TRUE(source->loop);
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(model->source);
    EXPECT_FALSE(object->getComponent<AutoDestroyAudioSource>());
    // A second source joins the same object, so index 1 below is the new one, and the auto-destroy
    // component must point at that and not at the first.
    model->createAudioSource(*object, true);
    ASSERT_TRUE(object->getComponent<AutoDestroyAudioSource>());
    EXPECT_EQ(object->getComponent<AutoDestroyAudioSource>()->audioSource.get(),
              object->getComponents<AudioSource>()[1]);
}

TEST_F(SoundModelTest, OneSharedSourceUntilItsObjectGoes) {
    engine::GameObject* first = engine::GameObject::create("First");
    engine::GameObject* second = engine::GameObject::create("Second");
    model->play(*first);
    // The shared source already sits on First, so this play reuses it and Second gets none.
    model->play(*second);
    ASSERT_TRUE(model->source);
    EXPECT_EQ(&model->source->gameObject(), first);
    EXPECT_TRUE(second->getComponents<AudioSource>().empty());
    model->stop();
    EXPECT_FALSE(model->source->isPlaying());
    engine::destroy(first);
    step();
    EXPECT_FALSE(model->source);
    model->play(*second);
    EXPECT_EQ(&model->source->gameObject(), second);
    EXPECT_TRUE(model->source->isPlaying());
}

TEST_F(SoundModelTest, PlayWithoutAnObjectUsesTheLoadedLevel) {
    model->play();
    EXPECT_FALSE(model->source) << "no level";
    engine::GameObject* levelObject = engine::GameObject::create("Level");
    manager->level = levelObject->addComponent<Level>();
    model->play();
    ASSERT_TRUE(model->source);
    EXPECT_EQ(&model->source->gameObject(), levelObject);
}

TEST_F(SoundModelTest, CooldownCountsFromTheLastPlayThatPassed) {
    engine::GameObject* object = engine::GameObject::create("Speaker");
    runSeconds(1);
    EXPECT_TRUE(model->playWithCooldown(*object, 0.5f));
    runSeconds(0.25f);
    EXPECT_FALSE(model->playWithCooldown(*object, 0.5f));
    // The last pass was at 1 s and the refusal at 1.25 s. At 1.55 s the pass is 0.55 s old, over
    // the 0.5 s limit, but the refusal only 0.3 s, so a refused play must not restart the count.
    runSeconds(0.3f);
    EXPECT_TRUE(model->playWithCooldown(*object, 0.5f));
}

}  // namespace
