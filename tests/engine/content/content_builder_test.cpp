// Loading object templates: every kind of bad content gives one error naming the file, the JSON path and
// what was expected, and the rest of the file loads; loaded templates instantiate with their internal
// references remapped.
#include "engine/content/content_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content_test_types.h"
#include "engine/scene/instantiate.h"

namespace contenttest {
namespace {

using engine::GameObject;
using engine::Resources;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// One row of the table: text is stored as the file's content, and at and expected are matched
// separately against the single error, as its start and as a part of it. The name becomes part of
// a GoogleTest test name, so it must be unique in the table and use only letters, digits and
// underscores.
struct BadCase {
    const char* name;
    std::string text;
    std::string at;        // "<file>: <path>: " the error starts with
    std::string expected;  // what the error says was expected
    // Rows that leave this out expect a usable root object with a Marker somewhere in its tree;
    // rows that set it to false expect a null result.
    bool loads = true;     // the rest of the file loads (its Marker holds 5)
};

std::string withMover(const std::string& moverFields) {
    return R"({"name": "Root", "components": [{"type": "Marker", "id": 1, "fields": {"value": 5}},
               {"type": "Mover", "id": 2, "fields": )" +
           moverFields + "}]}";
}

// Puts the given component first and the Marker after it, so the component's errors lie under
// /components/0. The argument may hold several components separated by commas: two Transforms land
// at 0 and 1, and the error belongs to the second. The Marker always has id 1, so a component
// given id 1 collides with it, and the error is placed at the later entry, /components/1/id.
std::string withComponent(const std::string& component) {
    return R"({"name": "Root", "components": [)" + component +
           R"(, {"type": "Marker", "id": 1, "fields": {"value": 5}}]})";
}

// Matches the name the test loads, bad/case, with its .json extension, and must change together
// with it.
const std::string kFile = "bad/case.json: ";

// Paths count list elements from 0: in "steps": [1, "two", 3] the bad value is at steps/1. The
// numeric rows sit just past different limits. 9999999999 does not fit a 32-bit integer, and 1e39
// fits a double but not a float, whose largest value is about 3.4e38; such a field is reported and
// the rest loads. 1e400 does not even fit a double, so reading the JSON itself fails and the whole
// file is refused. A row must contain exactly one mistake, because the test accepts exactly one
// error.
std::vector<BadCase> badCases() {
    return {
        {"MalformedJson", R"({"name": "Root", "components": [)",
         kFile + "/: ", "expected well-formed JSON (line 1", false},
        {"TopLevelList", "[]", kFile + "/: ", "expected a JSON object at the top level", false},
        {"TooDeep", "{\"name\": " + std::string(200, '[') + std::string(200, ']') + "}",
         kFile + "/: ", "nested at most 128 levels", false},
        {"UnknownComponentType", withComponent(R"({"type": "Nope", "id": 7})"),
         kFile + "/components/0/type: ", "expected a registered component type (no type \"Nope\")"},
        {"NotAComponentType", withComponent(R"({"type": "Config"})"),
         kFile + "/components/0/type: ", "expected a component type (\"Config\" is not a component)"},
        {"AbstractComponentType", withComponent(R"({"type": "AbstractPart"})"),
         kFile + "/components/0/type: ", "expected a concrete component type (\"AbstractPart\" is abstract)"},
        {"ComponentWithoutType", withComponent(R"({"fields": {}})"),
         kFile + "/components/0: ", "expected \"type\": the name of a component type"},
        {"UnknownComponentKey", withComponent(R"({"type": "Mover", "feilds": {}})"),
         kFile + "/components/0/feilds: ", "expected one of the keys type, id, fields"},
        {"TwoTransforms", withComponent(R"({"type": "Transform"}, {"type": "Transform"})"),
         kFile + "/components/1/type: ", "expected at most one Transform per object"},
        {"UnknownField", withMover(R"({"sped": 2})"),
         kFile + "/components/1/fields/sped: ", "expected a field of Mover (no field \"sped\")"},
        {"UnknownEnumName", withMover(R"({"mode": "Turbo"})"),
         kFile + "/components/1/fields/mode: ", "expected one of the value names"},
        {"WrongValueType", withMover(R"({"speed": "fast"})"),
         kFile + "/components/1/fields/speed: ", "expected a number"},
        {"WrongTypeInList", withMover(R"({"steps": [1, "two", 3]})"),
         kFile + "/components/1/fields/steps/1: ", "expected an integer"},
        {"IntegerOutOfRange", withMover(R"({"count": 9999999999})"),
         kFile + "/components/1/fields/count: ", "expected an integer in range"},
        {"FloatBeyondFloatRange", withMover(R"({"speed": 1e39})"),
         kFile + "/components/1/fields/speed: ", "expected a number in float range"},
        {"NegativeFloatBeyondFloatRange", withMover(R"({"speed": -3.5e38})"),
         kFile + "/components/1/fields/speed: ", "expected a number in float range"},
        {"VectorElementBeyondFloatRange", withMover(R"({"offset": [1, 1e39, 3]})"),
         kFile + "/components/1/fields/offset: ", "expected [x, y, z] of numbers in float range"},
        {"WrongVectorShape", withMover(R"({"offset": [1, 2]})"),
         kFile + "/components/1/fields/offset: ", "expected [x, y, z]"},
        {"UnknownRecordField", withMover(R"({"range": {"min": 1, "mx": 2}})"),
         kFile + "/components/1/fields/range/mx: ", "unknown field"},
        {"FieldsNotAnObject", withComponent(R"({"type": "Mover", "fields": [1]})"),
         kFile + "/components/0/fields: ", "expected an object of field values"},
        {"DanglingLocalReference", withMover(R"({"target": {"ref": 99}})"),
         kFile + "/components/1/fields/target: ",
         "expected the id of an object or component in this file (nothing has id 99)"},
        {"ReferenceOfWrongType", withMover(R"({"peer": {"ref": 1}})"), kFile + "/components/1/fields/peer: ",
         "expected a reference to a Mover, but it refers to 'Root' of type Marker"},
        {"MalformedReference", withMover(R"({"buddy": {"id": 1}})"), kFile + "/components/1/fields/buddy: ",
         "expected a reference: {\"ref\": <id>}, {\"asset\": \"<resource path>\"} or null"},
        {"MissingAsset", withMover(R"({"config": {"asset": "configs/none"}})"),
         kFile + "/components/1/fields/config: ",
         "expected an existing resource (no file configs/none.json)"},
        {"UnsafeAssetPath", withMover(R"({"config": {"asset": "../outside"}})"),
         kFile + "/components/1/fields/config: ", "expected a safe resource path (\"../outside\""},
        {"AssetOfWrongType", withMover(R"({"config": {"asset": "templates/wheel"}})"),
         kFile + "/components/1/fields/config: ",
         "expected a Config asset (\"templates/wheel\" is a GameObject)"},
        {"AssetRefAsPlainString", withMover(R"({"config": "configs/easy"})"),
         kFile + "/components/1/fields/config: ", "expected an asset reference"},
        {"EventUnknownOperation", withMover(R"({"done": [{"target": {"ref": 2}, "operation": "fly"}]})"),
         kFile + "/components/1/fields/done/0/operation: ",
         "expected an operation of Mover (no operation \"fly\")"},
        {"EventDanglingTarget", withMover(R"({"done": [{"target": {"ref": 42}, "operation": "stop"}]})"),
         kFile + "/components/1/fields/done/0/target: ", "nothing has id 42"},
        {"EventUnknownType",
         withMover(R"({"done": [{"target": {"ref": 2}, "type": "Nope", "operation": "stop"}]})"),
         kFile + "/components/1/fields/done/0/type: ", "expected a registered type (no type \"Nope\")"},
        {"EventTypeNotOfTarget",
         withMover(R"({"done": [{"target": {"ref": 2}, "type": "Marker", "operation": "stop"}]})"),
         kFile + "/components/1/fields/done/0/type: ", "expected the target's type or one of its bases"},
        {"EventNotAList", withMover(R"({"done": {"operation": "stop"}})"),
         kFile + "/components/1/fields/done: ", "expected a list of event calls"},
        {"UnknownObjectKey",
         R"({"name": "Root", "nmae": "x", "components": [{"type": "Marker", "fields": {"value": 5}}]})",
         kFile + "/nmae: ", "expected one of the keys name, tag, layer, active, id, components, children"},
        {"ActiveNotABoolean",
         R"({"active": "yes", "components": [{"type": "Marker", "fields": {"value": 5}}]})",
         kFile + "/active: ", "expected a boolean, found a string"},
        {"LayerOutOfRange", R"({"layer": 40, "components": [{"type": "Marker", "fields": {"value": 5}}]})",
         kFile + "/layer: ", "expected a layer name or a number from 0 to 31, found 40"},
        {"LayerNameUnknown",
         R"({"layer": "Nowhere", "components": [{"type": "Marker", "fields": {"value": 5}}]})",
         kFile + "/layer: ", "no layer is named \"Nowhere\""},
        // Which of the two a reference means is unknown: the file is refused, naming both places.
        {"DuplicateId", withComponent(R"({"type": "Mover", "id": 1})"), kFile + "/components/1/id: ",
         "expected an id used once in this file (id 1 is also at /components/0/id; the file is refused)",
         false},
        {"DuplicateIdOfAChildAndAComponent",
         R"({"id": 3, "components": [{"type": "Marker", "fields": {"value": 5}}], "children": [{"id": 3}]})",
         kFile + "/children/0/id: ", "(id 3 is also at /id; the file is refused)", false},
        {"EnumNumberOutOfRange", withMover(R"({"mode": 1000})"), kFile + "/components/1/fields/mode: ",
         "expected one of the value names of this enumeration (1000 is none of its values)"},
        {"NumberBeyondDouble", withMover(R"({"speed": 1e400})"),
         kFile + "/components/1/fields/speed: ", "expected a value the JSON reader can hold (line 2", false},
        {"ChildNotAnObject",
         R"({"components": [{"type": "Marker", "fields": {"value": 5}}], "children": [5]})",
         kFile + "/children/0: ", "expected an object (a scene object), found an integer"},
        {"ComponentsNotAList",
         R"({"components": {"type": "Marker"}, "children": [{"components": [{"type": "Marker", "fields": {"value": 5}}]}]})",
         kFile + "/components: ", "expected a list of components"},
        {"SceneLoadedAsTemplate", R"({"objects": []})",
         kFile + "/: ", "expected an object template or a data asset, found a scene", false},
        // The entry that failed is reported once; a reference to it is not a second problem.
        {"ReferenceToSkippedEntry",
         withComponent(R"({"type": "Nope", "id": 7}, {"type": "Mover", "fields": {"peer": {"ref": 7}}})"),
         kFile + "/components/0/type: ", "no type \"Nope\""},
    };
}

// Joins the content fixture with a BadCase parameter. GoogleTest runs each row as a test of its
// own with a new fixture object, although all rows write the same file name.
class BadTemplate : public ContentTest, public ::testing::WithParamInterface<BadCase> {};

// Writes the row's text, loads it and compares the log with the row. Afterwards it checks one of
// two outcomes: the undamaged part is usable, or the load gives null and stays that way without a
// further message.
TEST_P(BadTemplate, GivesOneClearErrorAndTheRestLoads) {
    const BadCase& c = GetParam();
    // Has to come before the load, which finds the content by this name.
    writeFile("bad/case", c.text);
    GameObject* root = Resources::load<GameObject>("bad/case");
    // A copy taken right after the first load; a later load does not change it.
    auto errs = errors();
    // Stops the test unless there is exactly one error, which also makes errs[0] valid below. A
    // follow-up message caused by the same mistake counts as a failure, as in
    // ReferenceToSkippedEntry, where the reference to the skipped id 7 must stay silent.
    ASSERT_EQ(errs.size(), 1u) << ::testing::PrintToString(errs);
    EXPECT_THAT(errs[0], StartsWith(c.at));
    EXPECT_THAT(errs[0], HasSubstr(c.expected));
    if (c.loads) {
        ASSERT_NE(root, nullptr);
        // Searches the children as well as the root, because in ComponentsNotAList the root's own
        // components are unusable and the Marker sits on a child.
        auto* marker = root->getComponentInChildren<Marker>(true);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->value, 5);
    } else {
        EXPECT_EQ(root, nullptr);
        // A file that cannot be used is remembered as failed and not reported again.
        EXPECT_EQ(Resources::load<GameObject>("bad/case"), nullptr);
        // Asks for the errors again, since errs was copied before the second load; a count of 2
        // would mean the failure was reported twice.
        EXPECT_EQ(errors().size(), 1u);
    }
}

// The lambda names each test after its row instead of its index, so a failing case can be found
// and run by name, for example
// Content/BadTemplate.GivesOneClearErrorAndTheRestLoads/MalformedJson.
INSTANTIATE_TEST_SUITE_P(Content, BadTemplate, ::testing::ValuesIn(badCases()),
                         [](const auto& info) { return std::string(info.param.name); });

using TemplateLoading = ContentTest;

// The name "UI" must come out as layer number 5. The file has no components or children, so it
// also shows that an object may leave those keys out without an error.
TEST_F(TemplateLoading, NamesLayersByTheirNames) {
    writeFile("named/layer", R"({"name": "Panel", "layer": "UI"})");
    GameObject* panel = Resources::load<GameObject>("named/layer");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(errors().empty()) << ::testing::PrintToString(errors());
    EXPECT_EQ(panel->layer(), 5);
}

// The test does not write templates/car itself, so the expected values below mirror that content
// and have to change with it. They cover plain values, an enumeration, a vector, a list, a record,
// references inside the tree and references to other assets.
TEST_F(TemplateLoading, ReadsObjectsComponentsAndFields) {
    GameObject* car = Resources::load<GameObject>("templates/car", engine::LoadMode::Required);
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(errors().empty()) << ::testing::PrintToString(errors());
    EXPECT_EQ(car->name(), "Car");
    EXPECT_EQ(car->tag, "Player");
    EXPECT_EQ(car->layer(), 3);
    auto* mover = car->getComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->speed, 2.5f);
    EXPECT_EQ(mover->count, 4);
    EXPECT_EQ(mover->label, "red car");
    EXPECT_EQ(mover->mode, Mode::Fast);
    EXPECT_FLOAT_EQ(mover->offset.z, -2.f);
    EXPECT_EQ(mover->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(mover->range.max, 5);
    // Checked before getChild(0) is used, so a missing child ends the test instead of being
    // dereferenced.
    ASSERT_EQ(car->transform().childCount(), 1);
    GameObject& wheel = car->transform().getChild(0)->gameObject();
    EXPECT_FALSE(wheel.activeSelf());
    // This and the next two lines reach the same child in three ways: as its transform, as the
    // object itself and as its Mover. Comparing addresses proves that each reference found that
    // very child, not an equal one.
    EXPECT_EQ(mover->target.get(), &wheel.transform());
    EXPECT_EQ(mover->buddy.get(), &wheel);
    EXPECT_EQ(mover->peer.get(), wheel.getComponent<Mover>());
    EXPECT_FLOAT_EQ(wheel.transform().localPosition().x, 1.f);
    ASSERT_NE(mover->config.get(), nullptr);
    EXPECT_EQ(mover->config->title, "Easy");
    // Loading the path again must return the same object the reference holds, so a template exists
    // once however it is reached.
    EXPECT_EQ(mover->prefab.get(), Resources::load<GameObject>("templates/wheel"));
}

// A loaded template must stay out of the running scene: it is not active, its components do not
// awake, and a search by name does not find it.
TEST_F(TemplateLoading, TemplatesAreKeptInactiveAndRunNoHooks) {
    GameObject* car = Resources::load<GameObject>("templates/car");
    ASSERT_NE(car, nullptr);
    // The object's own flag is still true while the next line finds it inactive in the hierarchy,
    // so the template is held back without changing its own setting. A copy can therefore become
    // active, as the instantiate test expects.
    EXPECT_TRUE(car->activeSelf());
    EXPECT_FALSE(car->activeInHierarchy());
    EXPECT_FALSE(car->getComponent<Mover>()->hasAwoken());
    EXPECT_EQ(GameObject::find("Car"), nullptr);
    // Awaking could also be delayed until a frame runs, so the check is repeated after two frames.
    engine_.runFrames(2);
    EXPECT_FALSE(car->getComponent<Mover>()->hasAwoken());
}

// References in a copy fall into two groups: those that point into the template's tree must move
// to the matching part of the copy, and those that point outside it must stay as they are. Mixing
// them up would let a copy change its template, or duplicate shared assets.
TEST_F(TemplateLoading, InstantiateRemapsReferencesInsideTheTemplate) {
    GameObject* car = Resources::load<GameObject>("templates/car");
    ASSERT_NE(car, nullptr);
    GameObject* copy = engine::instantiate(*car);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->transform().childCount(), 1);
    GameObject& copyWheel = copy->transform().getChild(0)->gameObject();
    // Kept so that the end of the test can show that the template's wheel was left untouched.
    GameObject& templateWheel = car->transform().getChild(0)->gameObject();
    auto* mover = copy->getComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    // Inside the tree: the copy's own parts.
    EXPECT_EQ(mover->target.get(), &copyWheel.transform());
    EXPECT_EQ(mover->buddy.get(), &copyWheel);
    EXPECT_EQ(mover->peer.get(), copyWheel.getComponent<Mover>());
    // Outside the tree: the same assets.
    EXPECT_EQ(mover->config.get(), car->getComponent<Mover>()->config.get());
    EXPECT_EQ(mover->prefab.get(), Resources::load<GameObject>("templates/wheel"));
    // Fields were in place before awake, and the inactive child stays inactive.
    EXPECT_TRUE(copy->activeInHierarchy());
    // No frame is run in this test, so awake has already happened inside instantiate. A value
    // other than 2.5 here would mean that it ran before speed was copied.
    EXPECT_FLOAT_EQ(mover->speedAtAwake, 2.5f);
    EXPECT_FALSE(copyWheel.activeSelf());
    // Event targets are remapped too: the copy's event reaches the copy's wheel only.
    mover->done.invoke();
    // The counts 1 and 0 tell the two wheels apart; an event target that was not remapped would
    // give 0 and 1.
    EXPECT_EQ(copyWheel.getComponent<Mover>()->stops, 1);
    EXPECT_EQ(templateWheel.getComponent<Mover>()->stops, 0);
    EXPECT_TRUE(errors().empty()) << ::testing::PrintToString(errors());
}

