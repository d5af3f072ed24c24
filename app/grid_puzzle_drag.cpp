/*
 * Plays a house plan or block placement level with injected touches, as a state machine that step
 * advances once per call. An idle frame starts a drag through begin or, once kDrags of them are
 * made, taps "Done"; a drag then goes through holding, moving and releasing to a rest that leads
 * back to idle. The count drags_ picks both the shape and the offset. Shapes and offsets are in
 * world units and pass through screenOf when the drag starts; from then on the finger moves in
 * screen pixels.
 */
#include "app/grid_puzzle_drag.h"

#include <vector>

#include "engine/input/input_injector.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/Level.h"
#include "game/grid/blockblast/BlockBlastBoard.h"
#include "game/grid/blockblast/BlockBlastLevel.h"
#include "game/grid/blockblast/BlockBlastShape.h"
#include "game/grid/movein/MoveInHouse.h"
#include "game/grid/movein/MoveInLevel.h"
#include "game/grid/movein/MoveInShape.h"
#include "game/grid/movein/MoveInShapeController.h"
#include "game/util/TransformUtils.h"

namespace {

// Where each drag takes the finger, in world units from the grabbed block.
const engine::Vector3 kHouseDrags[] = {{0, 0, 2}, {1, 0, 0}, {0, 0, -1}};
// Both tables are read at drags_ % kDrags, so each needs at least kDrags entries.
const engine::Vector3 kBoardDrags[] = {{0, 0, 5}, {-1, 0, 6}, {2, 0, 4}};

std::string text(IntVec2 c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

engine::Vector2 screenOf(engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Vector3 p = camera->worldToScreenPoint(world);
    return {p.x, p.y};
}

// Collects the shapes that have a view with blocks, since begin presses on the first block, and
// wraps the index around them: with two ready shapes, drags 0, 1 and 2 take shapes 0, 1 and 0.
// Null means that none is ready.
MoveIn::MoveInShape* houseShape(Level& level, int index) {
    auto* controller = TransformUtils::find<MoveIn::MoveInShapeController>(&level.transform(), 5, false);
    if (!controller) return nullptr;
    std::vector<MoveIn::MoveInShape*> ready;
    for (const auto& handle : controller->shapes)
        if (MoveIn::MoveInShape* s = handle.get(); s && s->view && !s->view->blocks.empty())
            ready.push_back(s);
    return ready.empty() ? nullptr : ready[size_t(index) % ready.size()];
}

// Works like houseShape, but also passes over a shape that is still moving back, as its block
// would not stay where the press is aimed.
BlockBlast::BlockBlastShape* boardShape(Level& level, int index) {
    auto* panel = TransformUtils::find<BlockBlast::BlockBlastShapePanel>(&level.transform(), 5, false);
    if (!panel) return nullptr;
    std::vector<BlockBlast::BlockBlastShape*> ready;
    for (const auto& handle : panel->shapes)
        if (BlockBlast::BlockBlastShape* s = handle.get();
            s && s->view && !s->view->blocks.empty() && !s->movingBack)
            ready.push_back(s);
    return ready.empty() ? nullptr : ready[size_t(index) % ready.size()];
}

}  // namespace

bool GridPuzzleDrag::playsByDragging(Level& level) {
    return dynamic_cast<MoveIn::MoveInLevel*>(&level) || dynamic_cast<BlockBlast::BlockBlastLevel*>(&level);
}

// On false neither phase_ nor drags_ has changed, so step stays idle and tries the same drag again
// on the next frame.
bool GridPuzzleDrag::begin(Level& level) {
    engine::Vector3 block;
    engine::Vector3 offset;
    if (dynamic_cast<MoveIn::MoveInLevel*>(&level)) {
        MoveIn::MoveInShape* shape = houseShape(level, drags_);
        if (!shape) return false;  // the spawner has placed none yet
        shape_ = shape;
        block = shape->view->blocks.front()->transform().position();
        offset = kHouseDrags[drags_ % kDrags];
        // The starting cell has to be read before the touch goes down; finishDrag prints it beside
        // the cell reached.
        from_ = text(shape->gridPosition->getCell());
    } else {
        BlockBlast::BlockBlastShape* shape = boardShape(level, drags_);
        if (!shape) return false;
        shape_ = shape;
        block = shape->view->blocks.front()->transform().position();
        offset = kBoardDrags[drags_ % kDrags];
    }
    finger_ = screenOf(block);
    target_ = screenOf(block + offset);
    engine::InputInjector::beginTouch(0, finger_);
    phase_ = Phase::Holding;
    frames_ = 0;
    return true;
}

// Reads the result before the finger is lifted, because the highlight and the held flag describe a
// drag in progress. If the shape is gone, both casts give null and nothing is printed, yet the
// touch is still ended and the drag counted.
void GridPuzzleDrag::finishDrag(Level& level) {
    const std::string number = std::to_string(drags_ + 1);
    if (auto* shape = dynamic_cast<MoveIn::MoveInShape*>(shape_.get())) {
        print_("house plan drag " + number + ": shape from " + from_ + " to " +
               text(shape->gridPosition->getCell()) + (shape->isDragged() ? "" : ", not held"));
    } else if (auto* shape = dynamic_cast<BlockBlast::BlockBlastShape*>(shape_.get())) {
        auto* board = TransformUtils::find<BlockBlast::BlockBlastBoard>(&level.transform(), 5, false);
        const size_t cells = board ? board->highlightedBlocks.size() : 0;
        print_("block placement drag " + number + ": " + std::to_string(cells) + " cells highlighted" +
               (shape->dragged ? "" : ", not held"));
    }
    engine::InputInjector::endTouch(0, finger_);
    shape_ = nullptr;
    ++drags_;
    phase_ = Phase::Resting;
    frames_ = 0;
}

void GridPuzzleDrag::tapDone(Level& level) {
    const engine::Transform* done = nullptr;
    std::vector<engine::Button*> buttons;
    TransformUtils::findAll<engine::Button>(&level.transform(), buttons, 6, false);
    for (engine::Button* button : buttons)
        if (button->gameObject().name() == "Done") done = &button->transform();
    // Set before the outcome of the search is known, so a level without the button gets one
    // message and no further attempts.
    phase_ = Phase::Done;
    if (!done) {
        print_("grid puzzle: no \"Done\" button to end the level");
        return;
    }
    // Corners 0 and 2 are opposite, so their average is the centre: (100, 40) and (300, 100) give
    // (200, 70).
    const auto corners = engine::RectTransform::of(done->gameObject()).worldCorners();
    engine::InputInjector::tap(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

bool GridPuzzleDrag::step(Level& level) {
    // True for a new level and also after stop, which empties level_; in both cases the drags are
    // counted from zero again.
    if (level_.get() != &level) {
        stop();
        level_ = &level;
        drags_ = 0;
        phase_ = Phase::Idle;
    }
    switch (phase_) {
        case Phase::Idle:
            if (drags_ >= kDrags)
                tapDone(level);
            else
                begin(level);
            return true;
        case Phase::Holding:
            if (++frames_ >= kHoldFrames) phase_ = Phase::Moving;
            return true;
        case Phase::Moving: {
            const engine::Vector2 left = target_ - finger_;
            const float distance = left.magnitude();
            // With 20 pixels left the finger moves 8, then 8, then the last 4 straight onto the
            // target. A distance of zero ends here too, which keeps it out of the division below.
            if (distance <= kStepPixels) {
                finger_ = target_;
                engine::InputInjector::moveTouch(0, finger_);
                phase_ = Phase::Releasing;
            } else {
                finger_ = finger_ + left * (kStepPixels / distance);
                engine::InputInjector::moveTouch(0, finger_);
            }
            return true;
        }
        case Phase::Releasing:
            // The last movement has been handled: the shape stands where the finger took it.
            finishDrag(level);
            return true;
        case Phase::Resting:
            if (++frames_ >= kRestFrames) phase_ = Phase::Idle;
            return true;
        case Phase::Done:
            return true;
    }
    return true;
}

void GridPuzzleDrag::stop() {
    // Has to come before phase_ is reset, since dragging() tells from the phase whether a finger
    // is down.
    if (dragging()) engine::InputInjector::endTouch(0, finger_);
    shape_ = nullptr;
    level_ = nullptr;
    phase_ = Phase::Idle;
}
