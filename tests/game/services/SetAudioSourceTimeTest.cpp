/*
 * Checks that SetAudioSourceTime moves an AudioSource's play position gradually, here to 30 s
 * within a 60 s clip over half a second.
 */
#include "game/services/SetAudioSourceTime.h"

#include "engine/audio/audio_clip.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

using SetAudioSourceTimeTest = gametest::GameServicesTest;

TEST_F(SetAudioSourceTimeTest, ThePlayPositionIsTweenedToTheTargetWhenItStarts) {
    engine::AudioClip clip;
    clip.length = 60;
    engine::GameObject* object = engine::GameObject::create("Music");
    auto* source = object->addComponent<engine::AudioSource>();
    source->clip = &clip;
    // Paused, so that only the tween moves the position and playback adds nothing.
    source->pause();
    auto* seek = object->addComponent<SetAudioSourceTime>();
    seek->audioSource = source;
    seek->time = 30;
    seek->duration = 0.5f;
    step();
    EXPECT_GT(source->time(), 0);
    EXPECT_LT(source->time(), 30);
    runSeconds(0.5f);
    EXPECT_FLOAT_EQ(source->time(), 30);
    // The source points at the local clip, so its object has to go before the clip leaves scope.
    engine::destroyImmediate(object);
}

}  // namespace
