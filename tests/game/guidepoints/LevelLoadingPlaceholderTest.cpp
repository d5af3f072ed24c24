/*
 * Loads a level whose placeholders are replaced by instances of registered templates, and checks
 * where those instances land, when their configs run and what happens when nothing can be made.
 * The fixture builds everything under an inactive level, and loadLevel then activates it and steps
 * the engine through its life cycle. Placeholders register as they wake, get their instance during
 * preloading and notify their configs again once the level has started. Content that refers to a
 * placeholder is redirected to its instance.
 */
#include "game/core/LevelLoadingPlaceholder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/LevelLoadingUtils.h"
#include "game/guidepoints/IKLevel.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

// A placeholder for the object template at `path`.
class TemplatePlaceholder : public LevelLoadingPlaceholder {
    PP_TYPE_INLINE(TemplatePlaceholder, LevelLoadingPlaceholder)
  public:
    std::string path;
    std::string slug;
    // Registers both fields with the type system. The holder template's inner placeholder has its
    // path set on the template and must still have it in the instance.
    static void describe(engine::TypeBuilder<TemplatePlaceholder>& t) {
        t.field("path", &TemplatePlaceholder::path).field("slug", &TemplatePlaceholder::slug);
    }
    engine::GameObject* getPrefab() override { return engine::Resources::load<engine::GameObject>(path); }
    std::string getNameSlug() override { return slug; }
};

// Writes "<label>:<state>" for every configure call into a shared journal.
class RecordingConfig : public PlaceholderConfig {
    PP_TYPE_INLINE(RecordingConfig, PlaceholderConfig)
  public:
    std::string label;
    // Points to the fixture's journal and is not checked before use, so it must be set before the
    // level loads; config() takes care of that.
    std::vector<std::string>* journal = nullptr;
    void configure(LevelLoadingPlaceholder&, engine::GameObject& instance, StateChange stateChange) override {
        journal->push_back(label + ":" +
                           (stateChange == StateChange::PlaceholderInstanceCreated ? "Created" : "Started") +
                           ":" + instance.name());
    }
};

// Has no behaviour of its own; it gives the object lookups a type to search for.
class Marker : public engine::Behaviour {
    PP_TYPE_INLINE(Marker, engine::Behaviour)
};

constexpr const char* kProp = "tests/placeholders/prop";
constexpr const char* kHolder = "tests/placeholders/holder";

class LevelLoadingPlaceholderTest : public ::testing::Test {
  protected:
    LevelLoadingPlaceholderTest() {
        // Stays inactive until loadLevel, so paths, scales and configs can be set before any
        // placeholder wakes.
        levelObject = engine::GameObject::createInactive("Level");
        level = levelObject->addComponent<IKLevel>();
        props = engine::GameObject::create("Props", &levelObject->transform());
        // The offset makes local and world positions differ, which exposes an instance placed by
        // the wrong one.
        props->transform().setPosition({10, 0, 0});
    }
    TemplatePlaceholder* placeholder(const std::string& name, const std::string& path,
                                     engine::Transform* parent) {
        engine::GameObject* object = engine::GameObject::create(name, parent);
        auto* p = object->addComponent<TemplatePlaceholder>();
        p->path = path;
        return p;
    }
    RecordingConfig* config(LevelLoadingPlaceholder& p, const std::string& label) {
        auto* c = p.gameObject().addComponent<RecordingConfig>();
        c->label = label;
        c->journal = &journal;
        return c;
    }
    // The level wakes (the placeholders under it register) and runs its life cycle to Started and beyond.
    void loadLevel() {
        levelObject->setActive(true);
        // Eight frames leave room for the whole life cycle, including the extra preloading pass
        // that nested placeholders need.
        engine.runFrames(8, 1.f / 60.f);
    }

    // Members are destroyed in reverse order: the templates go before the engine, and the log
    // capture goes last.
    engine::LogCapture log;
    engine::Engine engine;
    gametest::ScopedTemplate prop{
        kProp, [](engine::GameObject& root) {
            root.setName("Prop");
            root.transform().setLocalScale({1.5f, 1.5f, 1.5f});
            // The marker sits on a child, so a lookup has to search below the instance's root to
            // find it.
            engine::GameObject::create("Body", &root.transform())->addComponent<Marker>();
        }};
    // A template that holds a placeholder of its own.
    gametest::ScopedTemplate holder{kHolder, [](engine::GameObject& root) {
                                        root.setName("Holder");
                                        engine::GameObject* inner =
                                            engine::GameObject::create("Inner", &root.transform());
                                        inner->addComponent<TemplatePlaceholder>()->path = kProp;
                                    }};
    engine::GameObject* levelObject = nullptr;
    IKLevel* level = nullptr;
    engine::GameObject* props = nullptr;
    std::vector<std::string> journal;
};

