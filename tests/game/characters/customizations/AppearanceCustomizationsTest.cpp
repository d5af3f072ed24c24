/*
 * Loads levels of dressed test characters and checks what appearance customizations do to
 * renderers, materials, wearable parts, layers and attached effects. The fixture's template builds
 * a character with known parts, three material slots and a deep chain of renderers, and a helper
 * puts a customization on a fresh placeholder of that model. Tests set the fields first, often
 * load several placeholders in one level and then look at each character separately, so that one
 * can serve as a control for another. Customizations that cannot be carried out are checked by
 * counting their log lines.
 */
#include "game/characters/customizations/AppearanceCustomizations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/render/renderer.h"
#include "game/core/GameLayers.h"
#include "game/core/SpawnEffectModel.h"
#include "tests/game/characters/CharacterLevelSupport.h"
#include "tests/game/characters/wearables/WearableTestSupport.h"

namespace {

// Taken from the customization, so the chain follows its limit. The shadow test looks up "Deep 20"
// and "Deep 21" by literal name, so a change of the limit has to be carried over there.
constexpr int kShadowDepth = StickerDoNotReceiveShadowsCharacterCustomization::kDepth;

// The test character with a shirt, two hats below its rig, three material slots on its hips' mesh and a
// chain of objects below the rig whose renderers sit 20 and 21 levels down.
class AppearanceCustomizationsTest : public chartest::CharacterLevelTest {
  protected:
    AppearanceCustomizationsTest() {
        for (const char* name : {"Slot A", "Slot B", "Slot C"})
            slots.push_back(engine::Material::create("Standard", name));
    }
    // The destructor body runs before the members go, so resources are unloaded while the slots,
    // meshes and template are still alive.
    ~AppearanceCustomizationsTest() override { engine::Resources::unloadAll(); }

    void dress(engine::GameObject& root) {
        CharacterTestRig::build(root, &avatar);
        engine::Transform* rig = root.transform().find("Rig");
        // Order matters: Hat_1 is added before Hat_2, which makes it the first match for "Hat".
        weartest::addPart(*rig, "Shirt_01");
        weartest::addPart(*rig, "Hat_1");
        weartest::addPart(*rig, "Hat_2");
        // Characters of this template get the same three material objects, so a write to one of
        // them would show on the others.
        rendererOf(root, "Hips Mesh")->setSharedMaterials(slots);
        engine::Transform* deep = rig;
        // Each object hangs below the last: the loop runs to 21 and gives renderers to 20 and 21
        // only, one on each side of the limit.
        for (int depth = 1; depth <= kShadowDepth + 1; ++depth) {
            deep = &engine::GameObject::create("Deep " + std::to_string(depth), deep)->transform();
            if (depth >= kShadowDepth) deep->gameObject().addComponent<engine::MeshRenderer>();
        }
    }
    // Takes the first renderer whose object has exactly this name, or null. Callers use the result
    // at once, so the name has to exist in the tree built by dress.
    static engine::Renderer* rendererOf(engine::GameObject& root, const std::string& name) {
        for (auto* r : root.getComponentsInChildren<engine::Renderer>(true))
            if (r->gameObject().name() == name) return r;
        return nullptr;
    }
    static engine::Renderer* rendererOf(CharacterPlaceholder& p, const std::string& name) {
        return rendererOf(p.getCharacter()->gameObject(), name);
    }
    // Makes a new placeholder, hands it out through the reference and returns the component. The
    // customization sits on the placeholder itself, which is why the expected log lines carry the
    // placeholder's name.
    template <class T>
    T* customization(CharacterPlaceholder*& p) {
        p = placeholder(chartest::kModelOne);
        return p->gameObject().addComponent<T>();
    }

