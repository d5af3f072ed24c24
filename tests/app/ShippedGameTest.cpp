// The shipped game as the app starts it: the content scene "Boot" loaded from content/, which loads
// "Game" with its services, run headless in fixed steps and played through injected taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/ad_screen/ad_screen.h"
#include "engine/canvas_render/canvas_renderer.h"
#include "engine/content/content_scenes.h"
#include "engine/content/resource_path.h"
#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/event_analytics.h"
#include "engine/services/mobile_analytics.h"
#include "engine/services/publisher_sdk.h"
#include "engine/services/service_log.h"
#include "engine/time/time.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/core/GameServices.h"
#include "game/core/Level.h"
#include "game/core/LevelDefinitionListStructureProvider.h"
#include "game/core/SpawnEffectModel.h"
#include "game/guidepoints/IKLevel.h"
#include "game/roadsort/levels/BoostersPanel.h"
#include "game/services/AdManager.h"
#include "game/services/AudioManager.h"
#include "game/services/RegisterGameServices.h"
#include "game/services/VibrationManager.h"
#include "game/services/camera/CameraEffects.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/services/camera/CameraTargetAssigners.h"
#include "game/services/camera/CameraUtils.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/UILoadingBar.h"
#include "game/ui/UITransition.h"
#include "game/util/TransformUtils.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

// Boots the whole game through GameRun and checks it from outside: a test advances it by fixed
// steps, waits on a condition with runUntil, taps, and then reads the game's singletons, the
// captured log or the recorded service calls. Stored settings and the main road's replacement live
// outside a run, so tests that need them set them before building the GameRun that should see
// them. Pointers to levels and managers belong to the run at hand and must not be kept beyond it.
constexpr float kStep = 1.f / 60.f;

// Used at both ends of a run, so that state held outside the engine does not pass into the next
// run, even when one test makes two.
void resetServices() {
    testsupport::resetServiceStandIns();
    VibrationManager::reset();
}

// One run of the game: a fresh engine booted from the shipped content.
class GameRun {
  public:
    // `sdk` configures the publisher's SDK before the boot starts it.
    explicit GameRun(std::optional<engine::PublisherSdkConfig> sdk = std::nullopt) {
        resetServices();
        // Comes after the reset, which could otherwise drop this setup, and before the boot scene
        // loads.
        if (sdk) engine::PublisherSdk::configure(*sdk);
        engine::Screen::setSize(540, 960);
        engine::CanvasRenderer::install();  // as the app's main does
        registerGameServices();             // as the app does before its boot scene loads
        // The content scenes must be known to the scene manager before "Boot" can be loaded by
        // name.
        engine::installContentScenes(engine_.scenes());
        // A constructor cannot return the result, so it is kept for booted().
        ok_ = engine_.scenes().loadScene("Boot");
    }
    // The body runs before the members go, so the services are reset and uninstalled while the
    // engine still exists.
    ~GameRun() {
        resetServices();
        GameServices::install(nullptr);
    }

