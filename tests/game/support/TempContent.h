// A content root in a fresh temporary folder for the test's lifetime: write(path, json) puts a content
// file at a resource path; the resources loaded meanwhile are dropped and the root restored at the end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/content/resource_path.h"
#include "engine/content/resources.h"

namespace gametest {

class TempContent {
  public:
    TempContent() {
        std::string pattern = (std::filesystem::temp_directory_path() / "game-content-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        engine::ContentRoot::set(folder_);
    }
    ~TempContent() {
        engine::Resources::unloadAll();
        engine::ContentRoot::set({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    void write(const std::string& resourcePath, const std::string& json) const {
        const std::filesystem::path file = folder_ / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    // An audio clip of `length` seconds.
    void writeClip(const std::string& resourcePath, float length) const {
        write(resourcePath, R"({"type": "AudioClip", "fields": {"length": )" + std::to_string(length) + "}}");
    }

  private:
    std::filesystem::path folder_;
};

}  // namespace gametest
