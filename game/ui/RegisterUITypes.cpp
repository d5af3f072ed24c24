/*
 * Adds the UI component classes to the engine's type registry, after the engine's own types and
 * those of the game's other modules. It is one straight run of calls with no branches and no
 * result: render assets first, then the module functions, then one add per UI class. The classes
 * are named as template arguments, so each needs its declaration from the includes here. A new UI
 * component takes both an include and an add line.
 */
#include "game/ui/RegisterUITypes.h"
#include "game/ui/UIIcons.h"
#include "game/ui/UIStyle.h"

#include "engine/animation/register_types.h"
#include "engine/localization/register_types.h"
#include "engine/render/register_types.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "engine/ui/register_types.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/guidepoints/RegisterGuidePointsTypes.h"
#include "game/services/RegisterServiceTypes.h"
#include "game/services/ads/RegisterAdsTypes.h"
#include "game/services/camera/RegisterCameraTypes.h"
#include "game/ui/AdNotReadyFeedback.h"
#include "game/ui/AlertWiggleButton.h"
#include "game/ui/BonusLevelIntroUI.h"
#include "game/ui/CapitalizeLocalizedText.h"
#include "game/ui/ContextualNotification.h"
#include "game/ui/ContinueButtonStyling.h"
#include "game/ui/CorvattButton.h"
#include "game/ui/DeveloperScreens.h"
#include "game/ui/EmergencyAlertUI.h"
#include "game/ui/EmojiSpeechBubble.h"
#include "game/ui/EmojiSpeechBubbleSprite.h"
#include "game/ui/EnableForLocale.h"
#include "game/ui/ExclamationMarkSprite.h"
#include "game/ui/ExitButton.h"
#include "game/ui/ExpandableTabButton.h"
#include "game/ui/FadeThroughAndGoToNextLevelImmediately.h"
#include "game/ui/FadeThroughMessageCutScene.h"
#include "game/ui/FadeThroughMessageUI.h"
#include "game/ui/FastForwardButton.h"
#include "game/ui/FastMovingTransitionCloud.h"
#include "game/ui/FeatureFlagsDebugConsoleUI.h"
#include "game/ui/GameplayActionButton.h"
#include "game/ui/IKGameplayUI.h"
#include "game/ui/ImageFollowingWorldTarget.h"
#include "game/ui/InternetRequiredUI.h"
#include "game/ui/LandscapeLayout.h"
#include "game/ui/LanguageButton.h"
#include "game/ui/LanguageIconButton.h"
#include "game/ui/LanguageModel.h"
#include "game/ui/LanguageUI.h"
#include "game/ui/LevelCelebrationUI.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/LevelDefinitionTitle.h"
#include "game/ui/LevelFailedUI.h"
#include "game/ui/LevelIndexPanel.h"
#include "game/ui/LevelMessageText.h"
#include "game/ui/LevelSelectionButton.h"
#include "game/ui/LevelSelectionUI.h"
#include "game/ui/LevelThumbnail.h"
#include "game/ui/LevelTitleText.h"
#include "game/ui/LevelUI.h"
#include "game/ui/LoadScene.h"
#include "game/ui/LoadingAnimation.h"
#include "game/ui/LocalizedStringComponent.h"
#include "game/ui/MessageFeedback.h"
#include "game/ui/MessageFeedbackText.h"
#include "game/ui/MockAdAdapter.h"
#include "game/ui/MockAdUI.h"
#include "game/ui/MoveInMenuUI.h"
#include "game/ui/OverheadSpeechSprite.h"
#include "game/ui/PageFlipBook.h"
#include "game/ui/PremiumStoryGift.h"
#include "game/ui/ProgressBarSpeechBubble.h"
#include "game/ui/ProgressBarSpeechBubbleSprite.h"
#include "game/ui/ProgressionCircle.h"
#include "game/ui/RagdollProgressBar.h"
#include "game/ui/RagdollProgressBarStar.h"
#include "game/ui/RandomTextMessagesUI.h"
#include "game/ui/RedAlertEffectUI.h"
#include "game/ui/RemoveExclamationMarksFromLocalizedText.h"
#include "game/ui/ResizeTextRectTransformToFitText.h"
#include "game/ui/SafeArea.h"
#include "game/ui/ScreenEffects.h"
#include "game/ui/SelfieSpeechBubble.h"
#include "game/ui/SetSpeechBubbleText.h"
#include "game/ui/SettingsDialogUI.h"
#include "game/ui/ShowLevelMessageText.h"
#include "game/ui/ShowRedAlertUI.h"
#include "game/ui/SimpleIconMessagePanel.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/SpeechBubble.h"
#include "game/ui/SpeechBubbleUI.h"
#include "game/ui/SpeechCutScene.h"
#include "game/ui/SpriteSpeechBubble.h"
#include "game/ui/SpriteSpeechBubbleSprite.h"
#include "game/ui/StartLevelUI.h"
#include "game/ui/StickerEmoji.h"
#include "game/ui/StopInputManagerTouch.h"
#include "game/ui/StoryBeginLevelUI.h"
#include "game/ui/StoryBookUI.h"
#include "game/ui/StoryCompleteLevelUI.h"
#include "game/ui/StoryMilestoneBar.h"
#include "game/ui/StoryMilestoneItem.h"
#include "game/ui/SwitchToggle.h"
#include "game/ui/TapTapProgressEffect.h"
#include "game/ui/TextChoiceSelectionUI.h"
#include "game/ui/TextSpeechBubble.h"
#include "game/ui/TextSpeechBubbleSprite.h"
#include "game/ui/TextTransitionUI.h"
#include "game/ui/ToastMessageUI.h"
#include "game/ui/TouchGestureWidgets.h"
#include "game/ui/TransitionCloud.h"
#include "game/ui/TransitionFade.h"
#include "game/ui/TutorialPointers.h"
#include "game/ui/UIBehavior.h"
#include "game/ui/UICircleCornerTransition.h"
#include "game/ui/UICircleTransition.h"
#include "game/ui/UICloudTransition.h"
#include "game/ui/UIComplete.h"
#include "game/ui/UIGameplay.h"
#include "game/ui/UILoadingBar.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIModalTextDialog.h"
#include "game/ui/UIReward.h"
#include "game/ui/UISelectionBoxButtonText.h"
#include "game/ui/UISettingsPanel.h"
#include "game/ui/UIStart.h"
#include "game/ui/UIStoreButton.h"
#include "game/ui/UITransition.h"
#include "game/ui/UITransitionWithMessage.h"
#include "game/ui/UIWidgets.h"
#include "game/ui/Validatable.h"
#include "game/ui/VoiceOverLocalizedText.h"
#include "game/ui/WorldTransitionEffect.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

