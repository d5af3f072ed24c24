/*
 * Turns a table of strip specs into extruded meshes along a road's path. draw() first lets the
 * style adjust the level, then reads the road offset, has ensureStrips() match one object to each
 * table row, and fills in each object's mesh creator before triggering its update. objects and
 * tops_ run parallel to the table by index, so the three must keep the same length and order.
 * Materials come from the registry, with built-in ones filling the gaps.
 */
#include "game/roadsort/levels/visuals/RoadStripView.h"

#include <algorithm>

#include "engine/math/vector3.h"
#include "engine/scene/engine_state.h"
#include "game/roadsort/board/RoadSortRoad.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/visuals/RoadViews.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

// The materials a style takes where the registry names none (boards built without the family's scene).
struct BuiltInRoadMaterials {
    std::shared_ptr<engine::Material> inner, greyInner, trainInner, outer, under;
    BuiltInRoadMaterials() {
        const auto make = [](const char* name, engine::Color color) {
            auto material = engine::Material::create("Standard", name);
            material->setColor(color);
            return material;
        };
        inner = make("Road Inner", {0.23f, 0.25f, 0.33f, 1.0f});
        greyInner = make("Grey Road Inner", {0.55f, 0.58f, 0.64f, 1.0f});
        trainInner = make("Train Inner", {0.45f, 0.4f, 0.36f, 1.0f});
        outer = make("Road Outer", {1.0f, 1.0f, 1.0f, 1.0f});
        under = make("Road Under", {0.17f, 0.19f, 0.28f, 1.0f});
    }
};

std::shared_ptr<engine::Material> pick(std::shared_ptr<engine::Material> named,
                                       const std::shared_ptr<engine::Material>& builtIn) {
    return named ? named : builtIn;
}

}  // namespace

// Looks only in objects, which ensureStrips() fills; where two rows share a name, the earlier
// row's strip is the one found.
RoadMeshCreator* RoadStripView::strip(const char* name) const {
    for (const auto& object : objects)
        if (object && object->name() == name) return object->getComponent<RoadMeshCreator>();
    return nullptr;
}

void RoadStripView::ensureStrips() {
    const std::span<const RoadStripSpec> table = strips();
    objects.resize(table.size());
    tops_.resize(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        engine::Handle<engine::GameObject>& object = objects[i];
        // A strip that is still usable is kept along with its material, which is what lets a
        // redraw rebuild it in place.
        if (object && !object->isDestroyed() && object->getComponent<RoadMeshCreator>()) continue;
        const char* name = table[i].inner ? kInnerName : kOuterName;
        object = {};
        // Dropping the instance makes draw() create a fresh one for the replaced strip.
        tops_[i] = nullptr;
        // A copy of a drawn road brings its strips along; they are rebuilt in place.
        for (engine::Transform* childTransform : transform().children()) {
            if (object) break;
            engine::GameObject& child = childTransform->gameObject();
            // The search of objects keeps a child already held by one row from being adopted by
            // another row with the same name.
            if (child.name() == name && !child.isDestroyed() && child.getComponent<RoadMeshCreator>() &&
                std::find(objects.begin(), objects.end(), engine::Handle<engine::GameObject>(&child)) ==
                    objects.end())
                object = &child;
        }
        if (!object) {
            engine::GameObject* made = PrefabUtils::newGameObject(&transform(), name);
            made->addComponent<RoadMeshCreator>();
            object = made;
        }
    }
}