    bool booted() const { return ok_; }
    // At 60 steps a second, 120 frames are two seconds of game time.
    void frames(int n) { engine_.runFrames(n, kStep); }
    // Runs until `done` holds, at most `limit` frames; whether it came to hold.
    template <class F>
    bool runUntil(F done, int limit = 1200) {
        // The condition is tested before a frame is run, so one that already holds costs no frame
        // and the state is seen in the very frame it changes. The test after the loop catches a
        // change made by the last allowed frame. The default limit of 1200 frames is 20 seconds of
        // game time.
        for (int n = 0; n < limit; ++n) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    // Gives null while there is no game manager or no level yet, so it can be polled from the
    // first frame on.
    static Level* level() {
        GameManager* game = GameManager::Instance();
        return game ? game->level.get() : nullptr;
    }
    // A loaded level is not enough: while a transition object still exists the level counts as not
    // ready, so tests do not tap in the middle of one.
    static bool levelReady() {
        Level* l = level();
        return l && l->didFinishLoading && engine::findObjectsOfType<UITransition>().empty();
    }
    void tap(engine::Vector2 at) {
        engine::InputInjector::tap(0, at);
        // The tap is only injected above; these frames let the game receive and handle it, so a
        // test may check the outcome right after the call.
        frames(3);
    }
    void tapMiddle() { tap({engine::Screen::width() / 2.f, engine::Screen::height() / 2.f}); }

    // Declared before the engine, so it is built first and also captures the boot, and it is
    // destroyed after the engine.
    engine::LogCapture log;

  private:
    engine::Engine engine_;
    bool ok_ = false;
};

// Calls of `service` named `call` whose arguments, trailing empty ones left out, are `args`.
int count(const std::string& service, const std::string& call, std::vector<std::string> args) {
    // Given arguments {"Complete", "1", "", ""} are cut to {"Complete", "1"} and match that list.
    // An empty argument in the middle stays, and an expected list that itself ends in an empty
    // string can never match.
    int n = 0;
    for (const engine::ServiceCall& c : engine::ServiceLog::callsOf(service)) {
        std::vector<std::string> given = c.args;
        while (!given.empty() && given.back().empty())
            given.pop_back();
        if (c.call == call && given == args) ++n;
    }
    return n;
}

class ShippedGameTest : public ::testing::Test {
  protected:
    // The replacement is static and outlives a run, so it is set again after every test, including
    // one that a failed ASSERT ended early.
    void TearDown() override { LevelDefinitionListStructureProvider::setMainRoadReplacement(""); }
    // The game flow's tests play the tap levels of the test road (level 1 completes on a tap) in place of
    // the main road, whose levels each need their own family's play.
    static void playTapLevels() {
        // Call this before building the GameRun, so that the first level already comes from the
        // test road.
        LevelDefinitionListStructureProvider::setMainRoadReplacement("levels/test_road");
    }
    // Belongs to the test and not to a run, so two runs within one test share the same stored
    // data.
    gametest::TempSettings settings;
};

TEST_F(ShippedGameTest, TheGameSceneHasItsServicesAndTheFlagsFromContent) {
    GameRun run;
    ASSERT_TRUE(run.booted());
    ASSERT_TRUE(run.runUntil(GameRun::levelReady)) << "the first level never showed";

    FeatureFlags* flags = FeatureFlags::Instance();
    ASSERT_NE(flags, nullptr);
    EXPECT_NE(AudioManager::Instance(), nullptr);
    ASSERT_NE(AdManager::Instance(), nullptr);
    EXPECT_NE(AdManager::Instance()->managedAds.get(), nullptr);
    EXPECT_FALSE(engine::findObjectsOfType<VibrationManager>().empty());
    EXPECT_TRUE(run.log.contains("Handling new install"));

    // Every flag as content/config/feature_flags.json says.
    std::ifstream file(engine::ContentRoot::get() / "config/feature_flags.json");
    const nlohmann::json defaults = nlohmann::json::parse(file);
    int checked = 0;
    for (const nlohmann::json& entry : defaults["fields"]["flags"]) {
        const std::string name = entry["name"];
        // The cast gives null for an unknown name as well as for a field that is not a
        // FeatureFlag, and either one ends the test.
        auto* flag = dynamic_cast<FeatureFlag*>(flags->getFeatureFlag(name));
        ASSERT_NE(flag, nullptr) << name;
        EXPECT_EQ(flag->enabled(), entry["enabled"].get<bool>()) << name;
        ++checked;
    }
    // The loop finds names in the file that the code lacks; comparing the counts finds flags in
    // the code that the file leaves out.
    EXPECT_EQ(checked, int(FeatureFlags::fieldTable().size())) << "the file names every flag";
}

TEST_F(ShippedGameTest, ASecondRunOnTheSameDataIsNoNewInstallAndKeepsAStoredFlag) {
    {
        // The inner scope ends the first run completely before the second engine is built, as both
        // use the same singletons.
        GameRun first;
        // The level is not needed here, so the wait ends as soon as the flags exist.
        ASSERT_TRUE(first.runUntil([] { return FeatureFlags::Instance() != nullptr; }));
        EXPECT_TRUE(first.log.contains("Handling new install"));
        // The player turns the music off; the choice is stored.
        FeatureFlags::Instance()->music.setEnabled(false);
        // Setting the flag changes the running game; this call stores it for the next run.
        FeatureFlags::Instance()->saveFlags();
    }
    // Done between the two runs, when no game is using the settings.
    settings.reopen();
    GameRun second;
    ASSERT_TRUE(second.runUntil(GameRun::levelReady));
    EXPECT_FALSE(second.log.contains("Handling new install"));
    EXPECT_FALSE(FeatureFlags::Instance()->music.enabled()) << "a stored value wins over the defaults";
    EXPECT_EQ(AudioManager::Instance()->getCurrentMusicType(), MusicType::None) << "no music while it is off";
}

TEST_F(ShippedGameTest, MusicPlaysFromTheStart) {
    GameRun run;
    ASSERT_TRUE(run.runUntil(GameRun::levelReady));
    // Two seconds of game time for the music to get going.
    run.frames(120);
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->getCurrentMusicType(), MusicType::Puzzle1);
    engine::AudioSource* music = audio->musicAudioSource.get();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip.get(), nullptr);
    EXPECT_EQ(music->clip->resourcePath(), "Music/Puzzle1");
    EXPECT_GT(music->clip->length, 1.f) << "the clip's notes give its length";
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), AudioManager::kMusicVolume);
}

