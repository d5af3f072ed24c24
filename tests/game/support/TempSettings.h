// A settings store in a fresh temporary folder, made the process-wide one for the test's lifetime.
// reopen() drops the store and opens its file again, as a restart of the game would.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/settings/settings.h"

namespace gametest {

class TempSettings {
  public:
    TempSettings() {
        std::string pattern = (std::filesystem::temp_directory_path() / "game-settings-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        open();
    }
    ~TempSettings() {
        scope_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    engine::Settings& store() { return engine::Settings::instance(); }
    const std::filesystem::path& file() const { return file_; }
    // Drops the store without saving and loads what its file holds.
    void reopen() {
        scope_.reset();
        open();
    }
    const std::vector<std::string>& errors() const { return errors_; }

  private:
    void open() {
        file_ = folder_ / "settings.json";
        scope_.emplace(
            std::make_unique<engine::Settings>(file_, [this](std::string m) { errors_.push_back(m); }));
    }

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::vector<std::string> errors_;
    std::optional<engine::Settings::ScopedInstance> scope_;
};

}  // namespace gametest
