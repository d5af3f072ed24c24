// A polyomino template: shape(col, row) true marks a filled square, col along grid x and row along grid y
// (world z), each an offset from the shape's anchor cell. Consumers walk it column by column.
#pragma once

#include "engine/scene/component.h"
#include "game/util/Array2D.h"

namespace Jam {

class BoardPiece : public engine::Behaviour {
    PP_TYPE_NAMED(BoardPiece, engine::Behaviour, "Jam.BoardPiece")
  public:
    static void describe(engine::TypeBuilder<BoardPiece>& t) {
        t.field("width", &BoardPiece::width)
            .field("height", &BoardPiece::height)
            .field("shape", &BoardPiece::shape);
    }

    // The size the template is authored at.
    int width = 3;
    int height = 3;
    Array2D<bool> shape;
};

}  // namespace Jam
