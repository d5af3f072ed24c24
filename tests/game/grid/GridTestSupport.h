// Occupants for the grid tests: a component occupant (held weakly by the registry) and a plain one, both
// recording what they were asked.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/grid/CellComponent.h"

namespace gridtest {

class Occupant : public engine::Behaviour, public Jam::CellComponent {
  public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    bool allows = true;
    std::function<void()> onPlaced;

    void handlePlaced(Jam::CellPlaceable*, IntVec2) override {
        if (journal) journal->push_back(label + " placed");
        if (onPlaced) onPlaced();
    }
    bool canPlace(Jam::CellPlaceable*, IntVec2) override {
        if (journal) journal->push_back(label + " asked");
        if (onPlaced) onPlaced();
        return allows;
    }
};

// Another occupant type, for the typed lookups.
class OtherOccupant : public Occupant {};

class PlainOccupant : public Jam::CellComponent {
  public:
    void handlePlaced(Jam::CellPlaceable*, IntVec2) override {}
    bool canPlace(Jam::CellPlaceable*, IntVec2) override { return true; }
};

}  // namespace gridtest
