// The tile of an item grid: the item's picture and one of four states (selected, unselected, grayed out,
// locked), with a video icon (the item is unlocked by a rewarded video) or a checkmark. It holds no item
// logic: its owner sets the state.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class UIStoreButton : public engine::Behaviour {
    PP_TYPE(UIStoreButton, engine::Behaviour)
  public:
    enum class StoreButtonState {
        AvailableAndSelected = 0,
        AvailableAndUnselected = 1,
        AvailableAndGrayedOut = 2,
        Unavailable = 3
    };

    engine::Handle<engine::Button> button;
    // The frame of an available, selected item.
    engine::Handle<engine::RectTransform> availableImage;
    // The marker of an unlocked item not yet taken.
    engine::Handle<engine::RectTransform> unlockedAndUnclaimedImage;
    // The locked overlay.
    engine::Handle<engine::Image> lockedImage;
    // The video icon.
    engine::Handle<engine::Image> lockImage;
    // The item's picture.
    engine::Handle<engine::Image> levelImage;
    engine::Handle<engine::Image> checkmarkImage;

    static void describe(engine::TypeBuilder<UIStoreButton>& t) {
        t.field("button", &UIStoreButton::button)
            .field("availableImage", &UIStoreButton::availableImage)
            .field("unlockedAndUnclaimedImage", &UIStoreButton::unlockedAndUnclaimedImage)
            .field("lockedImage", &UIStoreButton::lockedImage)
            .field("lockImage", &UIStoreButton::lockImage)
            .field("levelImage", &UIStoreButton::levelImage)
            .field("checkmarkImage", &UIStoreButton::checkmarkImage);
    }

    void setButtonState(StoreButtonState state);
    // Showing the video icon hides the checkmark.
    void setShowVideoAdIcon(bool show);
    void setShowCheckmarkIcon(bool show);
    void setSprite(engine::Sprite* sprite);
};

PP_ENUM(UIStoreButton::StoreButtonState,
        {UIStoreButton::StoreButtonState::AvailableAndSelected, "AvailableAndSelected"},
        {UIStoreButton::StoreButtonState::AvailableAndUnselected, "AvailableAndUnselected"},
        {UIStoreButton::StoreButtonState::AvailableAndGrayedOut, "AvailableAndGrayedOut"},
        {UIStoreButton::StoreButtonState::Unavailable, "Unavailable"})
