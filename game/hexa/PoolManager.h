// The object pool of the hexagon board: ready-made, inactive board cells, cells and stacks, copied from
// their templates, handed out first in, first out and given back for reuse. A pooled object is inactive,
// a child of poolParent, at local zero with no rotation and scale one; a handed-out object is active,
// without parent, with that same local pose. When a list is empty a new copy is made (the pool grows), so
// amounts of 0 work. Giving back an object that is already in its list changes nothing, so no object is
// ever handed out twice.
#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Hexa {

class BottomCell;
class HexaCell;
class HexaColumn;

class PoolManager : public engine::Behaviour {
    PP_TYPE(PoolManager, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> poolParent;
    int initBottomCellAmount = 0;
    std::deque<engine::Handle<BottomCell>> bottomCellPools;
    engine::Handle<engine::GameObject> bottomCellTemplate;
    int initHexCellAmount = 0;
    std::deque<engine::Handle<HexaCell>> hexaCellPools;
    engine::Handle<engine::GameObject> hexaCellTemplate;
    int initHexaColumnAmount = 0;
    std::deque<engine::Handle<HexaColumn>> hexaColumnPools;
    engine::Handle<engine::GameObject> hexaColumnTemplate;

    static void describe(engine::TypeBuilder<PoolManager>& t);

    // Fills the three lists with their amounts of fresh copies (new lists each time).
    void initPool();
    BottomCell* getBottomCell();
    HexaCell* getHexaCell();
    HexaColumn* getHexaColumn();
    void removeBottomCell(BottomCell* bottomCell);
    void removeHexaCell(HexaCell* hexaCell);
    void removeHexaColumn(HexaColumn* hexaColumn);

  private:
    template <class T>
    void fill(std::deque<engine::Handle<T>>& pool, const engine::Handle<engine::GameObject>& source,
              int amount);
    template <class T>
    T* take(std::deque<engine::Handle<T>>& pool, const engine::Handle<engine::GameObject>& source);
    template <class T>
    void giveBack(std::deque<engine::Handle<T>>& pool, T* object);
    // A copy of the template, or nullptr (logged) when the template is missing or lacks the component.
    template <class T>
    T* copyOf(const engine::Handle<engine::GameObject>& source);
    void resetPose(engine::Transform& t) const;
};

}  // namespace Hexa
