/*
 * Finds the guide point whose control point is transformed and supplies the point that receives
 * the result. Subclasses read through controlPoint() and write to what
 * ensureTransformedControlPoint() returns, which works before or after start() because the point
 * is created on first demand.
 */
#include "game/guidepoints/ik/ControlPointTransformation.h"

#include "engine/scene/game_object.h"
#include "game/core/Level.h"

void ControlPointTransformation::describe(engine::TypeBuilder<ControlPointTransformation>& t) {
    t.field("guidePoint", &ControlPointTransformation::guidePoint)
        .field("transformedControlPoint", &ControlPointTransformation::transformedControlPoint);
}

void ControlPointTransformation::awake() {
    // A guide point that is already set wins over the one on this object.
    if (!guidePoint.get()) guidePoint = gameObject().getComponent<GuidePoint>();
}

void ControlPointTransformation::start() {
    ensureTransformedControlPoint();
}

engine::Transform* ControlPointTransformation::controlPoint() const {
    GuidePoint* owner = guidePoint.get();
    return owner ? owner->controlPoint.get() : nullptr;
}

engine::Transform* ControlPointTransformation::ensureTransformedControlPoint() {
    // Makes repeated calls harmless: a live point is returned as it is, without being moved.
    if (engine::Transform* existing = transformedControlPoint.get()) return existing;
    Level* level = gameObject().getComponentInParent<Level>(true);
    engine::Transform* parent = level ? &level->transform() : nullptr;
    engine::Transform* created = &engine::GameObject::create("TransformedControlPoint", parent)->transform();
    // Starts on the control point when there is one; otherwise the new point keeps the position it
    // was created with.
    if (engine::Transform* source = controlPoint()) created->setPosition(source->position());
    transformedControlPoint = created;
    return created;
}

PP_TYPE_IMPL(ControlPointTransformation)
