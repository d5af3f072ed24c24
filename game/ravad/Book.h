// A book prop coloured from the level content when it starts: a colour whose alpha is 1 is given to the
// cover renderers' (or the title line's) own materials; a title line coloured like the cover is hidden.
// Other alphas leave the authored colours in place. generate() gives the renderers the three materials
// when a book is authored.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class Book : public engine::Behaviour {
    PP_TYPE(Book, engine::Behaviour)
  public:
    engine::Color coverColor;
    engine::Color titleLineColor;
    std::shared_ptr<engine::Material> insideMaterial;
    std::shared_ptr<engine::Material> coverMaterial;
    std::shared_ptr<engine::Material> titleLineMaterial;
    std::vector<engine::Handle<engine::Renderer>> cover;
    engine::Handle<engine::Renderer> titleLine;
    engine::Handle<engine::Renderer> inside;

    static void describe(engine::TypeBuilder<Book>& t);

    virtual void generate();
    // All four channels within 1e-5 of each other (squared difference below 1e-10).
    static bool sameColor(engine::Color a, engine::Color b);

  protected:
    void start() override;
};