TEST_F(LevelLoadingPlaceholderTest, AtPreloadingTheInstanceIsMadeAtThePlaceholderUnderTheLevelAndScaledByIt) {
    TemplatePlaceholder* scaled = placeholder("Stand", kProp, &props->transform());
    scaled->transform().setLocalPosition({1, 2, 3});
    scaled->transform().setLocalScale({2, 2, 2});
    TemplatePlaceholder* kept = placeholder("Kept", kProp, &props->transform());
    // With setLevelParent off, the instance stays under its placeholder instead of moving to the
    // level.
    kept->setLevelParent = false;
    kept->transform().setLocalScale({2, 2, 2});
    loadLevel();

    engine::GameObject* made = scaled->instance.get();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->transform().parent(), &levelObject->transform());
    // Props at x 10 plus the local 1 gives 11; y and z are the placeholder's own.
    EXPECT_NEAR(engine::Vector3::distance(made->transform().position(), {11, 2, 3}), 0, 1e-4f);
    EXPECT_NEAR(made->transform().localScale().x, 3, 1e-4f) << "twice the template's 1.5";
    engine::GameObject* under = kept->instance.get();
    ASSERT_TRUE(under);
    EXPECT_EQ(under->transform().parent(), &kept->transform());
    // Here the local scale stays at the template's 1.5, since the placeholder's 2 already applies
    // through the parent.
    EXPECT_NEAR(under->transform().localScale().x, 1.5f, 1e-4f);
}

TEST_F(LevelLoadingPlaceholderTest, PlaceholdersInsideMadeContentAreFilledInALaterPreloadingPass) {
    TemplatePlaceholder* outer = placeholder("Outer", kHolder, &props->transform());
    loadLevel();
    ASSERT_TRUE(outer->instance.get());
    // The inner placeholder does not exist until the outer instance is made, so it registers while
    // preloading is already under way.
    auto* inner =
        outer->instance.get()->transform().find("Inner")->gameObject().getComponent<TemplatePlaceholder>();
    ASSERT_TRUE(inner);
    ASSERT_TRUE(inner->instance.get());
    EXPECT_EQ(inner->instance.get()->name(), "Prop(Clone)");
}

TEST_F(LevelLoadingPlaceholderTest, ConfigsRunInComponentOrderOnceWhenMadeAndOnceWhenTheLevelStarts) {
    TemplatePlaceholder* p = placeholder("Stand", kProp, &props->transform());
    config(*p, "first");
    config(*p, "second");
    loadLevel();
    // Both configs see the creation before either sees the start, and within each state they keep
    // the order in which they were added.
    const std::vector<std::string> expected = {"first:Created:Prop(Clone)", "second:Created:Prop(Clone)",
                                               "first:Started:Prop(Clone)", "second:Started:Prop(Clone)"};
    EXPECT_EQ(journal, expected);
    // Asked again, the placeholder hands back its instance and runs nothing.
    engine::GameObject* made = p->instance.get();
    EXPECT_EQ(p->instantiatePlaceholder(), made);
    EXPECT_EQ(p->instantiatePlaceholder(), made);
    // Two configs with two states each make four entries, and the repeated calls above added none.
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(levelObject->transform().childCount(), 2) << "Props and one instance";
}

TEST_F(LevelLoadingPlaceholderTest, AMissingTemplateOrAnInactivePlaceholderLeavesItEmptyAndTheLevelGoesOn) {
    TemplatePlaceholder* missing = placeholder("Ghost", "tests/placeholders/none", &props->transform());
    TemplatePlaceholder* inactive = placeholder("Sleeping", kProp, &props->transform());
    // Switched off while the level is still inactive, so it does not wake and register along with
    // the others.
    inactive->gameObject().setActive(false);
    loadLevel();
    EXPECT_FALSE(missing->instance.get());
    EXPECT_EQ(log.count("Prefab not found for placeholder Ghost"), 2u)
        << "the error and its stack-trace entry";
    EXPECT_FALSE(inactive->instance.get());
    // A failed placeholder must not hold up loading.
    EXPECT_TRUE(level->isLoadingFinished());

    // Content that names the empty placeholder searches the placeholder's own object instead.
    Marker* own = missing->gameObject().addComponent<Marker>();
    EXPECT_EQ(LevelLoadingUtils::getObject<Marker>(&missing->gameObject()), own);
    EXPECT_TRUE(
        log.contains("Attempting to use an object for an uninitialized level loading placeholder: Ghost"));
    // A placeholder woken after the level has loaded is filled by the late replay of the life cycle.
    inactive->gameObject().setActive(true);
    // No frame runs in between: the replay has filled the placeholder by the time setActive
    // returns.
    EXPECT_TRUE(inactive->instance.get());
}

TEST_F(LevelLoadingPlaceholderTest, ContentNamingAFilledPlaceholderReachesItsInstance) {
    TemplatePlaceholder* p = placeholder("Stand", kProp, &props->transform());
    loadLevel();
    Marker* body = LevelLoadingUtils::getObject<Marker>(&p->gameObject());
    ASSERT_TRUE(body);
    // The marker's parent is the instance, not the placeholder, which shows where the search was
    // carried out.
    EXPECT_EQ(body->transform().parent(), &p->instance.get()->transform());
}

TEST_F(LevelLoadingPlaceholderTest, ItsObjectNameIsTheClassNameWithTheSlugWhenThereIsOne) {
    TemplatePlaceholder* p = placeholder("Stand", kProp, &props->transform());
    // The object is called "Stand", so the generated name comes from the type. The hyphen appears
    // only once the slug is filled in.
    EXPECT_EQ(p->generateGameObjectName(), "TemplatePlaceholder");
    p->slug = "cowboy";
    EXPECT_EQ(p->generateGameObjectName(), "TemplatePlaceholder-cowboy");
    // The level was not loaded here, so there is no instance to measure and the bounds are centred
    // on the placeholder itself.
    const engine::Bounds bounds = p->getPlaceholdersBounds(false);
    EXPECT_NEAR(engine::Vector3::distance(bounds.center, p->transform().position()), 0, 1e-4f);
}

}  // namespace
