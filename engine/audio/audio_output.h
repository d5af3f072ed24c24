// Sound output through SDL2. Off unless opened: the app's display output opens it with its window, so
// headless runs and tests mix into nothing (their sources still play, in time, silently). open() starts
// SDL's audio subsystem and a stereo float device at 44100 Hz and returns false, silently running on,
// when there is none. While open, once a frame (Render phase) the playing sources are handed to the
// device's mixer (audio_mixer.h): each source's clip samples from its play position, at its pitch and
// effective volume.
#pragma once

namespace engine {

class AudioOutput {
  public:
    static constexpr int SampleRate = 44100;
    static bool open();
    static void close();
    static bool isOpen();
    // Hands the current state of the sources to the mixer (the Render-phase handler calls it).
    static void publish();
};

}  // namespace engine
