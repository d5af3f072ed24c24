// Popups the scene can carry whose operations all do nothing in this game: the ticket spin, the video
// loading panel, the win-streak booster offer and the popup loader. Their fields are set in the scene;
// the queries answer as nothing (no spin running, no reward, no template).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Hexa {

// Holds the settings of a ticket spin without running one: no method reads or writes the fields,
// so values such as rotationRound stay as they were set from outside.
class PopupSpin : public engine::Behaviour {
    PP_TYPE(PopupSpin, engine::Behaviour)
  public:
    engine::Handle<engine::Text> textAmountTicket;
    engine::Handle<engine::Image> imageAmountTicket;
    engine::Handle<engine::RectTransform> targetTranform;
    engine::Handle<engine::GameObject> btnStart;
    engine::Handle<engine::GameObject> btnHide;
    int spinTicketPrice = 0;
    bool rotate = false;
    int rotationRoundEnd = 0;
    int rotationEffectBegin = 0;
    float rotationAngle = 0;
    float rotationSpeed = 0;
    int rewardId = 0;
    int rotationRound = 0;
    int configCountId = 0;
    int configRoundStart = 0;
    int configRoundEnd = 0;
    float angleStop = 0;
    // chooseRandom() takes its weights as an argument and ignores them, so these values have no
    // influence on its answer.
    std::vector<float> percentRewards;
    bool isFreeTurn = false;

    static void describe(engine::TypeBuilder<PopupSpin>& t);

    void onHideTapped() {}
    void refreshTicket() {}
    void checkStartButton() {}
    void onAdTapped() {}
    void startSpin() {}
    // Constantly false, so code that waits for a spin to start through this query would wait
    // forever.
    bool startedSpin() const { return false; }
    void onSpinCompleted() {}
    // Gives 0 even for an empty list, so the result is not proof that an element 0 exists.
    int chooseRandom(const std::vector<float>&) const { return 0; }
    void checkHasReward() {}
    void setAngleStop() {}
    void showReward() {}
    // The angle is 0 for each argument, which amounts to no rotation.
    float luckySpinRotation(int) const { return 0; }
};

// Keeps the panel, texts and timings of a loading display; neither timing is counted down by the
// methods here.
class PopupVideoLoading : public engine::Behaviour {
    PP_TYPE(PopupVideoLoading, engine::Behaviour)
  public:
    // Neither callback is called by this class, so a caller must not rely on them to learn how a
    // video ended.
    std::function<void()> actionShowVideo;
    std::function<void()> callbackVideoFail;
    engine::Handle<engine::GameObject> loadingPanel;
    float showAdsTime = 0;
    float showAdsFailedTime = 0;
    engine::Handle<engine::Text> loadingText;
    engine::Handle<engine::Text> notReadyText;
    engine::Handle<engine::Text> txtTitle;

    static void describe(engine::TypeBuilder<PopupVideoLoading>& t);

    // Never set: no code shows the loading panel.
    static PopupVideoLoading* instance() { return nullptr; }
    // Ignores its flag: loadingPanel is neither shown nor hidden.
    void displayVideoLoading(bool) {}
    void checkVideo() {}
    void checkLoadingTimeout() {}
};

// Carries the booster objects and the canvas group; the tap handlers grant nothing, and hide()
// leaves the popup's visibility as it is.
class PopupWinStreakBooster : public engine::Behaviour {
    PP_TYPE(PopupWinStreakBooster, engine::Behaviour)
  public:
    std::vector<engine::Handle<engine::GameObject>> goListBoosters;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    static void describe(engine::TypeBuilder<PopupWinStreakBooster>& t);

    void updateView() {}
    void onHammerTapped() {}
    void onSwapTapped() {}
    void onShuffleTapped() {}
    void onHideTapped() {}
    void hide() {}
};

// Names a popup in popupFileName but creates none, so there is nothing for destroyPopup() to
// remove.
class PopupLoader : public engine::Behaviour {
    PP_TYPE(PopupLoader, engine::Behaviour)
  public:
    std::string popupFileName;
    // Not called by hide or destroy steps in this class; work placed here does not run by itself.
    std::function<void()> actionHideCompleted;

    static void describe(engine::TypeBuilder<PopupLoader>& t);

    void forceLoadPopup() {}
    // Null on each call, so the result has to be tested before use.
    engine::GameObject* loadPopup() { return nullptr; }
    void destroyPopup() {}
    std::string templateName() const { return {}; }
    // Null for each name, including that of a loader present in the scene.
    static PopupLoader* getInstanceForPopup(const std::string&) { return nullptr; }
};

}  // namespace Hexa
