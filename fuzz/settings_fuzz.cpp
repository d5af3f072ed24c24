// Feeds arbitrary bytes to the settings store as its whole file. Whatever loads (values, and the
// top-level sections this version does not read, kept as they were) must survive a save and a load
// again unchanged: a second save of the reloaded store writes the same bytes. Anything may be reported;
// nothing may crash, leak or hit undefined behaviour.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/settings/settings.h"

namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
    static const fs::path dir = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("pp-settings-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void emptyFolder() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder(), ec))
        fs::remove_all(entry.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    emptyFolder();
    const fs::path file = folder() / "settings.json";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    const auto quiet = [](std::string) {};
    std::string first;
    size_t keys = 0, kept = 0;
    {
        engine::Settings store(file, quiet);
        kept = store.keptSections().size();
        // A change of its own, so that the save writes whatever was loaded.
        store.setInt("fuzz", 1);
        keys = store.keyCount();
        if (!store.save().ok) return 0;
        first = readAll(file);
    }
    engine::Settings again(file, quiet);
    if (again.keyCount() != keys) std::abort();
    if (again.keptSections().size() != kept) std::abort();
    if (again.getInt("fuzz") != 1) std::abort();
    again.setInt("fuzz", 2);
    again.setInt("fuzz", 1);
    if (!again.save().ok) std::abort();
    if (readAll(file) != first) std::abort();
    return 0;
}