TEST_F(ShippedGameTest, TheHudShowsThePartsItsFlagsTurnOn) {
    GameRun run;
    ASSERT_TRUE(run.runUntil(GameRun::levelReady));
    run.frames(10);
    Level* level = GameRun::level();
    auto* hud = dynamic_cast<LevelUI*>(level->levelUi.get());
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->gameObject().activeInHierarchy());
    const FeatureFlags* flags = FeatureFlags::Instance();
    for (const auto& object : hud->debugNavObjects) {
        // The list may hold empty entries, which are skipped.
        if (!object) continue;
        // activeSelf reads the object's own switch, whatever its parents do. Comparing it with the
        // flag covers both settings, so the test stays valid when the content turns the flag on or
        // off.
        EXPECT_EQ(object->activeSelf(), flags->debugNav.enabled()) << object->name();
    }
    // A HUD without a boosters panel is accepted.
    if (auto* boosters = hud->boostersPanel.get()) {
        EXPECT_EQ(boosters->gameObject().activeSelf(), flags->boosters.enabled());
    }
    // Parts that no flag gates are shown.
    engine::Transform* restart = hud->transform().find("RestartButton");
    ASSERT_NE(restart, nullptr);
    EXPECT_TRUE(restart->gameObject().activeInHierarchy());
}

TEST_F(ShippedGameTest, ALevelCompletionSendsItsEventsOncePerForwarder) {
    playTapLevels();
    GameRun run;
    ASSERT_TRUE(run.runUntil(GameRun::levelReady));
    run.frames(30);
    // Drops the calls made while booting and starting the level, so the counts below cover the
    // completion alone.
    engine::ServiceLog::clear();
    run.tapMiddle();
    ASSERT_TRUE(
        run.runUntil([] { return dynamic_cast<LevelCompleteUI*>(GameManager::Instance()->ui.get()); }));
    // Two more seconds, so that a repeated event sent late would raise a count above 1.
    run.frames(120);
    EXPECT_EQ(count("PublisherSdk", "notifyLevelCompleted", {"1"}), 1);
    // The services receive the same level number under their own wording, "Complete" here and
    // "Completed" below.
    EXPECT_EQ(count("EventAnalytics", "addProgressionEvent", {"Complete", "1"}), 1);
    EXPECT_EQ(count("MobileAnalytics", "trackProgressionEvent", {"Completed", "Levels", "1"}), 1);
    EXPECT_EQ(count("PublisherSdk", "notifyLevelStarted", {"2"}), 0) << "still on the complete screen";
    EXPECT_FALSE(run.log.containsLevel(engine::LogLevel::Error, "")) << "the shipped content runs cleanly";
}

// The main road's level 17 is a chain (the story's middle): a chapter message, then the completion step,
// which finishes the level, throws the confetti of the camera's spawner and brings the complete screen only
// after it.
TEST_F(ShippedGameTest, AChainLevelCelebratesBeforeItsCompleteScreen) {
    // Written before the run is built, so the game starts on level 17. The main road is left in
    // place, since the chain level belongs to it.
    settings.store().setInt("PersistedValue:LevelIndex", 17);
    GameRun run;
    ASSERT_TRUE(run.runUntil(GameRun::levelReady));
    Level* level = GameRun::level();
    ASSERT_NE(dynamic_cast<IKLevel*>(level), nullptr);
    ASSERT_NE(engine::Camera::main(), nullptr);
    auto* confetti = TransformUtils::find<SpawnEffectModel>(&engine::Camera::main()->transform());
    ASSERT_NE(confetti, nullptr);
    // This zero is the baseline for the count of two bursts below.
    EXPECT_EQ(confetti->transform().childCount(), 0) << "the spawner waits to be called";
    engine::ServiceLog::clear();

    // Five taps of three frames take 15 frames, a quarter of a second, so the chain must last
    // longer than that by itself.
    for (int i = 0; i < 5; ++i)
        run.tapMiddle();
    EXPECT_FALSE(level->isFinished()) << "taps do not end a chain level";
    // The wait stops in the frame in which the level finishes. The exact burst count and the check
    // that no complete screen is up yet both depend on running no further frame here.
    ASSERT_TRUE(run.runUntil([level] { return level->isFinished(); }));
    // Two bursts in the finishing frame: the level's own confetti, then the completion step's.
    EXPECT_EQ(confetti->transform().childCount(), 2);
    auto completeShown = [] { return dynamic_cast<LevelCompleteUI*>(GameManager::Instance()->ui.get()); };
    EXPECT_FALSE(completeShown()) << "the celebration comes first";
    // The celebration may take at most 120 frames, two seconds, before the screen has to appear.
    ASSERT_TRUE(run.runUntil(completeShown, 120));
    run.frames(120);
    EXPECT_EQ(count("PublisherSdk", "notifyLevelCompleted", {"17"}), 1);
    EXPECT_EQ(count("PublisherSdk", "notifyLevelSkipped", {"17"}), 0);
    EXPECT_FALSE(run.log.containsLevel(engine::LogLevel::Error, "")) << "the shipped content runs cleanly";
}

