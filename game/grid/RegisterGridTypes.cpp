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

namespace game {

void registerGridTypes() {
    engine::registerSceneTypes();
    registerCoreTypes();
    engine::TypeRegistry::add<Jam::Grid>();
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
    engine::TypeRegistry::add<Jam::Level::JamLevel>();
    engine::TypeRegistry::add<Jam::Character::JamCharacter>();
}

}  // namespace game