void RoadStripView::draw() {
    RoadSortRoad* r = road.get();
    // Without a path the strips of an earlier draw are left as they are.
    if (!r || !r->bezierPath) return;
    RoadSortLevel* level = getComponentInParent<RoadSortLevel>(true);
    // Must come before getRoadOffsetY(): a style such as WideLineRoadView sets the level's offset
    // here, and the heights below use the result.
    if (level) prepareLevel(*level);
    const float offset = level ? level->getRoadOffsetY() : kDefaultRoadOffsetY;
    const float cell = r->board && r->board->grid ? r->board->grid->totalCellSize() : 1.0f;
    const float length = r->bezierPath->path().length();

    const BuiltInRoadMaterials& builtIn = engine::engineState<BuiltInRoadMaterials>();
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    const auto named = [refs](std::shared_ptr<engine::Material> RoadSortPrefRefs::*field) {
        return refs ? refs->*field : std::shared_ptr<engine::Material>{};
    };
    const std::shared_ptr<engine::Material> under =
        pick(named(&RoadSortPrefRefs::roadUnderMaterial), builtIn.under);

    ensureStrips();
    const std::span<const RoadStripSpec> table = strips();
    for (size_t i = 0; i < table.size(); ++i) {
        const RoadStripSpec& spec = table[i];
        RoadMeshCreator* creator = objects[i]->getComponent<RoadMeshCreator>();
        std::shared_ptr<engine::Material>& top = tops_[i];
        // Each strip draws with its own instance of its top material, made once and kept across draws.
        if (!top) {
            std::shared_ptr<engine::Material> source;
            // A new StripTop value needs its own case, because source is dereferenced after the
            // switch.
            switch (spec.top) {
                case StripTop::RoadInner:
                    source = pick(named(&RoadSortPrefRefs::roadInnerMaterial), builtIn.inner);
                    break;
                case StripTop::GreyRoadInner:
                    source = pick(named(&RoadSortPrefRefs::greyRoadInnerMaterial), builtIn.greyInner);
                    break;
                case StripTop::TrainInner:
                    source = pick(named(&RoadSortPrefRefs::trainInnerMaterial), builtIn.trainInner);
                    break;
                case StripTop::TintedOuter:
                    source = pick(named(&RoadSortPrefRefs::roadOuterMaterial), builtIn.outer);
                    break;
            }
            // A separate instance keeps setColor() below from tinting the shared source material
            // and, with it, other roads.
            top = engine::Material::instantiate(*source);
        }
        // Set on every draw, so a kept instance follows a changed road colour.
        if (spec.top == StripTop::TintedOuter) top->setColor(r->color);

        creator->bezierPath = r->bezierPath;
        creator->flattenSurface = true;
        creator->upVector = engine::Vector3::up();
        creator->roadMaterial = top;
        creator->undersideMaterial = spec.top == StripTop::GreyRoadInner ? top : under;
        // With 1.5 per length, a path of length 4 gets a tiling of 6.
        creator->textureTiling = spec.tilingPerLength > 0.0f ? length * spec.tilingPerLength : 1.0f;
        creator->roadWidth = spec.widthCells * cell;
        // For the outer strip of SimpleRoadSortRoadView and a road offset of 0.25, the thickness
        // is 0.5 + 0.25 = 0.75 and the height 0 + 0.25 = 0.25.
        creator->thickness = spec.thickness + (spec.thicknessAddsOffset ? offset : 0.0f);
        creator->positionOffset =
            engine::Vector3::up() * (spec.height + (spec.heightAddsOffset ? offset : 0.0f));
        creator->startPadding = spec.startPadding;
        creator->endPadding = spec.endPadding;
        // Comes last, so the update sees the fields set above.
        creator->triggerUpdate();
    }
}

// The rows of kStrips do not add the offset, so this does not move the style's own strips; it
// changes the value the level gives to whatever else reads it.
void WideLineRoadView::prepareLevel(RoadSortLevel& level) {
    level.setRoadOffsetY(kRoadOffsetY);
}

// The single row's height of 0.06 is absolute too, 0.01 above the offset set here.
void SubwayMapRoadView::prepareLevel(RoadSortLevel& level) {
    level.setRoadOffsetY(kRoadOffsetY);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadStripView)
PP_TYPE_IMPL(RoadSort::InnerRoadVisual)
PP_TYPE_IMPL(RoadSort::LineRoadView)
PP_TYPE_IMPL(RoadSort::BulletTrainTracksRoadView)
PP_TYPE_IMPL(RoadSort::TrainTracksRoadView)
PP_TYPE_IMPL(RoadSort::WideLineRoadView)
PP_TYPE_IMPL(RoadSort::SubwayMapRoadView)
PP_TYPE_IMPL(RoadSort::MockRoadSortRoadView)
