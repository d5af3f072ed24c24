/*
 * Rebuilds a road's whole mesh from its points at each drawing. The drawer keeps one Road
 * component and refills its waypoints and colour; createRoad() then drops the old objects, lays a
 * path through the points and sweeps two bands along it. Path and bands hang below one road
 * object, so destroying that object clears them together.
 */
#include "game/roadsort/levels/splineroad/SplineRoad.h"

#include "engine/bezier/bezier_path.h"
#include "engine/scene/transform.h"
#include "game/grid/roadmesh/RoadMeshCreator.h"
#include "game/roadsort/levels/splineroad/SplineRoadDrawer.h"
#include "game/roadsort/levels/splineroad/SplineRoadPrefRefs.h"

namespace SplineRoad {

namespace {
constexpr const char* kInnerName = "RoadMeshCreator-Inner";
constexpr const char* kOuterName = "RoadMeshCreator-Outer";

// Looks a band up by its child's name, so createRoad() must name the bands with the same
// constants; the Path child matches neither.
RoadMeshCreator* band(engine::GameObject* road, std::string_view name) {
    if (!road) return nullptr;
    for (int i = 0; i < road->transform().childCount(); ++i) {
        engine::GameObject& child = road->transform().getChild(i)->gameObject();
        if (child.name() == name) return child.getComponent<RoadMeshCreator>();
    }
    return nullptr;
}

// Gives a road its own copy, so that tinting the rim leaves the registry's shared material, and
// with it other roads, unchanged.
std::shared_ptr<engine::Material> copyOf(const std::shared_ptr<engine::Material>& material) {
    return material ? engine::Material::instantiate(*material) : nullptr;
}
}  // namespace

void Road::describe(engine::TypeBuilder<Road>& t) {
    t.field("waypoints", &Road::waypoints)
        .field("road", &Road::road)
        .field("color", &Road::color)
        .field("bezierPath", &Road::bezierPath);
}

RoadMeshCreator* Road::innerBand() const {
    return band(road.get(), kInnerName);
}
RoadMeshCreator* Road::outerBand() const {
    return band(road.get(), kOuterName);
}

void Road::createRoad() {
    // Destroyed at once, so old and new road do not overlap within the frame. Path creator and
    // bands are new after each rebuild, so pointers to earlier ones must not be kept.
    if (engine::GameObject* old = road.get()) engine::destroyImmediate(old);
    road = nullptr;
    bezierPath = nullptr;
    std::vector<engine::Vector3> points;
    // Points whose object is gone are left out; if fewer than two remain, the old road is already
    // cleared and none replaces it.
    for (const engine::Handle<SplinePathPoint>& point : waypoints)
        if (point) points.push_back(point->transform().position());
    if (points.size() < 2) return;

    engine::GameObject* roadObject = engine::GameObject::create("Road", &transform());
    engine::GameObject* pathObject = engine::GameObject::create("Path", &roadObject->transform());
    // The path component reads its anchors in its object's space.
    for (engine::Vector3& p : points)
        p = pathObject->transform().inverseTransformPoint(p);
    auto* creator = pathObject->addComponent<engine::PathCreator>();
    creator->setBezierPath(engine::BezierPath(points, false, engine::PathSpace::xyz));
    creator->setVertexPathAccuracy(0.0f, 0.0f);
    road = roadObject;
    bezierPath = creator;
    const float length = creator->path().length();

    const SplineRoadPrefRefs* refs = SplineRoadPrefRefs::getInstance();
    // The inner band lies 0.21 - 0.2 = 0.01 higher and is 0.49 - 0.4 = 0.09 narrower on each side,
    // which leaves the coloured rim showing. Without a registry the bands are still built, with
    // null materials.
    const auto makeBand = [&](const char* name, std::shared_ptr<engine::Material> material, float halfWidth,
                              float lift) {
        engine::GameObject* object = engine::GameObject::create(name, &roadObject->transform());
        auto* mesh = object->addComponent<RoadMeshCreator>();
        mesh->bezierPath = creator;
        mesh->roadMaterial = std::move(material);
        mesh->undersideMaterial = refs ? refs->roadUnderMaterial : nullptr;
        // A road of length 10 gets a tiling of 15.
        mesh->textureTiling = length * kTilingPerUnit;
        mesh->flattenSurface = true;
        mesh->upVector = engine::Vector3::up();
        mesh->roadWidth = halfWidth;
        mesh->thickness = kThickness;
        mesh->positionOffset = engine::Vector3::up() * lift;
        // Comes last, once the fields the mesh depends on are filled.
        mesh->triggerUpdate();
    };
    makeBand(kInnerName, copyOf(refs ? refs->roadInnerMaterial : nullptr), kInnerHalfWidth, kInnerLift);
    std::shared_ptr<engine::Material> outer = copyOf(refs ? refs->roadOuterMaterial : nullptr);
    if (outer) outer->setColor(color);
    makeBand(kOuterName, std::move(outer), kOuterHalfWidth, kOuterLift);
}

void SplineRoadDrawer::describe(engine::TypeBuilder<SplineRoadDrawer>& t) {
    t.field("road", &SplineRoadDrawer::road).field("color", &SplineRoadDrawer::color);
}

void SplineRoadDrawer::drawRoad(const std::vector<engine::Handle<SplinePathPoint>>& waypoints) {
    if (!road) road = engine::GameObject::create("Road", &transform())->addComponent<Road>();
    road->waypoints = waypoints;
    road->color = color;
    road->createRoad();
}

}  // namespace SplineRoad

PP_TYPE_IMPL(SplineRoad::Road)
PP_TYPE_IMPL(SplineRoad::SplineRoadDrawer)
