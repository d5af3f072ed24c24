#include "game/roadsort/levels/visuals/CarPathVisualizers.h"

#include "engine/scene/game_object.h"

namespace RoadSort {

const engine::TypeInfo& CarPathVisualizer::typeFor(CarBodyType body, bool subwayMapGraphics) {
    if (subwayMapGraphics) return SubwayMapPathVisualizer::staticType();
    switch (body) {
        case CarBodyType::BulletTrain:
            return BulletTrainPathVisualizer::staticType();
        case CarBodyType::Locomotive:
        case CarBodyType::TrainWagon:
        case CarBodyType::Tram:
            return TrainPathVisualizer::staticType();
        case CarBodyType::Camel:
            return WideLinePathVisualizer::staticType();
        default:
            return CarPathVisualizer::staticType();
    }
}

RoadDrawer* CarPathVisualizer::createRoadDrawer() {
    RoadDrawer* drawer = PathVisualizer::createRoadDrawer();
    if (RoadSortRoadView* view = addRoadView(drawer->gameObject())) drawer->roadVisual = view;
    return drawer;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::CarPathVisualizer)
PP_TYPE_IMPL(RoadSort::BulletTrainPathVisualizer)
PP_TYPE_IMPL(RoadSort::LinePathVisualizer)
PP_TYPE_IMPL(RoadSort::SubwayMapPathVisualizer)
PP_TYPE_IMPL(RoadSort::TrainPathVisualizer)
PP_TYPE_IMPL(RoadSort::WideLinePathVisualizer)
