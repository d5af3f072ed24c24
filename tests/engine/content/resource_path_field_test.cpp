// Fields checked while content is read: a string that must be a resource path, and a codec that asks the
// JSON library for what the value is not. Each problem is one error naming the file and the field.
#include "engine/content/resource_path_field.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content_test_types.h"
#include "engine/content/content_builder.h"

namespace contenttest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reads any value as a string through the JSON library, which throws for anything else.
class StrictStringCodec final : public engine::ValueCodec {
  public:
    const char* kind() const override { return "string"; }
    void copy(void* d, const void* s, const engine::CloneContext&) const override {
        *static_cast<std::string*>(d) = *static_cast<const std::string*>(s);
    }
    void write(const void* v, nlohmann::json& out, const engine::WriteContext&) const override {
        out = *static_cast<const std::string*>(v);
    }
    void read(void* v, const nlohmann::json& in, engine::ReadContext&) const override {
        *static_cast<std::string*>(v) = in.get<std::string>();
    }
    bool equals(const void* a, const void* b) const override {
        return *static_cast<const std::string*>(a) == *static_cast<const std::string*>(b);
    }
};

class PathHolder : public engine::Component {
    PP_TYPE_INLINE(PathHolder, engine::Component)
  public:
    std::string next = "kept";
    std::string strict = "kept";
    static void describe(engine::TypeBuilder<PathHolder>& t) {
        static const StrictStringCodec strictCodec;
        t.field("next", &PathHolder::next, engine::resourcePathField())
            .field("strict", &PathHolder::strict, strictCodec);
    }
};

class FieldChecks : public ContentTest {
  protected:
    // Reads {"<field>": value} into a fresh holder as the fields of f.json at /fields.
    PathHolder& read(const char* field, const nlohmann::json& value) {
        auto* holder = engine::GameObject::create("Holder")->addComponent<PathHolder>();
        engine::ContentBuilder builder("f.json");
        builder.readFields(*holder, engine::typeOf<PathHolder>(), nlohmann::json{{field, value}}, "/fields");
        return *holder;
    }
};

TEST_F(FieldChecks, AResourcePathFieldRefusesAnUnsafePathAtTheField) {
    struct Case {
        nlohmann::json value;
        std::string stored;  // what the field holds afterwards
        std::string error;   // empty: none
    };
    const Case cases[] = {
        {"levels/tap_to_complete", "levels/tap_to_complete", ""},
        {"", "", ""},  // none
        {"../outside", "kept",
         "f.json: /fields/next: expected a safe resource path (\"../outside\": the path has a '.' or '..' "
         "part)"},
        {"/etc/passwd", "kept",
         "f.json: /fields/next: expected a safe resource path (\"/etc/passwd\": the path "
         "is absolute (it must be relative to the content root))"},
        {3, "kept", "f.json: /fields/next: expected a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        log_.clear();
        EXPECT_EQ(read("next", c.value).next, c.stored);
        if (c.error.empty())
            EXPECT_THAT(errors(), IsEmpty());
        else
            EXPECT_THAT(errors(), ElementsAre(c.error));
    }
}

TEST_F(FieldChecks, AnErrorOfTheJsonLibraryWhileReadingAFieldIsOneErrorAtTheField) {
    EXPECT_EQ(read("strict", "fine").strict, "fine");
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_EQ(read("strict", 42).strict, "kept");
    auto errs = errors();
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_THAT(errs[0],
                ::testing::StartsWith("f.json: /fields/strict: expected a value of the field's kind ("));
    EXPECT_THAT(errs[0], ::testing::HasSubstr("type must be string"));
}

}  // namespace
}  // namespace contenttest
