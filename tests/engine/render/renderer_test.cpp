// Renderers: shared and instanced materials, world bounds, visibility, mesh filters and blend shapes.
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/scene/instantiate.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

class RendererTest : public RenderTest {
  protected:
    // Puts the given materials in the slots as they are, in order and without copying; a null
    // leaves its slot empty. No renderer has a copy of its own until a test calls material() or
    // materials().
    MeshRenderer* cubeWith(std::vector<std::shared_ptr<Material>> materials) {
        GameObject* go = createPrimitive(PrimitiveType::Cube);
        auto* r = go->getComponent<MeshRenderer>();
        r->setSharedMaterials(std::move(materials));
        return r;
    }
};

TEST_F(RendererTest, MaterialIsTheRenderersOwnCopyNamedAfterTheSharedOne) {
    auto wood = Material::create("Standard", "Wood");
    MeshRenderer* a = cubeWith({wood});
    MeshRenderer* b = cubeWith({wood});
    // The first access makes the copy and stores it in the slot, so a mere read changes what
    // sharedMaterial() returns from then on.
    auto own = a->material();
    EXPECT_NE(own, wood);
    EXPECT_EQ(own->name(), "Wood (Instance)");
    EXPECT_EQ(a->sharedMaterial(), own) << "the copy takes the slot";
    EXPECT_EQ(a->material(), own) << "a second access returns the same copy";
    own->setColor(Color::red());
    EXPECT_EQ(wood->color(), Color::white()) << "the shared material is untouched";
    EXPECT_EQ(b->sharedMaterial(), wood) << "other renderers keep sharing";
    // Only the material is copied. Both refer to the same shader object, which the addresses show.
    EXPECT_EQ(&own->shader(), &wood->shader());
}

TEST_F(RendererTest, MaterialsInstanceEverySlotOnceAndSkipEmptySlots) {
    auto top = Material::create("Standard", "Top"), side = Material::create("Toon", "Side");
    MeshRenderer* r = cubeWith({top, nullptr, side});
    auto list = r->materials();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->name(), "Top (Instance)");
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list[2]->name(), "Side (Instance)");
    // Comparing the lists compares pointers, so this holds only if the very same copies come back,
    // not new ones with equal contents.
    EXPECT_EQ(r->materials(), list) << "copies are made once";
    // material() is slot 0 and finds the copy already made by materials().
    EXPECT_EQ(r->material(), list[0]);
}

TEST_F(RendererTest, AssignedMaterialsAreUsedAsGivenAndCopiedAgainOnTheNextAccess) {
    // A style switch assigns a twin material; reading the renderer's materials again copies that twin,
    // so its name is the twin's name + " (Instance)" and the twin itself stays shared.
    auto standardWood = Material::create("Standard", "Wood");
    auto toonWood = Material::create("Toon", "Wood");
    MeshRenderer* r = cubeWith({standardWood});
    EXPECT_EQ(r->material()->name(), "Wood (Instance)");
    // Assigning replaces the renderer's earlier copy and stores the twin itself. The slot no
    // longer counts as instanced, so the next read copies again.
    r->setMaterials({toonWood});
    EXPECT_EQ(r->sharedMaterial(), toonWood);
    auto again = r->materials();
    EXPECT_NE(again[0], toonWood);
    EXPECT_EQ(again[0]->name(), "Wood (Instance)");
    // Both twins are called "Wood", so the name cannot tell which one was copied; the shader can.
    EXPECT_EQ(&again[0]->shader(), Shader::find("Toon"));
    r->setMaterial(standardWood);
    EXPECT_EQ(r->sharedMaterial(), standardWood);
    EXPECT_NE(r->material(), standardWood);
}

TEST_F(RendererTest, ACopiedTemplateSharesItsMaterialsAndMakesItsOwnInstances) {
    auto wood = Material::create("Standard", "Wood");
    MeshRenderer* original = cubeWith({wood});
    // The copy is taken before anyone reads material(), while the slot still holds the shared
    // wood. That is why both objects end up sharing it.
    GameObject* copy = instantiate(original->gameObject());
    auto* cloned = copy->getComponent<MeshRenderer>();
    EXPECT_EQ(cloned->sharedMaterial(), wood);
    EXPECT_NE(cloned->material(), original->material());
    EXPECT_EQ(wood->name(), "Wood");
    // Copying by hand adds "(Clone)" without a space. The renderer's own copy later appends "
    // (Instance)" to whatever name it finds, so the two suffixes add up.
    auto clonedMaterial = Material::instantiate(*wood);
    EXPECT_EQ(clonedMaterial->name(), "Wood(Clone)");
    cloned->setSharedMaterial(clonedMaterial);
    EXPECT_EQ(cloned->material()->name(), "Wood(Clone) (Instance)");
}

TEST_F(RendererTest, ShadowReceivingIsOnByDefaultAndKeptByACopy) {
    MeshRenderer* original = cubeWith({primitives::defaultMaterial()});
    EXPECT_TRUE(original->receiveShadows);
    // The flag is moved off its default before copying, so a copy that merely started afresh with
    // true would fail.
    original->receiveShadows = false;
    auto* cloned = instantiate(original->gameObject())->getComponent<MeshRenderer>();
    EXPECT_FALSE(cloned->receiveShadows) << "the flag is a stored field";
}

