/*
 * Spans a rope between two transforms and takes it down again. generateChain lays this object's
 * own transform along the line between the ends, generates a blueprint in that local space, then
 * adds a rope, two renderers and two attachments to the same object before moving it under the
 * solver. The component owns the blueprint and the rope only borrows it, so the blueprint has to
 * outlive the rope's use of it.
 */
#include "game/balancescale/Chain.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/rope/chain_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"

namespace BalanceScale {

namespace {

// The tangents are opposite and lie along the chain, so the path through two such points stays a
// straight line. A zero direction gives zero tangents.
engine::RopeControlPoint controlPoint(engine::Vector3 position, engine::Vector3 direction, const char* name) {
    engine::RopeControlPoint p;
    p.position = position;
    p.inTangent = -direction;
    p.outTangent = direction;
    p.normal = engine::Vector3::up();
    p.mass = Chain::kPointMass;
    p.rotationalMass = Chain::kPointMass;
    p.thickness = 1;
    p.filter = Chain::kCollisionFilter;
    p.color = engine::Color::white();
    p.name = name;
    return p;
}

engine::ChainRenderer* addRenderer(engine::GameObject& object, engine::Rope* rope,
                                   std::shared_ptr<engine::Mesh> mesh,
                                   std::shared_ptr<engine::Material> material, float linkSize,
                                   std::vector<engine::ChainLinkModifier> modifiers) {
    auto* renderer = object.addComponent<engine::ChainRenderer>();
    renderer->rope = rope;
    renderer->linkMesh = std::move(mesh);
    renderer->linkScale = engine::Vector3::one() * linkSize;
    renderer->linkModifiers = std::move(modifiers);
    renderer->setSharedMaterial(std::move(material));
    return renderer;
}

}  // namespace

// The rope, blueprint and attachments are left out because generateChain creates them at run time.
void Chain::describe(engine::TypeBuilder<Chain>& t) {
    t.field("start", &Chain::start)
        .field("end", &Chain::end)
        .field("solver", &Chain::solver)
        .field("fixedParticleCount", &Chain::fixedParticleCount)
        .field("numParticles", &Chain::numParticles)
        .field("thickness", &Chain::thickness)
        .field("materialA", &Chain::materialA)
        .field("materialB", &Chain::materialB)
        .field("linkMesh", &Chain::linkMesh)
        .field("linkScale", &Chain::linkScale);
}

// Returns before touching anything when an end is missing, so rope and blueprint stay null and
// onDestroy copes with that.
void Chain::generateChain() {
    engine::Transform* from = start.get();
    engine::Transform* to = end.get();
    if (!from || !to) return;
    const engine::Vector3 a = from->position();
    const engine::Vector3 b = to->position();
    transform().setPosition((a + b) * 0.5f);
    transform().setRotation(engine::Quaternion::fromToRotation(engine::Vector3::right(), b - a));

    // The blueprint is in local space, so the ends are converted only after the transform has been
    // placed; moving it between here and the rope's creation would shift the chain off its ends.
    const engine::Vector3 p0 = transform().inverseTransformPoint(a);
    const engine::Vector3 p1 = transform().inverseTransformPoint(b);
    const float length = (p1 - p0).magnitude();
    const engine::Vector3 d = length > kCoincidentDistance ? (p1 - p0) / length : engine::Vector3::zero();

    blueprint = std::make_unique<engine::RopeBlueprint>();
    blueprint->thickness = thickness;
    // The start goes in first: the attachments below address the start as particle group 0 and the
    // end as group 1.
    blueprint->path.addControlPoint(controlPoint(p0, d, "start"));
    blueprint->path.addControlPoint(controlPoint(p1, d, "end"));
    blueprint->path.flushEvents();
    blueprint->resolution = kDefaultResolution;
    // Coincident ends have no length to share the particles over: the default resolution stays.
    const float pathLength = blueprint->path.length();
    // Scales the resolution so the particle count stays near numParticles whatever the length: 5
    // particles on a path of 1.6 with thickness 0.1 give 5 / 16 = 0.3125.
    if (fixedParticleCount && pathLength > kCoincidentDistance && thickness > 0)
        blueprint->resolution = float(numParticles) / (pathLength / thickness);
    blueprint->generate();

    engine::Rope* made = gameObject().addComponent<engine::Rope>();
    made->maxCompression = 1;
    made->setBlueprint(blueprint.get());
    rope = made;

    float largest = 0;
    if (linkMesh) {
        const engine::Vector3 size = linkMesh->bounds().size();
        largest = std::max({size.x, size.y, size.z});
    }
    // Without a mesh, largest stays 0 and so does the link size. With a largest extent of 0.0173
    // and linkScale 1 it is 2 * 0.0173 * 200 = 6.92.
    const float linkSize = 2 * largest * linkScale * kLinkScaleFactor;
    // A zero scale collapses a link, so each renderer skips every other one: materialB draws the
    // first of each pair, materialA the second, turned by 90 degrees.
    const engine::ChainLinkModifier none{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    addRenderer(gameObject(), made, linkMesh, materialA, linkSize,
                {none, {{0, 0, 0}, {1, 1, 1}, {0, 0, 90}}});
    addRenderer(gameObject(), made, linkMesh, materialB, linkSize, {{{0, 0, 0}, {1, 1, 1}, {0, 0, 0}}, none});

    auto* fixed = gameObject().addComponent<engine::ParticleAttachment>();
    fixed->target = from->parent();
    fixed->particleGroup = 0;
    fixed->setAttachmentType(engine::AttachmentType::Static);
    auto* moving = gameObject().addComponent<engine::ParticleAttachment>();
    moving->target = to->parent();
    moving->particleGroup = 1;
    moving->setAttachmentType(engine::AttachmentType::Dynamic);
    attachments = {fixed, moving};

    if (engine::RopeSolver* owner = solver.get()) transform().setParent(&owner->transform(), true);
}

// The handle is resolved only after the wait, since the attachment may be destroyed in the
// meantime.
engine::Task Chain::doMakeDynamic(engine::Handle<engine::ParticleAttachment> att) {
    co_await engine::waitSeconds(kDynamicDelaySeconds);
    if (engine::ParticleAttachment* a = att.get()) a->setAttachmentType(engine::AttachmentType::Dynamic);
}

void Chain::onDestroy() {
    for (auto& a : attachments)
        if (engine::ParticleAttachment* attachment = a.get()) engine::destroy(attachment);
    attachments.clear();
    if (engine::Rope* r = rope.get()) {
        // The rope lets go of the blueprint before it is freed.
        r->setBlueprint(nullptr);
        engine::destroy(r);
    }
    blueprint.reset();
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::Chain)
