#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/type_info.h"
#include "game/hexa/PopupQuest.h"
#include "game/hexa/PopupSetting.h"

namespace {

// Fields the scene sets on the popups and the popups keep without using: content may name each of them.
TEST(PopupSceneFieldsTest, TheKeptSceneFieldsCanBeSetFromContent) {
    struct Case {
        const engine::TypeInfo* type;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {&engine::typeOf<Hexa::PopupQuest>(),
         {"textEndQuest", "imageGiftProgress", "starFlyTargetPoint", "adStarSpawnPoint", "starTemplate"}},
        {&engine::typeOf<Hexa::PopupSetting>(),
         {"androidGameUrl", "iosGameUrl", "termUrl", "privacyUrl", "contactUrl"}},
    };
    for (const Case& c : cases)
        for (const std::string& field : c.fields)
            EXPECT_NE(c.type->findField(field), nullptr) << c.type->name() << "." << field;
}

}  // namespace
