// The house-plan puzzle's level, the holder of the touch plane its controllers follow, and the family's
// registry of templates (the shape templates drawn from, the views and blocks copied for shapes and walls).
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/Level.h"
#include "game/core/PrefRefs.h"
#include "game/core/TouchPlaneBase.h"
#include "game/grid/BoardPiece.h"

namespace MoveIn {

class MoveInBlock;
class MoveInShapeView;
class MoveInWallView;

class MoveInTouchController : public engine::Behaviour {
    PP_TYPE_NAMED(MoveInTouchController, engine::Behaviour, "MoveIn.MoveInTouchController")
  public:
    static void describe(engine::TypeBuilder<MoveInTouchController>& t);

    engine::Handle<TouchPlaneBase> touchPlane;
};

class MoveInLevel : public Level {
    PP_TYPE_NAMED(MoveInLevel, Level, "MoveIn.MoveInLevel")
  public:
    static void describe(engine::TypeBuilder<MoveInLevel>& t);

    // The first active touch controller below the level (5 levels), found when the level wakes.
    engine::Handle<MoveInTouchController> touchController;

  protected:
    void awake() override;
};

class MoveInPrefRefs : public PrefRefs {
    PP_TYPE_NAMED(MoveInPrefRefs, PrefRefs, "MoveIn.MoveInPrefRefs")
  public:
    static void describe(engine::TypeBuilder<MoveInPrefRefs>& t);

    std::vector<engine::Handle<Jam::BoardPiece>> shapeTemplates;
    engine::Handle<MoveInShapeView> shapeView;
    engine::Handle<MoveInShapeView> shadowShapeView;
    engine::Handle<MoveInWallView> wallView;
    engine::Handle<MoveInBlock> highlightBlock;

    // The registry that woke last; none before.
    static MoveInPrefRefs* Instance() { return instance_.get(); }
    static MoveInPrefRefs* getInstance() { return Instance(); }

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline engine::Handle<MoveInPrefRefs> instance_;
};

}  // namespace MoveIn
