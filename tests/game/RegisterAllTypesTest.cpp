// Every type that a file under content/ names is registered once the app's registration has run: a
// component type left out of its module's registration function fails here, not when a player opens the
// screen that uses it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/content/content_file.h"
#include "engine/content/data_asset.h"
#include "engine/content/resource_path.h"
#include "engine/register_all_types.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"
#include "game/RegisterAllTypes.h"
#include "tests/engine/content/content_test_types.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Where a content file names a type, and what the type must be there.
enum class TypeUse { Component, DataAsset, CallTarget };

struct NamedType {
    std::string name;
    TypeUse use;
    std::string where;  // "<file>: <JSON path>"
};

// Collects the type names of one document, by its kind: a data asset's "type"; in object trees (a
// template, or each of a scene's "objects") every component's "type", children included; and the "type"
// of designer-bound calls (lists of {"target", "operation", ...}) anywhere in fields.
class TypeNameCollector {
  public:
    explicit TypeNameCollector(std::string file) : file_(std::move(file)) {}

    std::vector<NamedType> collect(const json& root) {
        switch (engine::contentKindOf(root)) {
            case engine::ContentKind::DataAsset:
                name(root, "", TypeUse::DataAsset);
                if (root.contains("fields")) calls(root["fields"], "/fields");
                break;
            case engine::ContentKind::Scene:
                if (root["objects"].is_array())
                    for (size_t i = 0; i < root["objects"].size(); ++i)
                        tree(root["objects"][i], engine::jsonPathAppend("/objects", i));
                break;
            case engine::ContentKind::Template:
                tree(root, "");
                break;
        }
        return std::move(found_);
    }

  private:
    void name(const json& holder, const std::string& path, TypeUse use) {
        auto it = holder.find("type");
        if (it != holder.end() && it->is_string())
            found_.push_back({it->get<std::string>(), use, file_ + ": " + path + "/type"});
    }
    void tree(const json& object, const std::string& path) {
        if (!object.is_object()) return;
        if (auto it = object.find("components"); it != object.end() && it->is_array())
            for (size_t i = 0; i < it->size(); ++i) {
                const json& component = (*it)[i];
                const std::string at = engine::jsonPathAppend(path + "/components", i);
                if (!component.is_object()) continue;
                name(component, at, TypeUse::Component);
                if (component.contains("fields")) calls(component["fields"], at + "/fields");
            }
        if (auto it = object.find("children"); it != object.end() && it->is_array())
            for (size_t i = 0; i < it->size(); ++i)
                tree((*it)[i], engine::jsonPathAppend(path + "/children", i));
    }
    void calls(const json& value, const std::string& path) {
        if (value.is_array()) {
            for (size_t i = 0; i < value.size(); ++i) {
                const std::string at = engine::jsonPathAppend(path, i);
                if (value[i].is_object() && value[i].contains("operation"))
                    name(value[i], at, TypeUse::CallTarget);
                calls(value[i], at);
            }
        } else if (value.is_object()) {
            for (auto it = value.begin(); it != value.end(); ++it)
                calls(it.value(), engine::jsonPathAppend(path, it.key()));
        }
    }

    std::string file_;
    std::vector<NamedType> found_;
};

// Empty when the type is registered and fits its use; otherwise what is wrong, naming the place.
std::string problemWith(const NamedType& t) {
    const engine::TypeInfo* type = engine::TypeRegistry::instance().find(t.name);
    if (!type) return t.where + ": \"" + t.name + "\" is not registered";
    const bool fits = t.use == TypeUse::DataAsset ? type->isA(engine::typeOf<engine::DataAsset>())
                                                  : type->isA(engine::typeOf<engine::Component>());
    if (!fits)
        return t.where + ": \"" + t.name + "\" is registered but is not a " +
               (t.use == TypeUse::DataAsset ? "data asset" : "component") + " type";
    return {};
}

std::vector<std::string> problemsIn(const std::string& file, const json& root) {
    std::vector<std::string> out;
    for (const NamedType& t : TypeNameCollector(file).collect(root))
        if (std::string p = problemWith(t); !p.empty()) out.push_back(p);
    return out;
}

class RegisterAllTypesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerAllTypes();
        game::registerAllTypes();
        // content/tests holds the engine tests' sample content, which also names the content tests' own
        // types.
        contenttest::registerContentTestTypes();
    }
};

struct CollectCase {
    const char* text;
    std::vector<std::string> problems;
};

// The collector finds names in every place content puts them, so a missing registration cannot hide.
TEST_F(RegisterAllTypesTest, ReportsEveryUnregisteredOrMisusedNameWithItsPlace) {
    const CollectCase cases[] = {
        {R"({"components": [{"type": "Transform"}, {"type": "NoSuchPart"}]})",
         {"f.json: /components/1/type: \"NoSuchPart\" is not registered"}},
        {R"({"name": "A", "children": [{"children": [{"components": [{"type": "Ghost"}]}]}]})",
         {"f.json: /children/0/children/0/components/0/type: \"Ghost\" is not registered"}},
        {R"({"objects": [{"name": "A"}, {"components": [{"type": "Image"}, {"type": "Phantom"}]}]})",
         {"f.json: /objects/1/components/1/type: \"Phantom\" is not registered"}},
        {R"({"type": "NoSuchAsset", "fields": {}})", {"f.json: /type: \"NoSuchAsset\" is not registered"}},
        {R"({"type": "Button", "fields": {}})",
         {"f.json: /type: \"Button\" is registered but is not a data asset type"}},
        {R"({"components": [{"type": "PersistedInt"}]})",
         {"f.json: /components/0/type: \"PersistedInt\" is registered but is not a component type"}},
        {R"({"components": [{"type": "Button", "fields": {"onClick": [
              {"target": {"ref": 1}, "operation": "setSpeed"},
              {"target": {"ref": 1}, "type": "Nowhere", "operation": "setSpeed"}]}}]})",
         {"f.json: /components/0/fields/onClick/1/type: \"Nowhere\" is not registered"}},
        // A field that happens to be called "type" (an image's fill type) names no type.
        {R"({"components": [{"type": "Image", "fields": {"type": "Filled"}}]})", {}},
    };
    for (const CollectCase& c : cases)
        EXPECT_EQ(problemsIn("f.json", json::parse(c.text)), c.problems) << c.text;
}

TEST_F(RegisterAllTypesTest, EveryTypeTheContentNamesIsRegistered) {
    const fs::path root = engine::ContentRoot::get();
    ASSERT_TRUE(fs::is_directory(root)) << root;
    size_t files = 0, names = 0;
    std::vector<std::string> problems;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string file = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::ContentDocument doc;
        ASSERT_TRUE(engine::parseContent(text, file, doc)) << file;
        ++files;
        names += TypeNameCollector(file).collect(doc.root).size();
        for (std::string& p : problemsIn(file, doc.root))
            problems.push_back(std::move(p));
    }
    EXPECT_GT(files, 10u) << "the walk found the content folder's files";
    EXPECT_GT(names, files) << "the walk found the type names in them";
    EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
