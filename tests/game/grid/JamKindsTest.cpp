/*
 * Looks up the level and character kinds in the type registry by their dotted names, creates an
 * object from each and checks that it reports the same type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/type_info.h"
#include "game/grid/JamCharacter.h"
#include "game/grid/JamLevel.h"

namespace {

TEST(JamKindsTest, TheLevelAndCharacterKindsAreFoundByNameAndMadeFromIt) {
    engine::Engine engine;
    const std::pair<std::string, const engine::TypeInfo*> kinds[] = {
        {"Jam.Level.JamLevel", &engine::typeOf<Jam::Level::JamLevel>()},
        {"Jam.Character.JamCharacter", &engine::typeOf<Jam::Character::JamCharacter>()},
    };
    for (const auto& [name, expected] : kinds) {
        const engine::TypeInfo* type = engine::TypeRegistry::instance().find(name);
        // The expected pointer is the address of a real type, so equality also rules out null
        // before the lines below dereference it.
        ASSERT_EQ(type, expected) << name;
        EXPECT_TRUE(type->allFields().empty()) << name;
        const std::unique_ptr<engine::Object> made = type->create();
        ASSERT_NE(made, nullptr) << name;
        // Compares addresses: the made object must share the one registered TypeInfo, not carry an
        // equal copy.
        EXPECT_EQ(&made->type(), expected) << name;
    }
}

}  // namespace
