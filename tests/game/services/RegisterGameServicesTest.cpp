// registerGameServices: what the game flow asks through GameServices reaches the services of this folder.
#include "game/services/RegisterGameServices.h"

#include "engine/haptics/haptics.h"
#include "game/core/GameServices.h"
#include "game/services/AdManager.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

// Installs the services in the constructor and uninstalls them in the destructor, because
// GameServices keeps its instance globally and it would otherwise carry over into other tests.
class RegisterGameServicesTest : public gametest::GameServicesTest {
  protected:
    RegisterGameServicesTest() { registerGameServices(); }
    ~RegisterGameServicesTest() override { GameServices::install(nullptr); }
    // Dereferences without a null check, so it may be used only while services are installed.
    GameServices& services() { return *GameServices::Instance(); }
};

TEST_F(RegisterGameServicesTest, InstallsTheServicesAndUninstallingLeavesNone) {
    EXPECT_NE(GameServices::Instance(), nullptr);
    GameServices::install(nullptr);
    EXPECT_EQ(GameServices::Instance(), nullptr);
    registerGameServices();
    EXPECT_NE(GameServices::Instance(), nullptr) << "registering again";
}

TEST_F(RegisterGameServicesTest, ASkipGoesToThePublisherSdkAndContinuesOnceItAnswers) {
    int runs = 0;
    // The request passes from GameServices to KestraneApiWrapper, which logs it, and on to
    // PublisherSdk, which holds the continuation until it answers.
    services().notifyLevelSkipped(7, [&runs] { ++runs; });
    EXPECT_TRUE(log.contains("KestraneApi -> [ANALYTICS] NotifyLevelSkipped(7)"));
    EXPECT_EQ(engine::ServiceLog::texts("PublisherSdk"),
              std::vector<std::string>{"PublisherSdk.notifyLevelSkipped(7, )"});
    EXPECT_EQ(runs, 0) << "the SDK answers later";
    step(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(RegisterGameServicesTest, TheAdRequirementIsTheAdManagersFlag) {
    // With no AdManager in the scene the answer is false, so navigation does not depend on one
    // being there.
    EXPECT_FALSE(services().requireAdWhenNavigatingToNextLevel()) << "no ad manager";
    auto* ads = engine::GameObject::create("AdManager")->addComponent<AdManager>();
    step();
    // Changing the flag from true to false on the same object shows that it is read at each
    // request, not remembered.
    for (bool required : {true, false}) {
        ads->requireAdWhenNavigatingToNextLevel = required;
        EXPECT_EQ(services().requireAdWhenNavigatingToNextLevel(), required);
    }
}

TEST_F(RegisterGameServicesTest, TheFailureVibrationFollowsThePlayersSetting) {
    runSeconds(1);  // past the start of the shared cool-down stamp
    // No time passes between the two rounds, so the request made with vibration off must not start
    // the cool-down, or the second round would stay silent.
    for (bool vibration : {false, true}) {
        SCOPED_TRACE(vibration);
        flags->vibration.setEnabled(vibration);
        engine::Haptics::clearCalls();
        services().vibrateFailure();
        EXPECT_EQ(hapticTexts(),
                  vibration ? std::vector<std::string>{"Preset(Failure)"} : std::vector<std::string>{});
    }
}

}  // namespace
