// puzzle_parade [--frames N] [--seconds S] [--data DIR] [--content DIR] [--scene NAME | --no-boot]
//               [--levels N] [--bot NAME] [--level-list PATH] [--game FAMILY] [--raster-threads N]
//               [display options] [--flag NAME=on|off]... [--help]
// Frames are drawn on the machine's hardware threads (at most 8) unless --raster-threads pins the count.
// The game boots from its content scene "Boot" (or NAME), which starts the services and loads "Game"
// (with --game, that family's scene instead: road "RoadSort", balance "BalanceScale", hexa "Hexa");
// --no-boot runs the bare engine. --content DIR reads the content from DIR instead of the folder found
// by itself (engine/content/resource_path.h). --levels N plays the main road headless instead: a bot plays
// N levels through touches (each with its family's strategy), printing each level's start with its family
// and its end, and the run ends once the last one is completed; --capture writes its frames too. --bot NAME
// plays a scenario on the second level before the bot plays it: "settings" switches each option of the
// settings dialog off and on, "debug-entry" opens the debug consoles through the dialog's hidden entry;
// "offline" takes the device off the network during a level and back (the internet-required screen).
// --flag NAME=on|off sets the feature flag NAME (its field name, such as noRvs) for this run, as a stored
// value would, without storing it; it may be given more than once.
// --level-list PATH plays the level list template at that resource path instead of the main road
// (levels/main_road). With --game hexa the hexagon bot plays N boards
// of the stored level instead, printing each drop, clear and outcome; with --game balance the balance bot
// solves N sort levels one after the other from the home menu, then N count levels, each by taps that follow
// the family's autosolver, printing each level's moves and the stored level it reached. Headless, runs the
// engine with a fixed step of 1/60 s: N frames (60 by default), or S seconds of game time, then prints one
// summary line. DIR overrides the folder where stored settings live; a run without --data names the folder
// it used. In a window (when a display exists and --headless is not given) frames run in real time until the
// window closes, or until N frames have run when --frames is given; headless, --capture DIR writes the
// frames as PNG files. Without a display the run is headless, and a line says so and how to see the game.
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/balance_bot.h"
#include "app/hexa_bot.h"
#include "app/level_bot.h"
#include "app/settings_tour.h"
#include "engine/app/background_settings.h"
#include "engine/canvas_render/canvas_renderer.h"
#include "engine/content/content_scenes.h"
#include "engine/content/resource_path.h"
#include "engine/haptics/haptics.h"
#include "engine/log/log.h"
#include "engine/random/guid.h"
#include "engine/register_all_types.h"
#include "engine/render/render_system.h"
#include "engine/scene/engine.h"
#include "engine/services/service_log.h"
#include "engine/settings/data_folder.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "engine/window/display_output.h"
#include "game/RegisterAllTypes.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameLoader.h"
#include "game/core/GameManager.h"
#include "game/core/LevelDefinitionListStructureProvider.h"
#include "game/hexa/HexaGameManager.h"
#include "game/services/CurrencyManager.h"
#include "game/services/RegisterGameServices.h"
#include "game/ui/SaveFailureToast.h"

