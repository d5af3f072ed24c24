#include "game/services/PlaySound.h"

#include <string>

#include "game/services/AudioManager.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

class PlayPopsSoundTest : public gametest::GameServicesTest {
  protected:
    void TearDown() override { PlayPopsSound::lastTimePopsPlayed = 0; }

    // Each play asks the manager for "Pops", which this game has not loaded: one warning a request.
    int popsRequested() const {
        int n = 0;
        for (const std::string& line : log.texts())
            if (line.find("Sound Pops does not exist!") != std::string::npos) ++n;
        return n;
    }
    void startPops() {
        engine::GameObject::create("Pops")->addComponent<PlayPopsSound>();
        step();
    }
};

TEST_F(PlayPopsSoundTest, EveryStartMovesTheSharedStampSoCloseStartsStaySilent) {
    gameObject->addComponent<AudioManager>();
    runSeconds(1.5f);
    startPops();
    EXPECT_EQ(popsRequested(), 1);
    runSeconds(1);
    startPops();
    runSeconds(1);
    startPops();  // 1 s after the second, which moved the stamp
    EXPECT_EQ(popsRequested(), 1);
    runSeconds(1.3f);
    startPops();
    EXPECT_EQ(popsRequested(), 2);
}

}  // namespace
