/*
 * Steps through the pages in a task. The last page stays active afterwards, and a book without
 * pages fires autoFlipEnded at once.
 */
#include "game/ui/PageFlipBook.h"

void PageFlipBook::showPage(size_t index) {
    for (size_t k = 0; k < pages.size(); ++k)
        if (engine::GameObject* page = pages[k].get()) page->setActive(k == index);
}

engine::Task PageFlipBook::doFlip() {
    for (size_t k = 0; k < pages.size(); ++k) {
        showPage(k);
        co_await engine::waitSeconds(pageSeconds);
    }
    autoFlipEnded.invoke();
}

PP_TYPE_IMPL(PageFlipBook)
