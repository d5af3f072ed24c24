// Field kinds of the math types and of references.
#include <nlohmann/json.hpp>

#include "engine/scene/field_codec_types.h"

#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace engine::testing {
namespace {

// A read context that collects its error messages. The error callback captures this, so a Reader
// must stay where it was built: a copy would still report into the original's list.
struct Reader {
    std::vector<std::string> errors;
    ReadContext ctx;
    Reader() {
        // File and path form the "a.json: /f: " prefix of the messages expected below.
        ctx.file = "a.json";
        ctx.path = "/f";
        ctx.error = [this](const std::string& m) { errors.push_back(m); };
    }
};

// Writes with an empty context, which is enough for value types; handles need the reference
// callback and are written directly in their own test.
template <class T>
nlohmann::json write(const T& v) {
    nlohmann::json out;
    FieldTraits<T>::write(v, out, WriteContext{});
    return out;
}

// The start value is read into and then returned, so callers can see which parts a partial or
// failed read left alone.
template <class T>
T read(const nlohmann::json& in, T start, std::vector<std::string>* errors = nullptr) {
    Reader r;
    FieldTraits<T>::read(start, in, r.ctx);
    if (errors) *errors = r.errors;
    return start;
}

TEST(MathFields, WriteAndReadTheDocumentedShapes) {
    EXPECT_EQ(write(Vector2{1, 2}), (nlohmann::json{1.f, 2.f}));
    EXPECT_EQ(write(Vector3{1, 2, 3}), (nlohmann::json{1.f, 2.f, 3.f}));
    EXPECT_EQ(write(Vector4{1, 2, 3, 4}), (nlohmann::json{1.f, 2.f, 3.f, 4.f}));
    EXPECT_EQ(write(Vector2Int{1, -2}), (nlohmann::json{1, -2}));
    EXPECT_EQ(write(Vector3Int{1, -2, 3}), (nlohmann::json{1, -2, 3}));
    EXPECT_EQ(write(Quaternion{0, 0, 0, 1}), (nlohmann::json{0.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(write(Color{1, 0.5f, 0, 1}), (nlohmann::json{1.f, 0.5f, 0.f, 1.f}));
    EXPECT_EQ(write(Rect{1, 2, 3, 4}),
              (nlohmann::json{{"x", 1.f}, {"y", 2.f}, {"width", 3.f}, {"height", 4.f}}));
    EXPECT_EQ(write(Bounds{{1, 2, 3}, {4, 5, 6}}),
              (nlohmann::json{{"center", {1.f, 2.f, 3.f}}, {"extents", {4.f, 5.f, 6.f}}}));

    std::vector<std::string> errors;
    EXPECT_EQ(read<Vector3>({1, 2, 3}, {}, &errors), (Vector3{1, 2, 3}));
    EXPECT_TRUE(errors.empty());
    const Vector2Int vi = read<Vector2Int>({4, 5}, {});
    EXPECT_EQ(vi.x, 4);
    EXPECT_EQ(vi.y, 5);
    // The start alpha of 0.5 shows that a missing alpha is set to 1 and not kept, unlike the
    // missing keys of a Rect.
    const Color c = read<Color>({0.1, 0.2, 0.3}, Color{0, 0, 0, 0.5f});
    EXPECT_FLOAT_EQ(c.a, 1.f) << "three components give an opaque colour";
    EXPECT_FLOAT_EQ(c.b, 0.3f);
    // Length 2 is scaled down to 1.
    const Quaternion q = read<Quaternion>({0, 0, 0, 2}, {});
    EXPECT_FLOAT_EQ(q.w, 1.f) << "read quaternions are normalised";
    // A list of key and value pairs becomes a JSON object, so this passes {"width": 10} and not an
    // array.
    const Rect r = read<Rect>({{"width", 10}}, Rect{1, 2, 3, 4});
    EXPECT_EQ(r.x, 1.f) << "missing keys keep their value";
    EXPECT_EQ(r.width, 10.f);
    const Bounds b = read<Bounds>({{"center", {1, 1, 1}}}, Bounds{{0, 0, 0}, {2, 2, 2}});
    EXPECT_EQ(b.center, (Vector3{1, 1, 1}));
    EXPECT_EQ(b.extents, (Vector3{2, 2, 2}));
    EXPECT_EQ(write(FloatRange{0.5f, 2}), (nlohmann::json{{"minimum", 0.5f}, {"maximum", 2.f}}));
    const FloatRange range = read<FloatRange>({{"maximum", 3}}, FloatRange{1, 2});
    EXPECT_EQ(range.minimum, 1.f);
    EXPECT_EQ(range.maximum, 3.f);
}

// A read that fails must leave the whole value as it was and report exactly one error. In the
// second case the valid 1 must not reach x before the "y" is refused. Start values differ from
// what a partial read would give, so that it would be noticed.
TEST(MathFields, WrongShapesAreReportedAndLeaveTheValue) {
    struct Case {
        const char* what;
        std::function<bool(std::vector<std::string>&)> run;  // true when the value is unchanged
        std::string message;
    };
    const std::vector<Case> cases = {
        {"too short",
         [](auto& e) {
             return read<Vector3>({1, 2}, {7, 7, 7}, &e) == Vector3{7, 7, 7};
         },
         "a.json: /f: expected [x, y, z]"},
        {"not numbers",
         [](auto& e) {
             return read<Vector2>({1, "y"}, {7, 7}, &e) == Vector2{7, 7};
         },
         "a.json: /f: expected [x, y]"},
        {"fractional int",
         [](auto& e) {
             return read<Vector2Int>({1.5, 2}, {7, 7}, &e) == Vector2Int{7, 7};
         },
         "a.json: /f: expected [x, y] of integers"},
        {"colour of two",
         [](auto& e) {
             return read<Color>({1, 2}, Color{0, 0, 0, 0.5f}, &e).a == 0.5f;
         },
         "a.json: /f: expected [r, g, b] or [r, g, b, a]"},
        {"rect as array",
         [](auto& e) {
             return read<Rect>({1, 2, 3, 4}, Rect{}, &e).width == 0;
         },
         "a.json: /f: expected {\"x\", \"y\", \"width\", \"height\"}"},
        {"unknown bounds key",
         [](auto& e) {
             return read<Bounds>({{"size", {1, 1, 1}}}, Bounds{}, &e).extents == Vector3{};
         },
         "a.json: /f/size: expected one of the keys of {\"center\", \"extents\"}"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> errors;
        EXPECT_TRUE(c.run(errors));
        // Has to be an ASSERT, since the next line reads the first element.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.message);
    }
}

TEST(MathFields, EqualityIsExact) {
    // The two z values are a few float steps apart: different bits, yet within the tolerance of
    // Vector3's ==.
    const Vector3 a{1, 2, 3}, b{1, 2, 3.000001f};
    EXPECT_TRUE(a == b) << "Vector3's own == is approximate";
    EXPECT_FALSE(FieldTraits<Vector3>::equals(a, b)) << "but defaults are compared exactly";
}

// A component type to point handles at; its registered name appears in the type mismatch message.
class Target : public Behaviour {
    PP_TYPE_INLINE(Target, Behaviour)
};

TEST_F(SceneTest, HandleFieldsCopyThroughRemapAndWriteAndReadThroughTheContext) {
    GameObject* a = GameObject::create("A");
    GameObject* b = GameObject::create("B");
    Target* ta = a->addComponent<Target>();
    Target* tb = b->addComponent<Target>();

    Handle<Target> copied;
    CloneContext remap;
    // Swaps one object for its counterpart and passes others through unchanged, the way a clone
    // redirects references among its own parts.
    remap.remap = [&](Object* o) -> Object* { return o == ta ? tb : o; };
    FieldTraits<Handle<Target>>::copy(copied, Handle<Target>(ta), remap);
    EXPECT_EQ(copied.get(), tb);
    // The handle still holds tb here, so an empty source has to overwrite it and not be skipped.
    FieldTraits<Handle<Target>>::copy(copied, Handle<Target>(), remap);
    EXPECT_EQ(copied.get(), nullptr);

    WriteContext w;
    // The context decides how a reference looks in JSON; the handle field only passes on the
    // object, and writes null itself when empty.
    w.reference = [&](const Object* o) { return nlohmann::json{{"ref", o == ta ? 1 : 2}}; };
    nlohmann::json out;
    FieldTraits<Handle<Target>>::write(Handle<Target>(ta), out, w);
    EXPECT_EQ(out, (nlohmann::json{{"ref", 1}}));
    FieldTraits<Handle<Target>>::write(Handle<Target>(), out, w);
    EXPECT_TRUE(out.is_null());

    Reader r;
    r.ctx.resolve = [&](const nlohmann::json& j, ReadContext&) -> Object* {
        // The casts give both branches the common type Object*. Reference 2 resolves to a live
        // object of the wrong type.
        return j["ref"] == 1 ? static_cast<Object*>(ta) : static_cast<Object*>(&b->transform());
    };
    Handle<Target> h;
    FieldTraits<Handle<Target>>::read(h, nlohmann::json{{"ref", 1}}, r.ctx);
    EXPECT_EQ(h.get(), ta);
    FieldTraits<Handle<Target>>::read(h, nlohmann::json{{"ref", 2}}, r.ctx);
    // The handle held ta before this read. Unlike the math types, a mismatch clears the field
    // instead of keeping the old value.
    EXPECT_EQ(h.get(), nullptr);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0],
              "a.json: /f: expected a reference to a Target, but it refers to 'B' of type Transform");
    FieldTraits<Handle<Target>>::read(h, nullptr, r.ctx);
    EXPECT_EQ(h.get(), nullptr);

    // With no resolve callback a reference cannot be looked up, which has to end in one reported
    // error and not in a call to an empty function.
    Reader noResolve;
    FieldTraits<Handle<Target>>::read(h, nlohmann::json{{"ref", 1}}, noResolve.ctx);
    EXPECT_EQ(noResolve.errors.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