// The buddy of A names id 5, which appears later in the text and two levels down, on C. A loader
// that resolved references while it was still creating objects could miss it, so this holds only
// if resolving waits until the tree's ids are known.
TEST_F(TemplateLoading, ReferencesMayPointForwardAndAcrossTheTree) {
    writeFile("fwd", R"({"name": "A", "components": [{"type": "Mover", "fields": {"buddy": {"ref": 5}}}],
                         "children": [{"name": "B", "children": [{"name": "C", "id": 5}]}]})");
    GameObject* a = Resources::load<GameObject>("fwd");
    ASSERT_NE(a, nullptr);
    GameObject* c = a->getComponent<Mover>()->buddy.get();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "C");
    EXPECT_TRUE(errors().empty());
}

// Loading cycle/a needs cycle/b, which needs cycle/a again while that one is still being loaded.
// The loader has to hand out the object already under way; starting over would never end or would
// produce a second A.
TEST_F(TemplateLoading, TemplatesMayReferToEachOtherInACycle) {
    writeFile(
        "cycle/a",
        R"({"name": "A", "components": [{"type": "Mover", "fields": {"prefab": {"asset": "cycle/b"}}}]})");
    writeFile(
        "cycle/b",
        R"({"name": "B", "components": [{"type": "Mover", "fields": {"prefab": {"asset": "cycle/a"}}}]})");
    // Both files are written by now, so neither reference can fail as a missing asset.
    GameObject* a = Resources::load<GameObject>("cycle/a");
    ASSERT_NE(a, nullptr);
    GameObject* b = a->getComponent<Mover>()->prefab.get();
    ASSERT_NE(b, nullptr);
    // Compares addresses, so it closes the circle on the same A and not on another copy of it.
    EXPECT_EQ(b->getComponent<Mover>()->prefab.get(), a);
    EXPECT_TRUE(errors().empty());
}

// File k refers to file k + 1, so chain/0 names chain/1 and so on up to chain/39, which names
// chain/40, a file that is not written. The limit of 16 must stop the chain well before that end;
// otherwise the one error would be about the missing file. The chain has to stay longer than the
// limit if either number changes.
TEST_F(TemplateLoading, LongChainsOfFilesStopWithAnError) {
    for (int k = 0; k < 40; ++k)
        writeFile("chain/" + std::to_string(k),
                  R"({"components": [{"type": "Mover", "fields": {"prefab": {"asset": "chain/)" +
                      std::to_string(k + 1) + R"("}}}]})");
    GameObject* first = Resources::load<GameObject>("chain/0");
    // Cutting the chain costs only the reference that goes too deep; the template at the start
    // still loads.
    ASSERT_NE(first, nullptr);
    auto errs = errors();
    // The files further up the chain must not add errors of their own when the one below them is
    // cut off.
    ASSERT_EQ(errs.size(), 1u) << ::testing::PrintToString(errs);
    EXPECT_THAT(errs[0], HasSubstr("expected references nested at most 16 files deep"));
}

}  // namespace
}  // namespace contenttest
