// Saving a 1,000-key settings store, against the bare operation a save is built on: writing the same
// bytes to a new file in the same folder with write + fsync + rename + folder fsync. Both run in each
// iteration, one after the other, so disk noise hits them alike; "ratio" is save time / bare time.
// The "memory" variant runs on /dev/shm, where fsync is nearly free, so its ratio shows what
// serialization adds on top of the system calls.
//
// BM_SettingsSaveCall measures what the frame pays in the background mode: the save() call alone, while
// the store's writer thread writes to disk, against a bare copy of the same values into a map of the
// same type that already holds them (which is what the call does); "ratio" is call time / copy time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <variant>

#include "engine/settings/settings.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 1000;

// The values of the store, called for a setter of each type.
template <class SetInt, class SetFloat, class SetString>
void fillWith(SetInt setInt, SetFloat setFloat, SetString setString) {
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = "level." + std::to_string(i);
        switch (i % 3) {
            case 0:
                setInt(key + ".stars", i % 4);
                break;
            case 1:
                setFloat(key + ".bestTime", 12.5f + static_cast<float>(i) * 0.37f);
                break;
            default:
                setString(key + ".lastResult", "completed with \"bonus\" " + std::to_string(i));
                break;
        }
    }
}

void fill(engine::Settings& settings) {
    fillWith([&](const std::string& k, std::int32_t v) { settings.setInt(k, v); },
             [&](const std::string& k, float v) { settings.setFloat(k, v); },
             [&](const std::string& k, const std::string& v) { settings.setString(k, v); });
}

bool bareWrite(const fs::path& folder, const std::string& bytes) {
    const fs::path temp = folder / "bare.json.tmp";
    const fs::path target = folder / "bare.json";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return false;
    ok = ::fsync(folderFd) == 0 && ok;
    ::close(folderFd);
    return ok;
}

void BM_SettingsSave(benchmark::State& state, fs::path base) {
    std::string pattern = (base / "settings-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot make a folder to save into");
        return;
    }
    const fs::path folder = pattern;
    {
        engine::Settings settings(folder / "settings.json");
        fill(settings);
        if (!settings.save().ok) {
            state.SkipWithError("first save failed");
            return;
        }
        std::ifstream in(folder / "settings.json", std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});

        Clock::duration saveTime{}, bareTime{};
        std::int32_t change = 0;
        for (auto _ : state) {
            // A save only writes when something changed, as when the game saves after a set.
            settings.setInt("level.0.stars", ++change);
            const auto start = Clock::now();
            const bool saved = settings.save().ok;
            const auto middle = Clock::now();
            const bool wrote = bareWrite(folder, bytes);
            const auto end = Clock::now();
            if (!saved || !wrote) {
                state.SkipWithError("a write failed");
                break;
            }
            saveTime += middle - start;
            bareTime += end - middle;
        }
        const double iterations = static_cast<double>(state.iterations());
        const double saveUs = std::chrono::duration<double, std::micro>(saveTime).count() / iterations;
        const double bareUs = std::chrono::duration<double, std::micro>(bareTime).count() / iterations;
        state.counters["bytes"] = static_cast<double>(bytes.size());
        state.counters["save_us"] = saveUs;
        state.counters["bare_us"] = bareUs;
        state.counters["ratio"] = bareUs > 0 ? saveUs / bareUs : 0;
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}

void BM_SettingsSaveCall(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "settings-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot make a folder to save into");
        return;
    }
    const fs::path folder = pattern;
    {
        engine::Settings settings(folder / "settings.json");
        fill(settings);
        settings.setWriteInBackground(true);
        if (!settings.flush().ok) {
            state.SkipWithError("first save failed");
            return;
        }
        using Values = std::map<std::string, std::variant<std::int32_t, float, std::string>, std::less<>>;
        Values source;
        fillWith([&](const std::string& k, std::int32_t v) { source[k] = v; },
                 [&](const std::string& k, float v) { source[k] = v; },
                 [&](const std::string& k, const std::string& v) { source[k] = v; });
        Values copy = source;

        Clock::duration callTime{}, copyTime{};
        std::int32_t change = 0;
        for (auto _ : state) {
            ++change;
            settings.setInt("level.0.stars", change);
            source["level.0.stars"] = change;
            const auto start = Clock::now();
            const bool saved = settings.save().ok;
            const auto middle = Clock::now();
            copy = source;
            const auto end = Clock::now();
            benchmark::DoNotOptimize(copy);
            if (!saved) {
                state.SkipWithError("a save failed");
                break;
            }
            callTime += middle - start;
            copyTime += end - middle;
        }
        if (!settings.flush().ok) state.SkipWithError("the last write failed");
        const double iterations = static_cast<double>(state.iterations());
        const double callUs = std::chrono::duration<double, std::micro>(callTime).count() / iterations;
        const double copyUs = std::chrono::duration<double, std::micro>(copyTime).count() / iterations;
        state.counters["call_us"] = callUs;
        state.counters["copy_us"] = copyUs;
        state.counters["ratio"] = copyUs > 0 ? callUs / copyUs : 0;
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}

BENCHMARK(BM_SettingsSaveCall)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SettingsSave, disk, fs::temp_directory_path())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SettingsSave, memory, fs::path("/dev/shm"))->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
