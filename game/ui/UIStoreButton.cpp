/*
 * Shows a tile's state by switching the objects of its parts on and off, and keeps no state of its
 * own. The checkmark depends on the video icon, so the icon is best set before the state is. Parts
 * without an object are skipped.
 */
#include "game/ui/UIStoreButton.h"

#include "engine/scene/game_object.h"

namespace {

template <class T>
void show(const engine::Handle<T>& part, bool visible) {
    if (T* p = part.get()) p->gameObject().setActive(visible);
}

// Reads the part's own active flag, so a hidden parent does not change the answer; a missing part
// counts as hidden.
template <class T>
bool shown(const engine::Handle<T>& part) {
    T* p = part.get();
    return p && p->gameObject().activeSelf();
}

}  // namespace

// Starts from a blank tile, then switches on what the state needs. The checkmark first follows the
// video icon (shown only without it); the selected and grayed out states then hide it, while the
// other two keep that choice.
void UIStoreButton::setButtonState(StoreButtonState state) {
    show(availableImage, false);
    show(unlockedAndUnclaimedImage, false);
    show(lockedImage, false);
    show(levelImage, false);
    show(checkmarkImage, !shown(lockImage));
    engine::Button* b = button.get();
    switch (state) {
        case StoreButtonState::AvailableAndSelected:
            if (b) b->interactable = true;
            show(availableImage, true);
            show(levelImage, true);
            show(checkmarkImage, false);
            break;
        case StoreButtonState::AvailableAndUnselected:
            if (b) b->interactable = true;
            show(unlockedAndUnclaimedImage, true);
            show(levelImage, true);
            break;
        case StoreButtonState::AvailableAndGrayedOut:
            if (b) b->interactable = true;
            show(levelImage, true);
            show(unlockedAndUnclaimedImage, true);
            show(availableImage, false);
            show(checkmarkImage, false);
            break;
        case StoreButtonState::Unavailable:
            if (b) b->interactable = false;
            show(lockedImage, true);
            break;
    }
}

void UIStoreButton::setShowVideoAdIcon(bool visible) {
    show(lockImage, visible);
    if (visible) show(checkmarkImage, false);
}

void UIStoreButton::setShowCheckmarkIcon(bool visible) {
    show(checkmarkImage, visible);
}

void UIStoreButton::setSprite(engine::Sprite* sprite) {
    if (engine::Image* picture = levelImage.get()) picture->sprite = sprite;
}

PP_TYPE_IMPL(UIStoreButton)
