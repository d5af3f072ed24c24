// Run-time types, field tables, operations and the registry.
#include <nlohmann/json.hpp>

#include "engine/scene/type_info.h"

#include <gtest/gtest.h>

#include "engine/scene/register_types.h"
#include "scene_fixture.h"

namespace engine::testing {
namespace {

// The implicit values 0 and 1 matter: the enumeration tests read 1 as Slow and expect 2, -1 and
// 1000 to be refused.
enum class Mode { Fast, Slow };
// One bit per side, so a combination is a sum that has no name of its own: 5 is Left and Top. The
// bits add up to 7, which makes 8 the first number that no combination can reach.
enum class Sides { None = 0, Left = 1, Right = 2, Top = 4 };

}  // namespace
}  // namespace engine::testing

// Mode gets only the list of names, while Sides is also marked as flags. That mark is what lets
// the codec of Sides accept and write a number that is a combination and not a named value.
PP_ENUM(engine::testing::Mode, {engine::testing::Mode::Fast, "Fast"}, {engine::testing::Mode::Slow, "Slow"})
PP_ENUM_FLAGS(engine::testing::Sides)
PP_ENUM(engine::testing::Sides, {engine::testing::Sides::None, "None"},
        {engine::testing::Sides::Left, "Left"}, {engine::testing::Sides::Right, "Right"},
        {engine::testing::Sides::Top, "Top"})

