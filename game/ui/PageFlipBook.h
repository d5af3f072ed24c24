// A book that turns its pages by itself: it shows one page object at a time, each for pageSeconds, and
// after the last one fires autoFlipEnded once.
#pragma once

#include <vector>

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class PageFlipBook : public engine::Behaviour {
    PP_TYPE(PageFlipBook, engine::Behaviour)
  public:
    std::vector<engine::Handle<engine::GameObject>> pages;
    float pageSeconds = 1;
    engine::PersistentEvent<> autoFlipEnded;

    static void describe(engine::TypeBuilder<PageFlipBook>& t) {
        t.field("pages", &PageFlipBook::pages)
            .field("pageSeconds", &PageFlipBook::pageSeconds)
            .field("autoFlipEnded", &PageFlipBook::autoFlipEnded);
    }

  protected:
    void start() override { startTask(doFlip()); }

  private:
    void showPage(size_t index);
    engine::Task doFlip();
};
