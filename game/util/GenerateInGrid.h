// A level-building step that lays template instances out in a grid; its actions do nothing in the game.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/math/vector3.h"
#include "game/util/DebugActionButtonHolder.h"
#include "game/util/Generator.h"

// Holds the settings of a grid of template instances and two buttons that stand for its actions. A
// press arrives in handleDebugButtonPressed, which routes it to generate() or to the inherited
// clearGenerated(), and both have empty bodies here. The buttons are left out of describe(), so
// only the layout settings are described as fields.
class GenerateInGrid : public Generator, public DebugActionButtonHolder {
    PP_TYPE(GenerateInGrid, Generator)
  public:
    DebugActionButton clear;
    DebugActionButton generateGrid;
    engine::AssetRef<engine::GameObject> prefab;
    engine::Vector3 count;
    engine::Vector3 itemSize;
    float itemScale = 1;
    engine::Vector3 itemRotation;
    bool intertwined = false;

    void generate() override {}
    void handleDebugButtonPressed(const DebugActionButton& property) override {
        // Buttons are told apart by address, so the caller must pass this object's own member, not
        // a copy.
        if (&property == &generateGrid) generate();
        if (&property == &clear) clearGenerated();
    }

    static void describe(engine::TypeBuilder<GenerateInGrid>& t) {
        t.field("prefab", &GenerateInGrid::prefab)
            .field("count", &GenerateInGrid::count)
            .field("itemSize", &GenerateInGrid::itemSize)
            .field("itemScale", &GenerateInGrid::itemScale)
            .field("itemRotation", &GenerateInGrid::itemRotation)
            .field("intertwined", &GenerateInGrid::intertwined);
    }
};
