// A cell of the hexagon board. It owns one stack (which may be empty), shows its normal, highlighted or
// locked look, and finds its same-coloured neighbours by six rays along the board, clockwise from its
// forward direction in steps of 60 degrees.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/GameLayers.h"

namespace Hexa {

class HexaColumn;

class BottomCell : public engine::Behaviour {
    PP_TYPE(BottomCell, engine::Behaviour)
  public:
    static constexpr const char* kTag = "BottomCell";
    static constexpr float kNeighbourRayLength = 1.5f;
    static constexpr float kSelectedLift = 0.25f;

    int row = 0;
    int column = 0;
    engine::Handle<HexaColumn> hexaColumn;
    engine::Handle<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Material> cellMaterial;
    std::shared_ptr<engine::Material> cellSelectedMaterial;
    std::shared_ptr<engine::Material> lockMaterial;
    engine::Handle<engine::GameObject> lockObj;
    bool isLock = false;
    int bottomMask = int(game::GameLayers::mask(game::GameLayers::kBottomCell));
    std::vector<engine::Handle<BottomCell>> nearCellList;

    static void describe(engine::TypeBuilder<BottomCell>& t);

    void initBottomCell(bool isLockCell);
    // Takes a stack from the pool and stands it on this cell.
    void createColumn();
    void selectCell();
    void unSelectCell();
    void lockCell();
    void openCell();
    // The physics scene is brought up to date first unless the caller has just done so for many cells.
    void getNearCells(bool syncTransforms = true);
    void clearBottomCell() { hexaColumn = {}; }
    // A locked cell has no way to open yet.
    void unLockCell() {}
    void watchAds() {}

  private:
    void setLook(const std::shared_ptr<engine::Material>& material, float lift);

    // The six ray directions of the last refresh, kept while the cell's forward keeps its bits.
    engine::Vector3 rayForward_;
    std::array<engine::Vector3, 6> rayDirections_{};
    bool hasRayDirections_ = false;
};

}  // namespace Hexa
