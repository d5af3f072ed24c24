/*
 * Wraps the std::string codec with a path check: kind, copy, write and equals go straight to the
 * string codec, while read validates first. One static codec instance is shared by all fields that
 * use it.
 */
#include "engine/content/resource_path_field.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/content/resource_path.h"

namespace engine {

namespace {

class ResourcePathCodec final : public ValueCodec {
  public:
    const char* kind() const override { return text().kind(); }
    void copy(void* d, const void* s, const CloneContext& c) const override { text().copy(d, s, c); }
    void write(const void* v, nlohmann::json& out, const WriteContext& c) const override {
        text().write(v, out, c);
    }
    bool equals(const void* a, const void* b) const override { return text().equals(a, b); }
    void read(void* v, const nlohmann::json& in, ReadContext& c) const override {
        std::string why;
        // The type test comes first because get_ref throws on a value that is not a string.
        // Non-strings and the empty string go on to the string codec unchecked.
        if (in.is_string() && !in.get_ref<const std::string&>().empty() &&
            !isValidResourcePath(in.get_ref<const std::string&>(), &why)) {
            c.fail("a safe resource path (\"" + in.get<std::string>() + "\": " + why + ")");
            return;
        }
        text().read(v, in, c);
    }

  private:
    static const ValueCodec& text() { return codecFor<std::string>(); }
};

}  // namespace

const ValueCodec& resourcePathField() {
    static const ResourcePathCodec codec;
    return codec;
}

}  // namespace engine
