// Two locales (English, the default, and French) and two string tables made in code, for the tests of
// localized texts; the selection is not stored.
#pragma once

#include <memory>

#include "engine/localization/localization_settings.h"
#include "engine/localization/string_table.h"

namespace uitest {

inline constexpr int64_t kGreeting = 12;  // "Levels": "Hello there!!!" / "Bonjour !"
inline constexpr int64_t kPlay = 5;       // "UI": "Play" / "Jouer"

class LocalizationTestTables {
  public:
    LocalizationTestTables() {
        engine::LocalizationSettings::reset();
        engine::LocalizationSettings::setPersistSelection(false);
        engine::LocalizationSettings::setLocales({{"en", "English"}, {"fr", "French"}}, "en");
        levels_->tableName = "Levels";
        levels_->entries = {{kGreeting, "greeting", {{"en", "Hello there!!!"}, {"fr", "Bonjour !"}}}};
        ui_->tableName = "UI";
        ui_->entries = {{kPlay, "play", {{"en", "Play"}, {"fr", "Jouer"}}}};
        engine::LocalizationSettings::registerTable(levels_.get());
        engine::LocalizationSettings::registerTable(ui_.get());
    }
    ~LocalizationTestTables() { engine::LocalizationSettings::reset(); }
    LocalizationTestTables(const LocalizationTestTables&) = delete;
    LocalizationTestTables& operator=(const LocalizationTestTables&) = delete;

  private:
    std::unique_ptr<engine::StringTableCollection> levels_ =
        std::make_unique<engine::StringTableCollection>();
    std::unique_ptr<engine::StringTableCollection> ui_ = std::make_unique<engine::StringTableCollection>();
};

}  // namespace uitest