// The function sits in namespace game while classes such as RagdollProgressBar are global.
// Unqualified names below are looked up in game first and then outside it, so a class of the same
// name added to game would be picked instead, without a change to this list.
void registerUITypes() {
    // Runs ahead of all registrations, so what it provides is already in place when they run. Keep
    // it first when adding calls.
    UIIcons::provideRenderAssets();
    // The engine's modules come before the game's, whose classes build on them:
    // RagdollProgressBar, for one, derives from engine::Behaviour.
    engine::registerSceneTypes();
    // The engine:: qualifier is essential. This function has the same name, so a bare
    // registerUITypes() would call itself again and never return.
    engine::registerUITypes();
    engine::registerRenderTypes();
    engine::registerLocalizationTypes();
    engine::registerAnimationTypes();
    // The other game modules register as groups, each through one function. A class that belongs
    // to one of them goes into that module's function and not into the list below.
    registerUtilTypes();
    registerCoreTypes();
    registerServiceTypes();
    registerAdsTypes();
    registerCameraTypes();
    registerGuidePointsTypes();
    // From here on there is one line per class. A class left out still compiles and links, so the
    // build gives no hint of a forgotten line. No class is listed twice; search for the name
    // before adding one, because the list isn't sorted.
    engine::TypeRegistry::add<AdManagerDebugUI>();
    engine::TypeRegistry::add<AdNotReadyFeedback>();
    // The class name doesn't always match a header name. No include above is called
    // InternetReachabilityMonitor, so before removing an include that looks unused, check which
    // classes it declares.
    engine::TypeRegistry::add<InternetReachabilityMonitor>();
    engine::TypeRegistry::add<InternetRequiredUI>();
    engine::TypeRegistry::add<MockAdAdapter>();
    engine::TypeRegistry::add<UIStoreButton>();
    engine::TypeRegistry::add<MockAdUI>();
    // StyledGraphic, StyledCamera and UIIcon have no include of their own name either; they reach
    // this list through headers named otherwise.
    engine::TypeRegistry::add<StyledGraphic>();
    engine::TypeRegistry::add<StyledCamera>();
    engine::TypeRegistry::add<UIIcon>();
    engine::TypeRegistry::add<FeatureFlagsDebugConsoleUI>();
    engine::TypeRegistry::add<HapticSensitivityDebugUI>();
    engine::TypeRegistry::add<LoadResource>();
    engine::TypeRegistry::add<LoadScene>();
    engine::TypeRegistry::add<UILoadingBar>();
    // The eight classes from DetectTap to EventBubbler have no header of their own name. Each
    // still needs its own line, as an include alone registers nothing here.
    engine::TypeRegistry::add<DetectTap>();
    engine::TypeRegistry::add<DetectDoubleTouch>();
    engine::TypeRegistry::add<DetectHorizontalSwipe>();
    engine::TypeRegistry::add<HeldButton>();
    engine::TypeRegistry::add<PointerListener>();
    engine::TypeRegistry::add<DraggableImage>();
    engine::TypeRegistry::add<LimitToRadius>();
    engine::TypeRegistry::add<EventBubbler>();
    engine::TypeRegistry::add<FastForwardButton>();
    engine::TypeRegistry::add<CorvattButton>();
    engine::TypeRegistry::add<BonusLevelIntroUI>();
    engine::TypeRegistry::add<CapitalizeLocalizedText>();
    engine::TypeRegistry::add<ContextualNotification>();
    engine::TypeRegistry::add<EmergencyAlertUI>();
    // The sprite variant is listed here, while EmojiSpeechBubble itself is the last entry of the
    // function. The two are separate classes and neither line stands in for the other.
    engine::TypeRegistry::add<EmojiSpeechBubbleSprite>();
    engine::TypeRegistry::add<EnableForLocale>();
    engine::TypeRegistry::add<ExclamationMarkSprite>();
    engine::TypeRegistry::add<FadeThroughAndGoToNextLevelImmediately>();
    engine::TypeRegistry::add<FadeThroughMessageCutScene>();
    engine::TypeRegistry::add<FadeThroughMessageUI>();
    engine::TypeRegistry::add<GameplayActionButton>();
    engine::TypeRegistry::add<FastMovingTransitionCloud>();
    engine::TypeRegistry::add<IKGameplayUI>();
    engine::TypeRegistry::add<ContinueButtonStyling>();
    engine::TypeRegistry::add<LanguageButton>();
    engine::TypeRegistry::add<LanguageIconButton>();
    engine::TypeRegistry::add<LanguageModel>();
    engine::TypeRegistry::add<LanguageUI>();
    engine::TypeRegistry::add<LevelCelebrationUI>();
    engine::TypeRegistry::add<LevelCompleteUI>();
    engine::TypeRegistry::add<LevelDefinitionTitle>();
    engine::TypeRegistry::add<LevelFailedUI>();
    engine::TypeRegistry::add<LevelIndexPanel>();
    engine::TypeRegistry::add<LevelMessageText>();
    engine::TypeRegistry::add<LoadingAnimation>();
    // A class of its own beside LoadingAnimation, not a repeated line. RagdollProgressBar's
    // loadingAnimation handle is typed to the one without the number.
    engine::TypeRegistry::add<LoadingAnimation2>();
    engine::TypeRegistry::add<ProgressionCircle>();
    // The fourteen classes from HealthBar to SpecialLevelIntroUI also lack a header of their own
    // name. To find one, search for the class and not for a file.
    engine::TypeRegistry::add<HealthBar>();
    engine::TypeRegistry::add<MoveAroundTutorial>();
    engine::TypeRegistry::add<MoveHandAround>();
    engine::TypeRegistry::add<MoveToUiCanvasObject>();
    engine::TypeRegistry::add<TapTapTapHintUI>();
    engine::TypeRegistry::add<ImageTrackingWorldObjectOnScreenBounds>();
    engine::TypeRegistry::add<ButtonText>();
    engine::TypeRegistry::add<TimeCountDownPanel>();
    engine::TypeRegistry::add<ProgressCirclesUI>();
    engine::TypeRegistry::add<FortuneWheelUI>();
    engine::TypeRegistry::add<UIGridGenerator>();
    engine::TypeRegistry::add<AnimationSlider>();
    engine::TypeRegistry::add<AnimationBlendSliderUI>();
    engine::TypeRegistry::add<SpecialLevelIntroUI>();
    // The bar and its star are used together but registered apart: the bar holds handles to its
    // stars, and a star looks up its bar through its parents at start. Dropping either line would
    // leave half of the pair out of this list.
    engine::TypeRegistry::add<RagdollProgressBar>();
    engine::TypeRegistry::add<RagdollProgressBarStar>();
    engine::TypeRegistry::add<LevelSelectionButton>();
    engine::TypeRegistry::add<LevelSelectionUI>();
    engine::TypeRegistry::add<LevelThumbnail>();
    engine::TypeRegistry::add<LevelTitleText>();
    engine::TypeRegistry::add<LevelUI>();
    engine::TypeRegistry::add<LocalizedStringComponent>();
    engine::TypeRegistry::add<MessageFeedback>();
    engine::TypeRegistry::add<MessageFeedbackText>();
    engine::TypeRegistry::add<OverheadSpeechSprite>();
    engine::TypeRegistry::add<PageFlipBook>();
    engine::TypeRegistry::add<PremiumStoryGift>();
    engine::TypeRegistry::add<ProgressBarSpeechBubble>();
    engine::TypeRegistry::add<ProgressBarSpeechBubbleSprite>();
    // RandomTextMessagesUI and RedAlertEffectUI both derive from UIManager, yet stand well above
    // its line. The order in this part of the list thus doesn't follow inheritance.
    engine::TypeRegistry::add<RandomTextMessagesUI>();
    engine::TypeRegistry::add<RedAlertEffectUI>();
    engine::TypeRegistry::add<RemoveExclamationMarksFromLocalizedText>();
    engine::TypeRegistry::add<ResizeTextRectTransformToFitText>();
    engine::TypeRegistry::add<SafeArea>();
    engine::TypeRegistry::add<SelfieSpeechBubble>();
    engine::TypeRegistry::add<SetSpeechBubbleText>();
    engine::TypeRegistry::add<SettingsDialogUI>();
    engine::TypeRegistry::add<SwitchToggle>();
    engine::TypeRegistry::add<ExpandableTabButton>();
    engine::TypeRegistry::add<ExitButton>();
    // The one entry that needs a scope in front: MoveInMenuUI is declared inside MoveIn, and the
    // bare name would not be found from here.
    engine::TypeRegistry::add<MoveIn::MoveInMenuUI>();
    engine::TypeRegistry::add<LandscapeLayout>();
    engine::TypeRegistry::add<TapTapProgressEffect>();
    engine::TypeRegistry::add<UISettingsPanel>();
    // Distinct from RedAlertEffectUI, the overlay itself, which has its own line above.
    engine::TypeRegistry::add<ShowRedAlertUI>();
    engine::TypeRegistry::add<SimpleIconMessagePanel>();
    engine::TypeRegistry::add<SpeechBubble>();
    engine::TypeRegistry::add<SpeechBubbleUI>();
    engine::TypeRegistry::add<SpeechCutScene>();
    engine::TypeRegistry::add<SpriteSpeechBubble>();
    // Like the emoji, progress bar and text bubbles, this bubble comes as two classes, one with
    // the Sprite ending. Each is added by itself, so a new bubble made as such a pair takes two
    // lines.
    engine::TypeRegistry::add<SpriteSpeechBubbleSprite>();
    engine::TypeRegistry::add<StartLevelUI>();
    engine::TypeRegistry::add<StopInputManagerTouch>();
    engine::TypeRegistry::add<StoryBeginLevelUI>();
    engine::TypeRegistry::add<StoryBookUI>();
    engine::TypeRegistry::add<StoryCompleteLevelUI>();
    engine::TypeRegistry::add<StoryMilestoneBar>();
    engine::TypeRegistry::add<StoryMilestoneItem>();
    engine::TypeRegistry::add<TextChoiceSelectionUI>();
    engine::TypeRegistry::add<TextSpeechBubble>();
    engine::TypeRegistry::add<TextSpeechBubbleSprite>();
    engine::TypeRegistry::add<TextTransitionUI>();
    engine::TypeRegistry::add<ToastMessageUI>();
    engine::TypeRegistry::add<TransitionCloud>();
    // Not the engine's base class: that one is engine::Behaviour, spelled with a "u" and kept in
    // the engine namespace.
    engine::TypeRegistry::add<UIBehavior>();
    engine::TypeRegistry::add<UICircleCornerTransition>();
    engine::TypeRegistry::add<UICircleTransition>();
    engine::TypeRegistry::add<UICloudTransition>();
    engine::TypeRegistry::add<UIComplete>();
    engine::TypeRegistry::add<UIGameplay>();
    // The base class is registered as a type in its own right, besides the screens derived from
    // it.
    engine::TypeRegistry::add<UIManager>();
    engine::TypeRegistry::add<UIModalTextDialog>();
    engine::TypeRegistry::add<UIReward>();
    engine::TypeRegistry::add<UISelectionBoxButtonText>();
    engine::TypeRegistry::add<UIStart>();
    engine::TypeRegistry::add<UITransition>();
    engine::TypeRegistry::add<UITransitionWithMessage>();
    engine::TypeRegistry::add<Validatable>();
    engine::TypeRegistry::add<VoiceOverLocalizedText>();
    engine::TypeRegistry::add<WorldTransitionEffect>();
    engine::TypeRegistry::add<AlertWiggleButton>();
    engine::TypeRegistry::add<ImageFollowingWorldTarget>();
    engine::TypeRegistry::add<ShowLevelMessageText>();
    engine::TypeRegistry::add<TransitionFade>();
    engine::TypeRegistry::add<LoadingProgressCircle>();
    // Separate from RagdollProgressBar, which derives straight from engine::Behaviour and not from
    // this class.
    engine::TypeRegistry::add<ProgressBar>();
    engine::TypeRegistry::add<OverrideTextFontForLocale>();
    engine::TypeRegistry::add<HeartBeatEffectUI>();
    engine::TypeRegistry::add<FilmEffectUI>();
    engine::TypeRegistry::add<FadeOutAfterFirstTouch>();
    engine::TypeRegistry::add<HideUIAfterDelay>();
    engine::TypeRegistry::add<CutoutMaskImage>();
    engine::TypeRegistry::add<StickerEmojiTag>();
    engine::TypeRegistry::add<StickerEmojiUI>();
    // Easily confused with OverrideTextFontForLocale a few lines up; the names differ only by
    // "Styled", and both lines are needed.
    engine::TypeRegistry::add<OverrideStyledTextFontForLocale>();
    engine::TypeRegistry::add<OverrideStyledTextMarginForLocale>();
    engine::TypeRegistry::add<PositionImageNextToText>();
    engine::TypeRegistry::add<ParallaxIconBackground>();
    // A new class can be added after this line as well as beside its relatives, as long as its
    // header is included above.
    engine::TypeRegistry::add<EmojiSpeechBubble>();
}

}  // namespace game