    std::vector<std::shared_ptr<engine::Material>> slots;
    weartest::ScopedShirtMeshes meshes;
    // The lambda reads slots when a character is built, after the constructor has filled them.
    // Standing last, the template is destroyed before slots and meshes.
    gametest::ScopedTemplate one{chartest::kTemplateOne, [this](engine::GameObject& root) { dress(root); }};
};

struct MaterialCase {
    const char* label;
    bool invert;
    int materialIndex;
    // Per slot: 'm' the material given, 'o' its own, 'i' its own instance, 'c' its own instance with the
    // given colour.
    const char* expected;
};

TEST_F(AppearanceCustomizationsTest, RendererMaterialReplacesCopiesOrSparesSlots) {
    auto red = engine::Material::create("Toon", "Red");
    red->setColor(engine::Color::red());
    // With invert the index names the slot to spare, so 7 spares none of the three and 1 gives
    // "mom". Without it slot 0 takes the given material itself, while slot 2 turns all three slots
    // into instances and changes only the third, hence "iic". Index 3 is past the end: nothing
    // changes and one line is logged.
    const MaterialCase cases[] = {
        {"invert past the last slot", true, 7, "mmm"},
        {"invert sparing slot 1", true, 1, "mom"},
        {"slot 0", false, 0, "moo"},
        {"another slot copies the values", false, 2, "iic"},
        {"no such slot", false, 3, "ooo"},
    };
    // Filled in the order of cases, so index i finds the character of case i after the one load
    // they share.
    std::vector<CharacterPlaceholder*> placeholders;
    for (const MaterialCase& c : cases) {
        CharacterPlaceholder* p = nullptr;
        auto* set = customization<SetRendererMaterialCustomization>(p);
        set->material = red;
        set->invert = c.invert;
        set->materialIndex = c.materialIndex;
        placeholders.push_back(p);
    }
    loadLevel();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const MaterialCase& c = cases[i];
        const auto& got = rendererOf(*placeholders[i], "Hips Mesh")->sharedMaterials();
        ASSERT_EQ(got.size(), 3u) << c.label;
        for (size_t slot = 0; slot < 3; ++slot) {
            switch (c.expected[slot]) {
                case 'm':
                    EXPECT_EQ(got[slot], red) << c.label << ", slot " << slot;
                    break;
                case 'o':
                    EXPECT_EQ(got[slot], slots[slot]) << c.label << ", slot " << slot;
                    break;
                // Both 'i' and 'c' land here: an instance is told by its name, and only its colour
                // separates the two.
                default:
                    EXPECT_EQ(got[slot]->name(), slots[slot]->name() + " (Instance)") << c.label;
                    EXPECT_EQ(got[slot]->color(),
                              c.expected[slot] == 'c' ? engine::Color::red() : engine::Color::white())
                        << c.label << ", slot " << slot;
                    // The given material was made with another shader, so this shows that values
                    // were copied, not the material.
                    EXPECT_EQ(&got[slot]->shader(), &slots[slot]->shader()) << "its shader stays";
                    EXPECT_EQ(slots[slot]->color(), engine::Color::white()) << "the shared one is untouched";
            }
        }
    }
    EXPECT_EQ(log.count("materialIndex 3 is not a slot"), 1u);
}

TEST_F(AppearanceCustomizationsTest, WearableMeshAndMaterialChangeTheFirstMatchingPartOnly) {
    CharacterPlaceholder *hatless = nullptr, *reshirted = nullptr, *coloured = nullptr, *missing = nullptr;
    // With no mesh set, the matched part is hidden by disabling its renderer.
    customization<SetWearableMeshCharacterCustomization>(hatless)->name = "Hat";
    auto* mesh = customization<SetWearableMeshCharacterCustomization>(reshirted);
    mesh->name = "Shirt";
    mesh->mesh = meshes.meshes[1];
    auto wool = engine::Material::create("Standard", "Wool");
    auto* material = customization<SetWearableMaterialCharacterCustomization>(coloured);
    material->name = "Hat";
    material->material = wool;
    customization<SetWearableMeshCharacterCustomization>(missing)->name = "Cape";
    CharacterPlaceholder* unset = nullptr;
    // Unlike an empty mesh, an empty material changes nothing and is logged.
    customization<SetWearableMaterialCharacterCustomization>(unset)->name = "Hat";
    loadLevel();

    EXPECT_FALSE(rendererOf(*hatless, "Hat_1")->enabled());
    EXPECT_TRUE(rendererOf(*hatless, "Hat_2")->enabled()) << "a second part of the name stays visible";
    EXPECT_EQ(static_cast<engine::SkinnedMeshRenderer*>(rendererOf(*reshirted, "Shirt_01"))->sharedMesh(),
              meshes.meshes[1]);
    EXPECT_EQ(rendererOf(*coloured, "Hat_1")->sharedMaterial(), wool);
    EXPECT_NE(rendererOf(*coloured, "Hat_2")->sharedMaterial(), wool);
    EXPECT_EQ(log.count("shows no wearable part \"Cape\""), 1u);
    EXPECT_EQ(rendererOf(*unset, "Hat_1")->sharedMaterial(), engine::primitives::defaultMaterial())
        << "no material: the part keeps its own";
    EXPECT_EQ(
        log.count("SetWearableMaterialCharacterCustomization on StickerCharacterPlaceholder-model_one: no "
                  "material to set"),
        1u);
}

TEST_F(AppearanceCustomizationsTest, AWearableDressesOnlyTheCharacterOfItsModel) {
    CharacterPlaceholder *dressed = nullptr, *other = nullptr;
    customization<WearableCharacterCustomization>(dressed)->wearable =
        engine::AssetRef<StickerCharacterWearable>(std::string("tests/characters/wearable_a"));
    customization<WearableCharacterCustomization>(other)->wearable =
        engine::AssetRef<StickerCharacterWearable>(std::string("tests/characters/wearable_other_model"));
    loadLevel();

    ConfigurableCharacter* character = dressed->getCharacter();
    engine::Transform& rig = character->getAnimator()->transform();
    // The wearable shows its shirt and hides the two hats the template had put on.
    EXPECT_EQ(weartest::shownParts(rig), (std::vector<std::string>{"Shirt_01"}));
    EXPECT_EQ(static_cast<engine::SkinnedMeshRenderer*>(rendererOf(*dressed, "Shirt_01"))->sharedMesh(),
              meshes.meshes[0]);
    ASSERT_NE(character->wearable.get(), nullptr);
    EXPECT_EQ(character->wearable->resourcePath(), "tests/characters/wearable_a");

    ConfigurableCharacter* untouched = other->getCharacter();
    // A wearable for another model is refused whole: all parts stay shown and none is recorded on
    // the character.
    EXPECT_EQ(weartest::shownParts(untouched->getAnimator()->transform()),
              (std::vector<std::string>{"Shirt_01", "Hat_1", "Hat_2"}));
    EXPECT_EQ(untouched->wearable.get(), nullptr);
}

