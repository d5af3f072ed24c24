/*
 * Enters the types of the grid puzzles in the engine's type registry, in one call that first
 * registers the scene and core types they build on. The order runs from shared grid types to the
 * two puzzles that derive from them.
 */
#include "game/grid/RegisterGridTypes.h"
#include "game/grid/TouchPoint.h"

#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/grid/Board.h"
#include "game/grid/BoardPiece.h"
#include "game/grid/BoardView.h"
#include "game/grid/Grid.h"
#include "game/grid/GridPosition.h"
#include "game/grid/GridToggle.h"
#include "game/grid/JamCharacter.h"
#include "game/grid/JamLevel.h"
#include "game/grid/blockblast/BlockBlastBoard.h"
#include "game/grid/blockblast/BlockBlastLevel.h"
#include "game/grid/blockblast/BlockBlastShape.h"
#include "game/grid/movein/MoveInHouse.h"
#include "game/grid/movein/MoveInLevel.h"
#include "game/grid/movein/MoveInShape.h"
#include "game/grid/movein/MoveInShapeController.h"
#include "game/grid/movein/MoveInShapeSpawner.h"

namespace game {

// A new component kind for these puzzles needs its own line here, besides the type macro in its
// class and the matching PP_TYPE_IMPL in one source file. Keep a base class ahead of the classes
// derived from it, as the list does for Grid and TouchPoint.
void registerGridTypes() {
    // These two calls come first because the grid types rest on them: GridPosition and GridToggle
    // are engine behaviours, and BlockBlastLevel extends the core Level.
    engine::registerSceneTypes();
    registerCoreTypes();
    engine::TypeRegistry::add<Jam::Grid>();
    // Base of BlockBlastBlock, which is added further down with its puzzle.
    engine::TypeRegistry::add<PuzzleCore::TouchPoint>();
    engine::TypeRegistry::add<Jam::GridPosition>();
    engine::TypeRegistry::add<Jam::BoardPiece>();
    engine::TypeRegistry::add<Jam::GridToggle>();
    engine::TypeRegistry::add<Jam::Board>();
    engine::TypeRegistry::add<Jam::Board3D>();
    engine::TypeRegistry::add<Jam::Grid3D>();
    engine::TypeRegistry::add<Jam::BoardManager>();
    engine::TypeRegistry::add<Jam::SimpleBoardView>();
    engine::TypeRegistry::add<Jam::SimpleGridView>();
    engine::TypeRegistry::add<Jam::SimpleBoardPieceView>();
    engine::TypeRegistry::add<Jam::BoardViewManager>();
    // Jam::Level is a namespace here, not the global Level class that the puzzle levels extend.
    // JamLevel and JamCharacter are plain engine objects rather than behaviours, so they can't be
    // attached to a game object as components.
    engine::TypeRegistry::add<Jam::Level::JamLevel>();
    engine::TypeRegistry::add<Jam::Character::JamCharacter>();
    // The house-plan puzzle.
    engine::TypeRegistry::add<MoveIn::MoveInLevel>();
    engine::TypeRegistry::add<MoveIn::MoveInTouchController>();
    engine::TypeRegistry::add<MoveIn::MoveInPrefRefs>();
    engine::TypeRegistry::add<MoveIn::MoveInRoom>();
    engine::TypeRegistry::add<MoveIn::MoveInPath>();
    engine::TypeRegistry::add<MoveIn::MoveInHouse>();
    engine::TypeRegistry::add<MoveIn::MoveInHouseView>();
    engine::TypeRegistry::add<MoveIn::MoveInRoomView>();
    engine::TypeRegistry::add<MoveIn::MoveInWall>();
    engine::TypeRegistry::add<MoveIn::MoveInWallView>();
    engine::TypeRegistry::add<MoveIn::MoveInBlock>();
    engine::TypeRegistry::add<MoveIn::MoveInShape>();
    engine::TypeRegistry::add<MoveIn::MoveInShapeView>();
    engine::TypeRegistry::add<MoveIn::MoveInShadowShape>();
    engine::TypeRegistry::add<MoveIn::MoveInShadowShapeView>();
    engine::TypeRegistry::add<MoveIn::MoveInShapeController>();
    engine::TypeRegistry::add<MoveIn::MoveInBoard>();
    engine::TypeRegistry::add<MoveIn::MoveInBoardView>();
    engine::TypeRegistry::add<MoveIn::MoveInShapeSpawner>();
    // The block-placement puzzle.
    engine::TypeRegistry::add<BlockBlast::BlockBlastLevel>();
    engine::TypeRegistry::add<BlockBlast::BlockBlastTouchController>();
    engine::TypeRegistry::add<BlockBlast::BlockBlastPrefRefs>();
    // Extends Jam::Grid from the top of the list, but replaces its start(), so the two types are
    // not interchangeable at run time.
    engine::TypeRegistry::add<BlockBlast::BlockBlastGrid>();
    engine::TypeRegistry::add<BlockBlast::BlockBlastBoard>();
    engine::TypeRegistry::add<BlockBlast::BlockBlastBoardView>();
    engine::TypeRegistry::add<BlockBlast::BlockBlastBlock>();
    engine::TypeRegistry::add<BlockBlast::BlockBlastShape>();
    engine::TypeRegistry::add<BlockBlast::BlockBlastShapeView>();
    engine::TypeRegistry::add<BlockBlast::BlockBlastShapePanel>();
    engine::TypeRegistry::add<BlockBlast::BlockBlastShapeSpawnPoint>();
    // The manager has no fields or behaviour of its own, like the spawn point above and the shadow
    // view below; the entry is what makes it known to the registry by name.
    engine::TypeRegistry::add<BlockBlast::BlockBlastManager>();
    engine::TypeRegistry::add<BlockBlast::BlockBlastShadowShape>();
    engine::TypeRegistry::add<BlockBlast::BlockBlastShadowShapeView>();
}

}  // namespace game
