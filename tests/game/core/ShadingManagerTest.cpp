/*
 * Checks how ShadingManager restyles the renderers below a level by exchanging their materials for
 * the standard or toon twin listed in its groups. Loading a level applies the style that the
 * manager's flags ask for, toggling flips the flags and restyles at once, and a ForceShading
 * component decides for its own renderer. Twins are found by material name. The tests tell the
 * style from the shader's name, and compare pointers where it matters which material object sits
 * in a slot.
 */
#include "game/core/ShadingManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"

namespace {

// An empty slot counts as not toon. Going by the shader's name lets a renderer's own copy of a
// toon material count as toon too.
bool isToon(const std::shared_ptr<engine::Material>& m) {
    return m && m->shader().name() == "Toon";
}

// A loaded level under the game manager, and a shading manager whose groups list Wood and Stone in both
// styles (and a Metal in a second group).
class ShadingManagerTest : public ::testing::Test {
  protected:
    ShadingManagerTest() {
        auto* game = engine::GameObject::create("GameManager")->addComponent<GameManager>();
        // With loading at start switched off, the current level is the one assigned by hand below.
        game->loadLevelOnStart = false;
        level = engine::GameObject::create("Level")->addComponent<Level>();
        game->level = level;
        shading = engine::GameObject::create("ShadingManager")->addComponent<ShadingManager>();
        ShadingManager::Group props;
        props.name = "Props";
        // Twins share a name and differ in their shader. The order fixes the indexes used with
        // toonOf: 0 is Wood, 1 is Stone.
        for (const char* name : {"Wood", "Stone"}) {
            props.standardMaterials.push_back(engine::Material::create("Standard", name));
            props.toonMaterials.push_back(engine::Material::create("Toon", name));
        }
        ShadingManager::Group metals;
        metals.standardMaterials.push_back(engine::Material::create("Standard", "Metal"));
        metals.toonMaterials.push_back(engine::Material::create("Toon", "Metal"));
        // The groups are copied here, but the materials in them are shared pointers, so toonOf
        // returns the very objects the manager assigns.
        shading->groups = {props, metals};
    }
    // A renderer below the level whose slots hold standard materials of these names.
    engine::MeshRenderer* renderer(std::vector<std::string> names, engine::Transform* parent = nullptr) {
        engine::GameObject* object =
            engine::GameObject::create("Prop", parent ? parent : &level->transform());
        auto* r = object->addComponent<engine::MeshRenderer>();
        // Slots get newly created materials and not the groups' own objects, so a twin can be
        // found by name but not by pointer.
        std::vector<std::shared_ptr<engine::Material>> slots;
        for (const std::string& name : names)
            slots.push_back(engine::Material::create("Standard", name));
        r->setSharedMaterials(slots);
        return r;
    }
    std::shared_ptr<engine::Material> toonOf(int group, int index) {
        return shading->groups[size_t(group)].toonMaterials[size_t(index)];
    }

    engine::LogCapture log;
    engine::Engine engine;
    Level* level = nullptr;
    ShadingManager* shading = nullptr;
};

TEST_F(ShadingManagerTest, CopiesOfAListedMaterialGetItsToonTwinWhenStandardIsNotWanted) {
    // The names the engine gives a renderer's copy of Wood and of a template clone's Wood.
    struct Case {
        const char* authored;
        bool replaced;
    };
    // The "(Clone)" suffix is ignored when names are compared, so "Wood(Clone)" finds Wood. Glass
    // is in no group and keeps its material.
    const Case cases[] = {{"Wood", true}, {"Wood(Clone)", true}, {"Metal", true}, {"Glass", false}};
    std::vector<engine::MeshRenderer*> renderers;
    for (const Case& c : cases)
        renderers.push_back(renderer({c.authored}));
    engine::GameObject* hidden = engine::GameObject::createInactive("Hidden", &level->transform());
    engine::MeshRenderer* inactive = renderer({"Stone"}, &hidden->transform());
    shading->handleLevelLoaded(level);
    EXPECT_TRUE(shading->mustBeToon);
    for (size_t i = 0; i < renderers.size(); ++i) {
        SCOPED_TRACE(cases[i].authored);
        const std::shared_ptr<engine::Material> slot = renderers[i]->sharedMaterials()[0];
        EXPECT_EQ(isToon(slot), cases[i].replaced);
    }
    EXPECT_EQ(renderers[0]->sharedMaterials()[0], toonOf(0, 0)) << "the group's own toon Wood";
    EXPECT_EQ(renderers[2]->sharedMaterials()[0], toonOf(1, 0)) << "found in the second group";
    EXPECT_EQ(inactive->sharedMaterials()[0], toonOf(0, 1)) << "inactive renderers too";
}

TEST_F(ShadingManagerTest, OnlyTheSlotsWhoseShaderDiffersAreReplacedAndAStyledLevelIsNotWritten) {
    engine::MeshRenderer* r = renderer({"Wood", "Glass", "Stone"});
    shading->handleLevelLoaded(level);
    // A copy of the slot list, so that the state after the first pass can be compared with the
    // state after the second.
    const std::vector<std::shared_ptr<engine::Material>> styled = r->sharedMaterials();
    EXPECT_EQ(styled[0], toonOf(0, 0));
    EXPECT_FALSE(isToon(styled[1]));
    EXPECT_EQ(styled[2], toonOf(0, 1));
    // Again in the same style: the slots hold the renderer's own copies of the toon twins, and stay.
    shading->handleLevelLoaded(level);
    const std::vector<std::shared_ptr<engine::Material>> again = r->sharedMaterials();
    // An equal shader shows that the style was kept. The pointer check bears on slot 0, which held
    // the group's toon Wood itself after the first pass: assigning the twin again would put that
    // same object back.
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(&again[i]->shader(), &styled[i]->shader());
        EXPECT_NE(again[i], toonOf(0, 0)) << "not assigned again";
    }
}