namespace engine::testing {
namespace {

// A plain struct used as a field value. It lists its members through a StructBuilder, which gives
// it a codec that writes an object with the keys low and high. The comparison operator is there
// for the round-trip test.
struct Range {
    float low = 0, high = 1;
    static void describe(StructBuilder<Range>& b) { b.field("low", &Range::low).field("high", &Range::high); }
    friend bool operator==(const Range&, const Range&) = default;
};

// The middle level of the test hierarchy. The members calls and lastArg are left out of describe
// on purpose of the tests: they record what the operations did and must not turn up in the field
// lists.
class BaseMover : public Behaviour {
    PP_TYPE_INLINE(BaseMover, Behaviour)
  public:
    float speed = 1;
    int lane = 0;
    int calls = 0;
    int lastArg = 0;
    void stop() { ++calls; }
    void setLane(int l) { lastArg = l; }
    // The operations are bound in two shapes, a method without arguments and one that takes an
    // int. For the second, the codec-like conversion of the event's value has to succeed before
    // the method runs.
    static void describe(TypeBuilder<BaseMover>& t) {
        t.field("speed", &BaseMover::speed)
            .field("lane", &BaseMover::lane)
            .operation("stop", &BaseMover::stop)
            .operation("setLane", &BaseMover::setLane);
    }
};

// Its registered name, Test.FancyMover, differs from the class name, so a lookup has to use the
// registered one. BaseMover shows the other case, where both are the same.
class FancyMover : public BaseMover {
    PP_TYPE_INLINE_NAMED(FancyMover, BaseMover, "Test.FancyMover")
  public:
    Mode mode = Mode::Fast;
    Range range;
    std::vector<int> stops;
    // Registered under "speed", the same name as the field of BaseMover. Both stay in the full
    // field list, and a lookup by name has to pick this one.
    float speedOverride = 2;
    // Lists only what this class adds, since the fields of BaseMover are reached through the base
    // type. The reset operation is a lambda and not a method; it receives the object and the
    // argument and ignores the latter.
    static void describe(TypeBuilder<FancyMover>& t) {
        t.field("mode", &FancyMover::mode)
            .field("range", &FancyMover::range)
            .field("stops", &FancyMover::stops)
            .field("speed", &FancyMover::speedOverride)
            .operation("reset", [](FancyMover& m, const OperationArg&) { m.lane = -1; });
    }
};

// The pure virtual method makes the type impossible to create, which the registry and addComponent
// tests need in order to see a refusal.
class Abstract : public Behaviour {
    PP_TYPE_INLINE(Abstract, Behaviour)
  public:
    virtual void act() = 0;
};

// Two types registered under one name (a content mistake): the one added last is found.
class FirstTwin : public Behaviour {
    PP_TYPE_INLINE_NAMED(FirstTwin, Behaviour, "Test.Twin")
};
class SecondTwin : public Behaviour {
    PP_TYPE_INLINE_NAMED(SecondTwin, Behaviour, "Test.Twin")
};

// The tests that find the test types by name register them first.
void registerTestTypes() {
    TypeRegistry::add<BaseMover>();
    TypeRegistry::add<FancyMover>();
}

// Keeps order and duplicates, so a comparison with its result also checks the sequence of the
// fields and that a shadowed name is listed twice.
std::vector<std::string> names(const std::vector<const FieldInfo*>& fields) {
    std::vector<std::string> out;
    for (auto* f : fields)
        out.push_back(f->name);
    return out;
}

TEST(TypeInfo, FieldsComeBaseFirstInDeclarationOrder) {
    const TypeInfo& t = typeOf<FancyMover>();
    EXPECT_EQ(names(t.allFields()),
              (std::vector<std::string>{"enabled", "speed", "lane", "mode", "range", "stops", "speed"}));
    // The four are mode, range, stops and the second speed; the inherited ones are not counted.
    EXPECT_EQ(t.ownFields().size(), 4u);
    EXPECT_EQ(t.name(), "Test.FancyMover");
    EXPECT_EQ(t.base(), &typeOf<BaseMover>());
    EXPECT_TRUE(t.isA(typeOf<Behaviour>()));
    EXPECT_TRUE(t.isA(typeOf<Object>()));
    // The relation goes one way: a derived type is its base, but the base is not the derived type.
    EXPECT_FALSE(typeOf<BaseMover>().isA(t));
    EXPECT_STREQ(t.findField("mode")->codec->kind(), "enum");
    FancyMover m;
    // The most derived declaration of a name wins.
    EXPECT_EQ(t.findField("speed")->addressOf(&m), &m.speedOverride);
    EXPECT_EQ(t.findField("lane")->addressOf(&m), &m.lane);
    EXPECT_EQ(t.findField("nope"), nullptr);
}

TEST(TypeInfo, ObjectsReportTheirMostDerivedRegisteredType) {
    FancyMover m;
    // Going through a reference to the base class shows that type() depends on the object and not
    // on the static type of the expression.
    const Object& asObject = m;
    EXPECT_EQ(&asObject.type(), &typeOf<FancyMover>());
    EXPECT_EQ(typeOf<Transform>().name(), "Transform");
    EXPECT_EQ(typeOf<GameObject>().base(), &typeOf<Object>());
}

TEST(TypeRegistry, FindsRegisteredTypesByNameAndCreatesThem) {
    auto& r = TypeRegistry::instance();
    registerTestTypes();
    EXPECT_EQ(r.find("BaseMover"), &typeOf<BaseMover>());
    EXPECT_EQ(r.find("Test.FancyMover"), &typeOf<FancyMover>());
    EXPECT_NE(r.find("Transform"), nullptr) << "the engine registers its own types";
    EXPECT_EQ(r.find("Missing"), nullptr);
    auto made = r.find("Test.FancyMover")->create();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<FancyMover*>(made.get()), nullptr);
    EXPECT_TRUE(typeOf<Abstract>().isAbstract());
    // An abstract type can still be described and asked for its type information; creating it
    // gives null instead of an object, so a caller has to check the result.
    EXPECT_EQ(typeOf<Abstract>().create(), nullptr);
    EXPECT_TRUE(typeOf<Component>().isAbstract());
}

TEST(TypeRegistry, AddingATypeAgainDoesNothing) {
    auto& r = TypeRegistry::instance();
    TypeRegistry::add<FirstTwin>();
    TypeRegistry::add<SecondTwin>();
    // Guards the rest of the test: only if the second twin holds the name now can the repeated
    // registration below show whether the first one takes it back.
    ASSERT_EQ(r.find("Test.Twin"), &typeOf<SecondTwin>());
    // A second registration of the first twin (as when a module's registration runs again) does not
    // take the name back.
    TypeRegistry::add<FirstTwin>();
    EXPECT_EQ(r.find("Test.Twin"), &typeOf<SecondTwin>());

    // Registration functions call their dependencies' again and again: nothing changes.
    registerTestTypes();
    registerSceneTypes();
    // Taken after one full round of registration, so that every type these functions add is
    // already in it. The rounds that follow may then neither add an entry nor change the order.
    const std::vector<const TypeInfo*> before = r.all();
    registerTestTypes();
    registerSceneTypes();
    registerSceneTypes();
    EXPECT_EQ(r.all(), before);
    EXPECT_EQ(r.find("Test.FancyMover"), &typeOf<FancyMover>());
    EXPECT_EQ(r.find("Transform"), &typeOf<Transform>());
}

TEST(TypeInfo, OperationsAreFoundByNameThroughTheBaseAndTakeTheEventsValue) {
    FancyMover m;
    const TypeInfo& t = m.type();
    t.findOperation("stop")->call(&m, OperationArg());
    t.findOperation("setLane")->call(&m, OperationArg(3));
    t.findOperation("reset")->call(&m, OperationArg());
    EXPECT_EQ(m.calls, 1);
    EXPECT_EQ(m.lastArg, 3);
    // The -1 comes from reset alone, because setLane stores its argument in lastArg and leaves
    // lane as it was.
    EXPECT_EQ(m.lane, -1);
    EXPECT_EQ(t.findOperation("missing"), nullptr);
    // A value of the wrong kind is refused with an exception; the text "three" is not turned into
    // a number.
    EXPECT_THROW(t.findOperation("setLane")->call(&m, OperationArg("three")), std::invalid_argument);
}

TEST_F(SceneTest, AddComponentByTypeRefusesWhatCannotBeAdded) {
    registerTestTypes();
    GameObject* go = GameObject::create("Host");
    Component* c = go->addComponent(*TypeRegistry::instance().find("BaseMover"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(go->getComponent<BaseMover>(), c);
    // Three refusals with three different reasons: a second Transform, an abstract type, and a
    // type that is no component at all. Each returns null and logs its own message, which the
    // counts below tell apart.
    EXPECT_EQ(go->addComponent(typeOf<Transform>()), nullptr);
    EXPECT_EQ(go->addComponent(typeOf<Abstract>()), nullptr);
    EXPECT_EQ(go->addComponent(typeOf<GameObject>()), nullptr);
    EXPECT_EQ(log.count("cannot be added: it is abstract"), 1u);
    EXPECT_EQ(log.count("exactly one Transform"), 1u);
    EXPECT_EQ(log.count("is not a component type"), 1u);
    // The Transform that the object already had and the BaseMover; the refused calls left nothing
    // behind.
    EXPECT_EQ(go->components().size(), 2u);
}

// --- the built-in field kinds -------------------------------------------------------------------

struct Reader {
    std::vector<std::string> errors;
    ReadContext ctx;
    // Sets up a context that looks like a read in the middle of a file. The error callback
    // captures this, so a Reader must stay where it was built: in a copy, the messages would still
    // go to the list of the first one.
    Reader() {
        ctx.file = "level.json";
        ctx.path = "/objects/0/speed";
        ctx.error = [this](const std::string& m) { errors.push_back(m); };
    }
};

TEST(FieldKinds, PlainValuesRoundTripAndReportWrongInput) {
    FancyMover m;
    m.mode = Mode::Slow;
    m.range = {2, 5};
    m.stops = {1, 2, 3};
    nlohmann::json out = nlohmann::json::object();
    // Goes through the type-erased path, in which a codec sees only an address and a JSON value.
    // The two fields called speed share one key, and the derived one is written last.
    for (const FieldInfo* f : m.type().allFields())
        f->codec->write(f->addressOf(&m), out[f->name], WriteContext{});
    EXPECT_EQ(out["mode"], "Slow");
    EXPECT_EQ(out["range"], (nlohmann::json{{"low", 2.f}, {"high", 5.f}}));
    EXPECT_EQ(out["stops"], (nlohmann::json{1, 2, 3}));

    FancyMover back;
    Reader r;
    for (const FieldInfo* f : back.type().allFields())
        f->codec->read(f->address(&back), out[f->name], r.ctx);
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(back.mode, Mode::Slow);
    EXPECT_EQ(back.range, (Range{2, 5}));
    EXPECT_EQ(back.stops, (std::vector<int>{1, 2, 3}));
    // Compares through the codec as well, which gets untyped pointers and therefore must be the
    // codec of exactly this type.
    EXPECT_TRUE(codecFor<Range>().equals(&back.range, &m.range));
}

TEST(FieldKinds, BadValuesAreReportedWithFileAndPathAndLeaveTheField) {
    struct Case {
        const ValueCodec& codec;
        nlohmann::json input;
        std::string message;
    };
    int i = 4;
    int8_t small = 1;
    bool b = true;
    std::string s = "keep";
    Mode mode = Mode::Fast;
    std::vector<int> list{9};
    // Each case pairs an untyped pointer with the codec that knows what it points to. The two must
    // match, since nothing checks the type behind the pointer.
    const std::vector<std::pair<void*, Case>> cases = {
        {&i, {codecFor<int>(), "4", "level.json: /objects/0/speed: expected an integer"}},
        {&small, {codecFor<int8_t>(), 300, "level.json: /objects/0/speed: expected an integer in range"}},
        {&b, {codecFor<bool>(), 1, "level.json: /objects/0/speed: expected a boolean"}},
        {&s, {codecFor<std::string>(), 3, "level.json: /objects/0/speed: expected a string"}},
        {&mode,
         {codecFor<Mode>(), "Medium", "level.json: /objects/0/speed: expected one of the value names"}},
        {&mode,
         {codecFor<Mode>(), 1000,
          "level.json: /objects/0/speed: expected one of the value names of this enumeration (1000 is none"}},
        {&mode, {codecFor<Mode>(), -1, "level.json: /objects/0/speed: expected one of the value names"}},
        {&mode, {codecFor<Mode>(), 2, "level.json: /objects/0/speed: expected one of the value names"}},
        {&list,
         {codecFor<std::vector<int>>(), nlohmann::json{1, "x"},
          "level.json: /objects/0/speed/1: expected an integer"}},
    };
    for (auto& [value, c] : cases) {
        SCOPED_TRACE(c.message);
        Reader r;
        c.codec.read(value, c.input, r.ctx);
        ASSERT_EQ(r.errors.size(), 1u);
        // Finding the text at position 0 makes this a comparison of the beginning only, so the
        // expected messages may stop early, as the one ending in "(1000 is none" does.
        EXPECT_EQ(r.errors[0].rfind(c.message, 0), 0u) << r.errors[0];
        // Matters most for the list, whose element error is reported under a path with /1 added;
        // that part has to be gone again after the read.
        EXPECT_EQ(r.ctx.path, "/objects/0/speed") << "the path is restored";
    }
    EXPECT_EQ(i, 4);
    EXPECT_EQ(small, 1);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "keep");
    EXPECT_EQ(mode, Mode::Fast);
}

TEST(FieldKinds, AnEnumerationReadsTheNumbersOfItsValuesAndFlagsTheirCombinations) {
    struct Case {
        nlohmann::json input;
        bool accepted;
        Sides expected;  // when accepted
    };
    const Case cases[] = {
        {"Right", true, Sides::Right},
        {2, true, Sides::Right},
        {5, true, Sides(5)},  // Left and Top, as the writer writes a combination
        {0, true, Sides::None},
        {8, false, {}},
        {-1, false, {}},
        {uint64_t(1) << 63, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.dump());
        // Starts at Top, which no accepted case expects, so a read that did nothing cannot pass
        // for one that worked.
        Sides v = Sides::Top;
        Reader r;
        codecFor<Sides>().read(&v, c.input, r.ctx);
        EXPECT_EQ(r.errors.empty(), c.accepted);
        EXPECT_EQ(v, c.accepted ? c.expected : Sides::Top) << "a refused number leaves the field";
    }
    // A plain enumeration takes the number of a named value only.
    Mode mode = Mode::Fast;
    Reader r;
    codecFor<Mode>().read(&mode, 1, r.ctx);
    EXPECT_EQ(mode, Mode::Slow);
    EXPECT_TRUE(r.errors.empty());
    const Sides both = Sides(5);
    nlohmann::json written;
    codecFor<Sides>().write(&both, written, WriteContext{});
    EXPECT_EQ(written, 5) << "and a combination is written as its number";
}

// Without a read context there is nowhere to report an error, so a wrong type comes back as an
// exception. The value 2.5 has an exact float form, which allows the plain comparison.
TEST(FieldKinds, ReadPlainThrowsOnAWrongType) {
    float f = 0;
    codecFor<float>().readPlain(&f, 2.5);
    EXPECT_EQ(f, 2.5f);
    EXPECT_THROW(codecFor<float>().readPlain(&f, "x"), std::invalid_argument);
}

}  // namespace
}  // namespace engine::testing
