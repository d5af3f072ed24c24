/*
 * Binds the panel's image, text and duration to template field names; no code here reads the
 * values back.
 */
#include "game/ui/SimpleIconMessagePanel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

void SimpleIconMessagePanel::describe(engine::TypeBuilder<SimpleIconMessagePanel>& t) {
    t.field("image", &SimpleIconMessagePanel::image)
        .field("text", &SimpleIconMessagePanel::text)
        .field("duration", &SimpleIconMessagePanel::duration);
}

PP_TYPE_IMPL(SimpleIconMessagePanel)