namespace {

constexpr float kStep = 1.f / 60.f;

// The families --game names, with their scenes.
struct Family {
    std::string_view name;
    const char* scene;
};
constexpr Family kFamilies[] = {{"road", "RoadSort"}, {"balance", "BalanceScale"}, {"hexa", "Hexa"}};

void usage() {
    std::fprintf(
        stderr,
        "usage: puzzle_parade [--frames N] [--seconds S] [--data DIR] [--content DIR] "
        "[--scene NAME | --no-boot] [--levels N] [--bot settings|debug-entry|offline] "
        "[--level-list PATH] [--game road|balance|hexa] [--raster-threads N] [--flag NAME=on|off]... "
        "[--help]\n%s",
        engine::DisplayOptions::usage());
}

// The options above that take a value.
constexpr std::string_view kValueOptions[] = {"--frames",         "--scene",      "--seconds", "--data",
                                              "--content",        "--level-list", "--levels",  "--game",
                                              "--raster-threads", "--flag",       "--bot"};

bool takesValue(std::string_view arg) {
    for (std::string_view option : kValueOptions)
        if (arg == option) return true;
    return false;
}

template <class T>
bool parse(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

// The most threads --raster-threads may ask for.
constexpr int kMaxRasterThreads = 64;

// The longest run --seconds asks for: a day of game time.
constexpr float kMaxSeconds = 86400;

// Whether a file can be made in `folder` (made first when missing); `error` says why not.
bool canWriteInto(const std::string& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    std::string probe = (std::filesystem::path(folder) / ".write-probe-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        error = std::generic_category().message(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// With PP_HEAP_PROBE=N in the environment, a bot's run measures the live heap (glibc's count of the
// blocks in use in every arena, mapped ones included) on the frame each of its levels from the N-th to the
// last ended, and prints the growth per level: between the N-th and the last, and the slope fitted
// through every level between (less swayed by what the level in play holds). app/tools/heap_per_level.sh
// plays each family for 4N levels that way.
class HeapProbe {
  public:
    explicit HeapProbe(const char* what, int last) : what_(what), last_(last) {
        if (const char* v = std::getenv("PP_HEAP_PROBE")) {
            const std::string_view text(v);
            std::from_chars(text.data(), text.data() + text.size(), first_);
        }
        if (first_ < 1 || first_ >= last_) first_ = 0;
    }
    // Called after each frame with the levels ended so far.
    void note(int ended) {
        if (first_ == 0 || ended == seen_) return;
        seen_ = ended;
        if (ended < first_ || ended > last_) return;
        const double live = double(liveHeap());
        if (ended == first_) atFirst_ = live;
        const double x = double(ended);
        ++count_;
        sumX_ += x;
        sumY_ += live;
        sumXX_ += x * x;
        sumXY_ += x * live;
        if (ended != last_) return;
        const double perLevel = (live - atFirst_) / double(last_ - first_);
        const double slope = (count_ * sumXY_ - sumX_ * sumY_) / (count_ * sumXX_ - sumX_ * sumX_);
        std::printf(
            "puzzle_parade: heap probe %s: %.0f bytes live after %d levels, %.0f after %d: %.0f bytes per "
            "level (fitted over every level between: %.0f)\n",
            what_, atFirst_, first_, live, last_, perLevel, slope);
        // With PP_HEAP_PROBE_EXIT=1 the run ends right here without taking down the engine, so that a heap
        // profiler's list of what was never freed is what the run held at its last level.
        if (const char* quit = std::getenv("PP_HEAP_PROBE_EXIT"); quit && std::string_view(quit) == "1") {
            std::fflush(stdout);
            std::exit(0);
        }
    }

  private:
    static size_t liveHeap() {
        const struct mallinfo2 m = mallinfo2();
        return m.uordblks + m.hblkhd;
    }
    const char* what_;
    int last_ = 0;
    int first_ = 0;
    int seen_ = 0;
    double atFirst_ = 0;
    double count_ = 0, sumX_ = 0, sumY_ = 0, sumXX_ = 0, sumXY_ = 0;
};

// Headless frames with the bot playing until it has ended `levels` levels; false when it got stuck.
bool playLevels(engine::Engine& engine, int levels, const std::string& scenario, bool offline) {
    // Generous: a level with its screens and transitions takes a few seconds, a city of several boards
    // longer.
    const int64_t frameLimit = int64_t(levels) * 3000 + 600;
    LevelBot bot(levels, stdout);
    bot.setOfflineCheck(offline);
    HeapProbe probe("levels", levels);
    std::unique_ptr<SettingsTour> tour;
    if (!scenario.empty()) tour = std::make_unique<SettingsTour>(scenario, stdout);
    while (!bot.done() && engine::Time::frameCount() < frameLimit) {
        engine.runFrames(1, kStep);
        // The scenario runs on the level after the first once it plays; the bot waits for it.
        if (tour && bot.levelsEnded() >= 1 && bot.levelStarted()) {
            if (tour->step()) continue;
            if (tour->failed()) return false;
            tour.reset();
        }
        bot.step();
        probe.note(bot.levelsEnded());
    }
    if (bot.done() && !bot.stuck()) return true;
    std::fprintf(stderr, "puzzle_parade: the bot ended %d of %d levels in %lld frames\n", bot.levelsEnded(),
                 levels, static_cast<long long>(engine::Time::frameCount()));
    return false;
}

// Headless frames with the hexagon bot playing `boards` boards; false when it got stuck.
bool playHexaBoards(engine::Engine& engine, int boards) {
    HexaBot bot(boards, stdout);
    HeapProbe probe("hexa boards", boards);
    const int64_t frameLimit = int64_t(boards) * HexaBot::kBoardFrameLimit + 600;
    while (!bot.done() && engine::Time::frameCount() < frameLimit) {
        engine.runFrames(1, kStep);
        bot.step();
        probe.note(bot.boardsEnded());
    }
    if (bot.done() && !bot.stuck()) {
        std::printf("puzzle_parade: hexa bot won %d of %d boards, stored level %d\n", bot.boardsWon(), boards,
                    engine::Settings::instance().getInt(Hexa::GameManager::kCurrentLevelKey));
        return true;
    }
    std::fprintf(stderr, "puzzle_parade: the hexa bot ended %d of %d boards in %lld frames\n",
                 bot.boardsEnded(), boards, static_cast<long long>(engine::Time::frameCount()));
    return false;
}

// Headless frames with the balance bot playing `rounds` sort levels and then `rounds` count levels from the
// home menu; false when it got stuck.
bool playBalanceRounds(engine::Engine& engine, int rounds) {
    BalanceBot bot(rounds, stdout);
    HeapProbe sortProbe("balance sort levels", rounds);
    HeapProbe countProbe("balance count levels", rounds);
    // The sort levels, then as many count levels.
    const int64_t frameLimit = int64_t(2 * rounds + 3) * BalanceBot::kRoundFrameLimit;
    while (!bot.done() && engine::Time::frameCount() < frameLimit) {
        engine.runFrames(1, kStep);
        bot.step();
        sortProbe.note(bot.roundsEnded());
        countProbe.note(bot.countLevelsSolved());
    }
    if (bot.done() && !bot.stuck()) {
        std::printf("puzzle_parade: balance bot solved %d of %d sort levels and %d of %d count levels\n",
                    bot.roundsEnded(), rounds, bot.countLevelsSolved(), rounds);
        return true;
    }
    std::fprintf(
        stderr,
        "puzzle_parade: the balance bot solved %d of %d sort levels and %d of %d count levels in %lld "
        "frames\n",
        bot.roundsEnded(), rounds, bot.countLevelsSolved(), rounds,
        static_cast<long long>(engine::Time::frameCount()));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 60;
    float seconds = -1;
    engine::DisplayOptions display;
    bool framesGiven = false;
    bool dataGiven = false;
    std::string bootScene = "Boot";
    int levels = 0;
    std::string family;
    std::string botScenario;
    std::string levelList;
    std::vector<std::pair<std::string, bool>> runFlags;
    int rasterThreads = 0;  // the machine's default
    bool offlineBot = false;
    for (int k = 1; k < argc; ++k) {
        std::string error;
        if (display.parseArgument(argc, argv, k, error)) {
            if (!error.empty()) {
                std::fprintf(stderr, "puzzle_parade: %s\n", error.c_str());
                return 2;
            }
            continue;
        }
        const std::string_view arg = argv[k];
        const bool hasValue = k + 1 < argc;
        if (arg == "--frames" && hasValue) {
            framesGiven = true;
            if (!parse(argv[++k], frames) || frames < 0) {
                std::fprintf(stderr, "puzzle_parade: --frames takes a non-negative whole number\n");
                return 2;
            }
        } else if (arg == "--seconds" && hasValue) {
            // inf, nan and huge values would run without end.
            if (!parse(argv[++k], seconds) || !(seconds >= 0 && seconds <= kMaxSeconds)) {
                std::fprintf(stderr, "puzzle_parade: --seconds takes a number from 0 to %g\n",
                             static_cast<double>(kMaxSeconds));
                return 2;
            }
        } else if (arg == "--data" && hasValue) {
            if (argv[++k][0] == '\0') {
                std::fprintf(stderr, "puzzle_parade: --data takes a folder\n");
                return 2;
            }
            engine::setDataFolder(argv[k]);
            dataGiven = true;
        } else if (arg == "--content" && hasValue) {
            const std::filesystem::path folder = argv[++k];
            std::error_code ec;
            if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
                std::fprintf(stderr, "puzzle_parade: --content takes a folder that exists\n");
                return 2;
            }
            engine::ContentRoot::set(folder);
        } else if (arg == "--scene" && hasValue) {
            bootScene = argv[++k];
            if (bootScene.empty()) {
                std::fprintf(stderr, "puzzle_parade: --scene takes a scene name\n");
                return 2;
            }
        } else if (arg == "--no-boot") {
            bootScene.clear();
        } else if (arg == "--levels" && hasValue) {
            if (!parse(argv[++k], levels) || levels < 1) {
                std::fprintf(stderr, "puzzle_parade: --levels takes a whole number of at least 1\n");
                return 2;
            }
        } else if (arg == "--level-list" && hasValue) {
            levelList = argv[++k];
            std::string why;
            if (!engine::isValidResourcePath(levelList, &why)) {
                std::fprintf(stderr, "puzzle_parade: --level-list takes a resource path (%s)\n", why.c_str());
                return 2;
            }
        } else if (arg == "--bot" && hasValue) {
            const std::string scenario = argv[++k];
            if (scenario == "offline") {
                offlineBot = true;
            } else if (SettingsTour::knows(scenario)) {
                botScenario = scenario;
            } else {
                std::fprintf(stderr, "puzzle_parade: --bot takes settings, debug-entry or offline\n");
                return 2;
            }
        } else if (arg == "--game" && hasValue) {
            family = argv[++k];
            const Family* found = nullptr;
            for (const Family& f : kFamilies)
                if (f.name == family) found = &f;
            if (!found) {
                std::fprintf(stderr, "puzzle_parade: --game takes road, balance or hexa\n");
                return 2;
            }
            Common::GameLoader::setFamilyScene(found->scene);
        } else if (arg == "--flag" && hasValue) {
            const std::string_view value = argv[++k];
            const std::size_t equals = value.find('=');
            const std::string_view state = equals == std::string_view::npos ? "" : value.substr(equals + 1);
            if (equals == 0 || (state != "on" && state != "off")) {
                std::fprintf(stderr, "puzzle_parade: --flag takes NAME=on or NAME=off\n");
                return 2;
            }
            runFlags.emplace_back(std::string(value.substr(0, equals)), state == "on");
        } else if (arg == "--raster-threads" && hasValue) {
            if (!parse(argv[++k], rasterThreads) || rasterThreads < 1 || rasterThreads > kMaxRasterThreads) {
                std::fprintf(stderr, "puzzle_parade: --raster-threads takes a whole number from 1 to %d\n",
                             kMaxRasterThreads);
                return 2;
            }
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else {
            if (takesValue(arg))
                std::fprintf(stderr, "puzzle_parade: %s needs a value\n", argv[k]);
            else
                std::fprintf(stderr, "puzzle_parade: unknown option \"%s\"\n", argv[k]);
            usage();
            return 2;
        }
    }

    // Checked once every option is read: --content may come after --game.
    const std::string& familyScene = Common::GameLoader::familyScene();
    if (!familyScene.empty() && !engine::contentSceneExists(familyScene)) {
        std::fprintf(stderr, "puzzle_parade: no content scene \"%s\" for --game %s\n", familyScene.c_str(),
                     family.c_str());
        return 2;
    }
    // Checked once every option is read: --content may come after --level-list.
    if (!levelList.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(engine::ContentRoot::fileFor(levelList), ec)) {
            std::fprintf(stderr, "puzzle_parade: --level-list: no level list \"%s\" in the content\n",
                         levelList.c_str());
            return 2;
        }
        LevelDefinitionListStructureProvider::setMainRoadReplacement(levelList);
    }
    const bool hexaBot = levels > 0 && family == "hexa";
    const bool balanceBot = levels > 0 && family == "balance";
    // The road family's levels are played by the level bot's road strategy, like road boards on the main
    // road.
    const bool roadBot = levels > 0 && family == "road";
    if ((!botScenario.empty() || offlineBot) && (levels <= 0 || hexaBot || balanceBot)) {
        std::fprintf(stderr, "puzzle_parade: --bot plays its scenario in a --levels run of the level bot\n");
        return 2;
    }
    if (levels > 0 && !family.empty() && !hexaBot && !balanceBot && !roadBot) {
        // Each family's own bot plays its levels; the main road's bot cannot.
        std::fprintf(stderr, "puzzle_parade: --levels has no bot for --game %s yet\n", family.c_str());
        return 2;
    }

    if (!display.captureFolder.empty()) {
        std::string error;
        if (!canWriteInto(display.captureFolder, error)) {
            std::fprintf(stderr, "puzzle_parade: --capture: cannot write into \"%s\": %s\n",
                         display.captureFolder.c_str(), error.c_str());
            return 2;
        }
    }

    // Saves leave the frame; the last ones are flushed at the end of the run.
    engine::writeSettingsInBackground();

    // The bots' boards (hexagon boards, generated road layouts) come from unseeded sources; pinned, two runs
    // play the same boards.
    if (levels > 0) engine::Guid::seedSource(HexaBot::kDefaultSeed);
    engine::registerAllTypes();
    game::registerAllTypes();
    for (const auto& [name, enabled] : runFlags)
        if (!FeatureFlags::setRunOverride(name, enabled)) {
            std::fprintf(stderr, "puzzle_parade: --flag: no feature flag \"%s\"\n", name.c_str());
            return 2;
        }
    engine::Engine engine;
    // The game never reads the service or haptics calls back (the analytics file has the service calls),
    // so none are kept in memory: a long run would otherwise hold the latest thousands.
    engine::ServiceLog::setKeptCalls(0);
    engine::Haptics::setKeptCalls(0);
    // The canvas drawer joins this engine's overlay passes, so it is installed once the engine exists.
    engine::CanvasRenderer::install();
    // The frame is drawn on the machine's cores unless --raster-threads pins the count; the pixels are the
    // same whatever the count.
    engine::RenderSystem::setRasterThreads(rasterThreads > 0 ? rasterThreads
                                                             : engine::RenderSystem::defaultRasterThreads());
    // The game flow reaches the SDK, ads and haptics through what this installs.
    registerGameServices();
    // The screen has its size, and the window is open, before any scene wakes: the boot scene's awake()
    // sees the real screen. The bots run headless (with the frame capture when asked for).
    if (levels > 0) {
        display.headless = true;
    } else if (!display.headless && !engine::Window::displayAvailable()) {
        // Said here rather than by the window, which knows neither what runs nor the app's options.
        display.headless = true;
        const std::string what = seconds >= 0 ? engine::invariant(seconds) + " s of game time"
                                              : std::to_string(frames) + " frames (" +
                                                    engine::invariant(frames * kStep) + " s of game time)";
        std::printf(
            "puzzle_parade: No display: running headless for %s, then stopping. To see the game, run "
            "it where a display is (DISPLAY or WAYLAND_DISPLAY set: a desktop session, ssh -X, or an "
            "Xvfb server with a viewer), or write its frames as PNG files with --capture DIR; --levels "
            "N lets a bot play N levels\n",
            what.c_str());
        std::fflush(stdout);
    }
    engine::DisplayOutput output(display);
    // A save that fails is in the log once; the player is told on screen.
    SaveFailureToast::install();
    if (!bootScene.empty()) {
        engine::installContentScenes(engine.scenes());
        if (!engine::contentSceneExists(bootScene) || !engine.scenes().loadScene(bootScene)) {
            std::fprintf(stderr, "puzzle_parade: no content scene \"%s\"\n", bootScene.c_str());
            return 2;
        }
    }
    if (levels > 0) {
        const bool played = hexaBot      ? playHexaBoards(engine, levels)
                            : balanceBot ? playBalanceRounds(engine, levels)
                                         : playLevels(engine, levels, botScenario, offlineBot);
        if (!played) return 1;
        // The soft-currency balance the run ends with (the hexagon bot prints the family's own coins).
        if (!hexaBot) std::printf("puzzle_parade: coin balance %d\n", CurrencyManager::currentCount());
        if (roadBot)
            if (GameManager* game = GameManager::Instance())
                std::printf("puzzle_parade: road bot ended %d levels, stored level index %d\n", levels,
                            game->getLevelIndex());
    } else {
        if (output.hasWindow())
            output.run(engine, framesGiven ? frames : -1, kStep);
        else if (seconds >= 0)
            engine.runSeconds(seconds, kStep);
        else
            output.run(engine, frames, kStep);
    }

    size_t objects = 0;
    for (engine::Scene* s : engine.scenes().allScenes())
        objects += s->rootObjects().size();
    const engine::SaveResult stored = engine::Settings::instance().flush();
    std::printf("puzzle_parade: %lld frames, %s s game time, %zu root objects, scene \"%s\"\n",
                static_cast<long long>(engine::Time::frameCount()),
                engine::invariant(engine::Time::time()).c_str(), objects,
                engine.scenes().activeScene().name().c_str());
    // A bot's run checks the game: a run whose progress could not be stored fails (the store's log line
    // says why), where a player's game goes on and only tells them.
    if (levels > 0 && !stored.ok) return 1;
    if (!dataGiven)
        std::printf("puzzle_parade: progress is stored in %s (--data DIR keeps it elsewhere)\n",
                    engine::dataFolder().c_str());
    return 0;
}