TEST_F(ShadingManagerTest, ForceShadingDecidesForItsRendererAndLeavesTheManagersFlagsAlone) {
    struct Case {
        const char* name;
        bool forceToon, forceStandard, managerStandard;
        bool toonAfter;
    };
    // The manager's own style is toon in the first and third case and standard in the second, so
    // in the last two the forced style is the opposite of what the level gets. Asking for both
    // styles at once cancels out and leaves the slot alone.
    const Case cases[] = {
        {"both styles wanted: unchanged", true, true, false, false},
        {"toon forced in a standard level", true, false, true, true},
        {"standard forced in a toon level", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MeshRenderer* r = renderer({"Wood"});
        auto* force = r->gameObject().addComponent<ForceShading>();
        force->mustBeToon = c.forceToon;
        force->mustBeStandard = c.forceStandard;
        const std::shared_ptr<engine::Material> authored = r->sharedMaterials()[0];
        shading->mustBeStandard = c.managerStandard;
        shading->handleLevelLoaded(level);
        EXPECT_EQ(shading->mustBeStandard, c.managerStandard);
        // Loading sets mustBeToon to the opposite of mustBeStandard, whatever the renderer's
        // ForceShading asks for.
        EXPECT_EQ(shading->mustBeToon, !c.managerStandard);
        EXPECT_EQ(isToon(r->sharedMaterials()[0]), c.toonAfter);
        if (c.forceToon && c.forceStandard) {
            // The same pointer shows more than the same style: the slot was not even given a copy.
            EXPECT_EQ(r->sharedMaterials()[0], authored);
        }
        // Removed at once, because no frame runs between the cases and the next load should not
        // meet this renderer again.
        engine::destroyImmediate(&r->gameObject());
    }
}

TEST_F(ShadingManagerTest, TogglingTwiceReturnsTheLevelToItsFirstStyle) {
    engine::MeshRenderer* r = renderer({"Wood", "Metal"});
    shading->handleLevelLoaded(level);
    ASSERT_TRUE(isToon(r->sharedMaterials()[0]));
    // The flags and the materials change within the call, so no frame is run before they are
    // checked.
    shading->toggleShading();
    EXPECT_TRUE(shading->mustBeStandard);
    EXPECT_FALSE(shading->mustBeToon);
    EXPECT_FALSE(isToon(r->sharedMaterials()[0]));
    EXPECT_FALSE(isToon(r->sharedMaterials()[1]));
    shading->generate();  // the level builder's button toggles as well
    EXPECT_TRUE(shading->mustBeToon);
    EXPECT_TRUE(isToon(r->sharedMaterials()[0]));
    EXPECT_TRUE(isToon(r->sharedMaterials()[1]));
    shading->forceStandard();
    EXPECT_FALSE(isToon(r->sharedMaterials()[0]));
}

TEST_F(ShadingManagerTest, WithoutACurrentLevelTheToggleDoesNothingAndForcingOnlySetsTheFlags) {
    // The fixture's level still exists; it is just no longer the current one.
    GameManager::Instance()->level = nullptr;
    shading->toggleShading();
    // No level has been loaded in this test, so both flags still have their initial false, and the
    // toggle returns without flipping either.
    EXPECT_FALSE(shading->mustBeToon);
    EXPECT_FALSE(shading->mustBeStandard);
    // Unlike the toggle, forcing records the wanted style even though there is no current level to
    // restyle.
    shading->forceStandard();
    EXPECT_TRUE(shading->mustBeStandard);
    EXPECT_FALSE(shading->mustBeToon);
}

}  // namespace
