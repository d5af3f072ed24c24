/*
 * Applies a book's look in two separate ways. generate() assigns shared materials to the
 * renderers, while start() recolours the materials of single renderers and may hide the title
 * line. Neither calls the other, and empty renderer handles are skipped in both.
 */
#include "game/ravad/Book.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"

void Book::describe(engine::TypeBuilder<Book>& t) {
    t.field("coverColor", &Book::coverColor)
        .field("titleLineColor", &Book::titleLineColor)
        .field("insideMaterial", &Book::insideMaterial)
        .field("coverMaterial", &Book::coverMaterial)
        .field("titleLineMaterial", &Book::titleLineMaterial)
        .field("cover", &Book::cover)
        .field("titleLine", &Book::titleLine)
        .field("inside", &Book::inside);
}

// Alpha counts as well. A single channel that is off by 1/255 already gives about 1.5e-5, far
// above the limit, so the colours then differ.
bool Book::sameColor(engine::Color a, engine::Color b) {
    const engine::Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

void Book::start() {
    if (engine::mathf::approximately(coverColor.a, 1)) {
        for (engine::Handle<engine::Renderer>& r : cover)
            if (engine::Renderer* renderer = r.get())
                if (auto material = renderer->material()) material->setColor(coverColor);
    }
    // Alpha works as a switch here, apart from the cover's. As the comparison includes alpha, a
    // title line that passes this test is hidden only if the cover's alpha is about 1 too.
    if (engine::mathf::approximately(titleLineColor.a, 1)) {
        if (engine::Renderer* renderer = titleLine.get()) {
            if (sameColor(titleLineColor, coverColor)) {
                renderer->gameObject().setActive(false);
            } else if (auto material = renderer->material()) {
                material->setColor(titleLineColor);
            }
        }
    }
}

void Book::generate() {
    for (engine::Handle<engine::Renderer>& r : cover)
        if (engine::Renderer* renderer = r.get()) renderer->setSharedMaterial(coverMaterial);
    if (engine::Renderer* renderer = inside.get()) renderer->setSharedMaterial(insideMaterial);
    if (engine::Renderer* renderer = titleLine.get()) renderer->setSharedMaterial(titleLineMaterial);
}

PP_TYPE_IMPL(Book)
