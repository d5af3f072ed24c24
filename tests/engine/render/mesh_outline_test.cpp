// The outline around a mesh: a rim in the outline's colour just outside the mesh's silhouette while the
// component is on, nothing when it is off, and the mesh itself drawn as before.
#include "engine/render/mesh_outline.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace engine::testing {
namespace {

class MeshOutlineTest : public RenderTest {
  protected:
    MeshOutlineTest() {
        camera = addCamera({0, 0, -10});
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black();
        cube = addPrimitive(PrimitiveType::Cube, {0, 0, 0}, Color::red(), "Unlit");
        cube->transform().setLocalScale({3, 3, 3});
    }
    // Pixels of each kind along the middle row of a 64 x 64 frame.
    struct Row {
        int red = 0, green = 0;
    };
    Row middleRow() {
        auto rt = renderToTexture(*camera, 64, 64);
        Row row;
        for (int x = 0; x < 64; ++x) {
            const Color32 c = rt->frameBuffer().pixel(x, 32);
            if (c == Color32{255, 0, 0, 255}) ++row.red;
            if (c == Color32{0, 255, 0, 255}) ++row.green;
        }
        return row;
    }

    Camera* camera = nullptr;
    GameObject* cube = nullptr;
};

TEST_F(MeshOutlineTest, AShownOutlineRimsTheMeshInItsColourAndLeavesTheMeshAsItWas) {
    const Row plain = middleRow();
    ASSERT_GT(plain.red, 10);
    EXPECT_EQ(plain.green, 0);

    auto* outline = cube->addComponent<MeshOutline>();
    outline->outlineColor = Color::green();
    outline->outlineWidth = 0.3f;
    const Row outlined = middleRow();
    EXPECT_EQ(outlined.red, plain.red) << "the hull's faces towards the camera are not drawn";
    EXPECT_GE(outlined.green, 2) << "a rim on both sides of the silhouette";

    outline->setEnabled(false);
    EXPECT_EQ(middleRow().green, 0);
}

TEST_F(MeshOutlineTest, AnOutlineOnAParentCoversTheMeshesBelowIt) {
    auto* parent = GameObject::create("Weight");
    cube->transform().setParent(&parent->transform(), true);
    auto* outline = parent->addComponent<MeshOutline>();
    outline->outlineColor = Color::green();
    outline->outlineWidth = 0.3f;
    EXPECT_GE(middleRow().green, 2);
    EXPECT_EQ(MeshOutline::outlining(*cube), outline);
    parent->setActive(false);
    EXPECT_FALSE(MeshOutline::anyShown());
}

}  // namespace
}  // namespace engine::testing