TEST_F(ShippedGameTest, AFullScreenAdKeepsTheLevelFromTouchesUntilThePlayerClosesIt) {
    engine::PublisherSdkConfig sdk;
    sdk.interstitial.autoShow = true;
    // Leaves the closing to the tap on the mark, which is what the second half of the test checks.
    sdk.interstitial.closedByPlayer = true;
    sdk.interstitial.firstShowAt = 4;
    sdk.interstitial.loadTime = 1;
    sdk.interstitial.duration = 2;
    // Far longer than the test runs, so no second ad comes up after the first is closed.
    sdk.interstitial.interval = 600;
    playTapLevels();
    GameRun run(sdk);
    engine::AdScreen::install();
    ASSERT_TRUE(run.runUntil(GameRun::levelReady));
    AdManager* ads = AdManager::Instance();
    // Holds only while the level is ready before the first ad shows, so firstShowAt must leave
    // enough time for the boot.
    EXPECT_FALSE(ads->isLocked());
    ASSERT_TRUE(run.runUntil([] { return engine::PublisherSdk::displayedFullScreenAd().has_value(); }));
    // The news passes from the SDK through the managed ads to the ad manager, and these frames
    // give it time to arrive.
    run.frames(2);
    EXPECT_TRUE(ads->isLocked()) << "the ad manager heard of the ad through the managed ads";
    run.tapMiddle();
    EXPECT_FALSE(GameRun::level()->isFinished()) << "the ad took the tap";

    // 150 frames are 2.5 seconds, past the configured duration of 2, before the close mark is
    // tapped.
    run.frames(150);
    // The mark's place is computed from the current screen size, so the tap follows the layout.
    const engine::Rect mark = engine::AdScreen::closeMark(engine::Screen::width(), engine::Screen::height());
    run.tap(mark.center());
    EXPECT_FALSE(engine::PublisherSdk::displayedFullScreenAd().has_value()) << "closed on its mark";
    EXPECT_FALSE(GameRun::level()->isFinished());
    // The same tap at the same point as before; only the ad's absence makes the difference.
    run.tapMiddle();
    EXPECT_TRUE(GameRun::level()->isFinished()) << "the level hears taps again";
    engine::AdScreen::uninstall();
}

// The test road's tap levels: completing the first sways the camera, failing the second shakes it.
TEST_F(ShippedGameTest, TheTapLevelsSwayTheCameraOnCompletionAndShakeItOnFailure) {
    playTapLevels();
    {
        GameRun run;
        ASSERT_TRUE(run.runUntil(GameRun::levelReady));
        auto* party = TransformUtils::find<CameraPartyEffect>(&GameRun::level()->transform(), 5, true);
        ASSERT_NE(party, nullptr);
        EXPECT_TRUE(party->tweens.empty()) << "no sway before the level completes";
        run.tapMiddle();
        run.frames(2);
        // The tweens exist only once the completion has started the sway, so the list goes from
        // empty to seven.
        EXPECT_EQ(party->tweens.size(), 7u);
        CameraMultiTarget* rig = CameraUtils::mainCameraRig();
        ASSERT_NE(rig, nullptr);
        // Read when the sway is already under way, so a different value 20 frames later shows that
        // the rig keeps moving.
        const float yaw = rig->yaw;
        run.frames(20);
        EXPECT_NE(rig->yaw, yaw);
        EXPECT_FALSE(run.log.containsLevel(engine::LogLevel::Error, ""));
    }
    // Set once the first run is gone, so that nothing it stores can replace the value.
    settings.store().setInt("PersistedValue:LevelIndex", 2);
    GameRun run;
    ASSERT_TRUE(run.runUntil(GameRun::levelReady));
    auto* shake = TransformUtils::find<ShakeCamera>(&GameRun::level()->transform(), 5, true);
    ASSERT_NE(shake, nullptr);
    // The component waits disabled; the failure enables it, and it disables itself when the shake
    // is over.
    EXPECT_FALSE(shake->enabled());
    run.tapMiddle();
    // A failed level counts as finished too, so this does not tell success from failure; the shake
    // below does.
    EXPECT_TRUE(GameRun::level()->isFinished());
    EXPECT_TRUE(shake->enabled());
    EXPECT_GT(shake->_lastPosition.sqrMagnitude(), 0) << "the failure shakes the camera";
    // The limit of 60 frames gives the shake one second to end.
    ASSERT_TRUE(run.runUntil([shake] { return !shake->enabled(); }, 60)) << "the shake ends by itself";
    EXPECT_FALSE(run.log.containsLevel(engine::LogLevel::Error, ""));
}