TEST_F(RendererTest, BoundsFollowTheTransformAndTheMesh) {
    MeshRenderer* r = cubeWith({primitives::defaultMaterial()});
    r->transform().setPosition({1, 2, 3});
    r->transform().setLocalScale({2, 1, 4});
    EXPECT_EQ(r->bounds().center, (Vector3{1, 2, 3}));
    // The unit cube reaches 0.5 from its centre on each axis; scaled by (2, 1, 4) that gives (1,
    // 0.5, 2).
    EXPECT_EQ(r->bounds().extents, (Vector3{1, 0.5f, 2}));
    // A quarter turn about y swaps the x and z extents. The rotation brings rounding, hence the
    // tolerance below.
    r->transform().setEulerAngles({0, 90, 0});
    EXPECT_NEAR(r->bounds().extents.x, 2, 1e-5f);
    EXPECT_NEAR(r->bounds().extents.z, 1, 1e-5f);
    // The filter must be gone at once, as the next line already asks for the bounds.
    destroyImmediate(r->getComponent<MeshFilter>());
    EXPECT_EQ(r->localBounds().extents, Vector3::zero()) << "no mesh: empty bounds";
}

TEST_F(RendererTest, VisibilityFollowsWhatTheCamerasSawInTheLatestFrame) {
    // The camera looks from z = -10 towards +z. Each cube below, apart from the first, has one
    // reason of its own not to be seen: behind the camera, far to the side, on a masked layer, or
    // disabled.
    Camera* camera = addCamera({0, 0, -10}, {0, 0, 0});
    MeshRenderer* inFront = cubeWith({primitives::defaultMaterial()});
    MeshRenderer* behind = cubeWith({primitives::defaultMaterial()});
    behind->transform().setPosition({0, 0, -20});
    MeshRenderer* aside = cubeWith({primitives::defaultMaterial()});
    // At 50 to the side and 10 ahead, the cube is about 79 degrees off the view direction.
    aside->transform().setPosition({50, 0, 0});
    MeshRenderer* onHiddenLayer = cubeWith({primitives::defaultMaterial()});
    onHiddenLayer->gameObject().setLayer(8);
    // All bits but the eighth are set, so only layer 8 is left out.
    camera->cullingMask = ~(1 << 8);
    MeshRenderer* disabled = cubeWith({primitives::defaultMaterial()});
    disabled->setEnabled(false);
    EXPECT_FALSE(inFront->isVisible()) << "nothing is visible before a frame";

    engine.step(1.f / 60);  // headless: culled, not drawn
    EXPECT_TRUE(inFront->isVisible());
    EXPECT_FALSE(behind->isVisible());
    EXPECT_FALSE(aside->isVisible());
    EXPECT_FALSE(onHiddenLayer->isVisible());
    EXPECT_FALSE(disabled->isVisible());
    EXPECT_EQ(RenderSystem::stats().camerasDrawn, 0) << "no screen frame wanted, nothing drawn";

    // isVisible() reports the result of the last culling, so a move shows up only after the next
    // step.
    inFront->transform().setPosition({0, 0, -30});
    engine.step(1.f / 60);
    EXPECT_FALSE(inFront->isVisible()) << "moved out of view";
    camera->gameObject().setActive(false);
    // The cube now stands right in front of the camera, but a camera on an inactive object does no
    // culling and the step leaves nothing visible.
    aside->transform().setPosition({0, 0, 0});
    engine.step(1.f / 60);
    EXPECT_FALSE(aside->isVisible()) << "no camera sees anything";
    camera->gameObject().setActive(true);
    camera->setEnabled(false);
    // render() works on a disabled camera and does its own culling, so the cube counts as visible
    // without another step.
    camera->render();
    EXPECT_TRUE(aside->isVisible()) << "a camera rendered by hand counts too";
}

TEST_F(RendererTest, MeshFilterMeshIsItsOwnCopy) {
    GameObject* go = createPrimitive(PrimitiveType::Cube);
    auto* f = go->getComponent<MeshFilter>();
    const auto shared = f->sharedMesh();
    // As with materials, the first access copies the shared mesh and puts the copy in its place;
    // the suffix here has no brackets.
    auto own = f->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Cube Instance");
    EXPECT_EQ(own->vertexCount(), shared->vertexCount());
    EXPECT_EQ(f->mesh(), own);
    EXPECT_EQ(f->sharedMesh(), own);
    MeshFilter* empty = GameObject::create("Empty")->addComponent<MeshFilter>();
    EXPECT_EQ(empty->mesh()->vertexCount(), 0) << "a filter without a mesh gets a new empty one";
}

TEST_F(RendererTest, SkinnedMeshRendererWeightsBlendShapes) {
    auto mesh = primitives::quad();
    // One offset per vertex, one unit up. They apply in full at the frame weight of 100, so a
    // weight of 50 raises the vertices by 0.5.
    std::vector<Vector3> up(size_t(mesh->vertexCount()), Vector3{0, 1, 0});
    ASSERT_TRUE(mesh->addBlendShapeFrame("Raise", 100, up));
    auto* r = GameObject::create("Skin")->addComponent<SkinnedMeshRenderer>();
    r->setSharedMesh(mesh);
    r->setSharedMaterial(primitives::defaultMaterial());
    r->setBlendShapeWeight(0, 50);
    EXPECT_EQ(r->getBlendShapeWeight(0), 50);
    // Shape 0 is the only one on the mesh. A weight for index 3 is logged and dropped, and reading
    // it gives 0.
    r->setBlendShapeWeight(3, 10);
    EXPECT_TRUE(log.contains("blend shape index 3 out of range"));
    EXPECT_EQ(r->getBlendShapeWeight(3), 0);
    std::vector<GeometryBatch> batches;
    r->appendBatches(RenderView{}, batches);
    ASSERT_EQ(batches.size(), 1u);
    // The batch carries the moved positions while the mesh keeps its own, which is why the mesh
    // can serve as the base of the comparison.
    EXPECT_NEAR((*batches[0].positions)[0].y, mesh->vertices()[0].y + 0.5f, 1e-6f);
}

}  // namespace
}  // namespace engine::testing