TEST_F(AppearanceCustomizationsTest, ShadowsAndTheEnemyLayerReachTheirWholeTrees) {
    CharacterPlaceholder *shadowless = nullptr, *enemy = nullptr;
    customization<StickerDoNotReceiveShadowsCharacterCustomization>(shadowless);
    customization<StickerEnemyCustomization>(enemy);
    loadLevel();

    EXPECT_FALSE(rendererOf(*shadowless, "Hips Mesh")->receiveShadows);
    EXPECT_FALSE(rendererOf(*shadowless, "Hat_2")->receiveShadows);
    EXPECT_FALSE(rendererOf(*shadowless, "Deep 20")->receiveShadows) << "20 levels down";
    EXPECT_TRUE(rendererOf(*shadowless, "Deep 21")->receiveShadows) << "beyond the search";
    // The enemy's character is the control: its hips still receive shadows, so the change above
    // came from the customization.
    EXPECT_TRUE(rendererOf(*enemy, "Hips Mesh")->receiveShadows);

    engine::Ragdoll* ragdoll = enemy->getCharacter()->getPuppet();
    EXPECT_EQ(ragdoll->gameObject().layer(), game::GameLayers::kEnemyCharacter);
    for (const engine::Muscle& muscle : ragdoll->muscles)
        EXPECT_EQ(muscle.transform()->gameObject().layer(), game::GameLayers::kEnemyCharacter);
    EXPECT_EQ(enemy->getCharacter()->getAnimator()->gameObject().layer(), 0) << "the animated rig stays";
}

TEST_F(AppearanceCustomizationsTest, AnEffectAtTheBodyAttachesThenSpawnsFromAScaledEffectChild) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    engine::GameObject* holder = engine::GameObject::create("Sparkles", &p->transform());
    auto* effect = holder->addComponent<SpawnEffectAtBodyCharacterCustomization>();
    // The holder attaches itself: it leaves the placeholder and ends up below the hand bone.
    effect->attachment = holder;
    effect->bone = engine::HumanBodyBones::LeftHand;
    effect->model = engine::AssetRef<EffectModel>(std::string("tests/assets/confetti"));
    effect->scaleMultiplier = 2;
    loadLevel();

    engine::Animator* animator = p->getCharacter()->getAnimator();
    EXPECT_EQ(holder->transform().parent(), animator->getBoneTransform(engine::HumanBodyBones::LeftHand));
    engine::Transform* child = holder->transform().find("Effect");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->localScale(), engine::Vector3(2, 2, 2));
    auto* spawner = child->gameObject().getComponent<SpawnEffectModel>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->model.path(), "tests/assets/confetti");
    EXPECT_EQ(child->childCount(), 1) << "it spawned once at its start";
}

TEST_F(AppearanceCustomizationsTest, AMemberWithoutItsRendererOrRagdollLogsOneLineAndSkips) {
    // A character of an animator alone: no renderer, no ragdoll.
    gametest::ScopedTemplate bare{
        chartest::kTemplateTwo, [](engine::GameObject& root) {
            root.addComponent<ConfigurableCharacter>();
            engine::GameObject::create("Rig", &root.transform())->addComponent<engine::Animator>();
        }};
    CharacterPlaceholder* p = placeholder(chartest::kModelTwo);
    p->gameObject().addComponent<SetRendererMaterialCustomization>()->material = slots[0];
    p->gameObject().addComponent<StickerEnemyCustomization>();
    p->gameObject().addComponent<StickerDoNotReceiveShadowsCharacterCustomization>();
    // This placeholder ends up without a character, which the customization has to report instead
    // of using it.
    CharacterPlaceholder* nobody = placeholder("");
    nobody->gameObject().addComponent<SetWearableMeshCharacterCustomization>()->name = "Hat";
    loadLevel();
    // The character has to exist, or the log lines below would be about a missing character rather
    // than its missing parts.
    ASSERT_NE(p->getCharacter(), nullptr);
    EXPECT_EQ(log.count("SetRendererMaterialCustomization on StickerCharacterPlaceholder-model_two: the "
                        "character has no renderer below its animator"),
              1u);
    EXPECT_EQ(log.count("StickerEnemyCustomization on StickerCharacterPlaceholder-model_two has no ragdoll"),
              1u);
    EXPECT_EQ(
        log.count("SetWearableMeshCharacterCustomization on StickerCharacterPlaceholder has no character"),
        1u);
    EXPECT_FALSE(log.contains("StickerDoNotReceiveShadowsCharacterCustomization"))
        << "nothing to change is fine";
}

}  // namespace