// The story's middle (level 17) sways the camera once its completion step shows.
TEST_F(ShippedGameTest, AChainLevelSwaysTheCameraWhenItCompletes) {
    settings.store().setInt("PersistedValue:LevelIndex", 17);
    GameRun run;
    ASSERT_TRUE(run.runUntil(GameRun::levelReady));
    Level* level = GameRun::level();
    auto* party = TransformUtils::find<CameraPartyEffect>(&level->transform(), 5, true);
    ASSERT_NE(party, nullptr);
    EXPECT_TRUE(party->tweens.empty());
    // No tap is sent: the chain plays to its end by itself within the default limit.
    ASSERT_TRUE(run.runUntil([level] { return level->isFinished(); }));
    // The step that starts the sway may need a frame after the level reports itself finished.
    run.frames(2);
    EXPECT_EQ(party->tweens.size(), 7u);
}

// The posing level of the road (level 5) frames its character's hands, feet and head once it is solved.
TEST_F(ShippedGameTest, ASolvedPosingLevelFramesTheLimbsOfItsCharacter) {
    // The pose itself is not solved here; the test activates the step that follows it by hand.
    settings.store().setInt("PersistedValue:LevelIndex", 5);
    GameRun run;
    ASSERT_TRUE(run.runUntil(GameRun::levelReady));
    Level* level = GameRun::level();
    auto* limbs =
        TransformUtils::find<AssignAllActiveAnimatorLimbsToCameraMultiTarget>(&level->transform(), 5, true);
    ASSERT_NE(limbs, nullptr);
    CameraMultiTarget* rig = CameraUtils::mainCameraRig();
    ASSERT_NE(rig, nullptr);
    // The step that follows the solved pose.
    limbs->transform().parent()->gameObject().setActive(true);
    // No frame runs between activating the step and reading the targets, so they must be assigned
    // during the activation itself.
    std::vector<std::string> framed;
    for (const auto& target : rig->getTargets())
        framed.push_back(target ? target->name() : "(none)");
    // Compares the whole list, so a missing, extra or reordered limb fails.
    EXPECT_EQ(framed, (std::vector<std::string>{"LeftFoot", "RightFoot", "LeftHand", "RightHand", "Head"}));
}

TEST_F(ShippedGameTest, TheBootShowsItsLoadingScreenUntilTheGameLoads) {
    GameRun run;
    ASSERT_TRUE(run.booted());
    run.frames(1);
    // A handle turns empty when its object is destroyed. A raw pointer would dangle after the
    // scene change, and the last check on the bar could not be made.
    engine::Handle<UILoadingBar> bar = engine::findObjectOfType<UILoadingBar>();
    ASSERT_TRUE(bar) << "no loading screen at boot";
    // The handle is tested first because the bar could vanish while waiting, and the start has to
    // come within five frames.
    ASSERT_TRUE(run.runUntil([&bar] { return bar && bar->hasStarted(); }, 5));
    ASSERT_TRUE(bar->progressBar) << "the bar \"LevelProgressBar\" was not found";
    EXPECT_GT(bar->progressBarWidth, 0);
    EXPECT_TRUE(bar->logo);
    EXPECT_TRUE(bar->loadingBarContainer);
    const float started = bar->progress;
    run.frames(3);
    // Checked again because frames have run since, and the next line reads through the handle.
    ASSERT_TRUE(bar);
    EXPECT_GT(bar->progress, started);  // the bar moves by itself
    ASSERT_TRUE(run.runUntil(GameRun::levelReady)) << "the first level never showed";
    EXPECT_FALSE(bar);  // gone with the boot scene
    EXPECT_FALSE(run.log.containsLevel(engine::LogLevel::Error, ""));
}

}  // namespace
