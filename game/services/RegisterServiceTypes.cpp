/*
 * Registers the engine's types, those of game/core and game/util, and then this folder's own with
 * the engine's type registry, all through one function. The lower layers have their own register
 * functions, while the types of this folder are listed one by one. The long include list belongs
 * to that: adding a type takes its full class definition, not just a forward declaration.
 */
#include "game/services/RegisterServiceTypes.h"

#include "engine/audio/register_types.h"
#include "engine/render/register_types.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"
#include "engine/ui/register_types.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/services/AdLock.h"
#include "game/services/AdManager.h"
#include "game/services/AttributionAnalyticsHelper.h"
#include "game/services/AudioBar.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioSourceBehaviours.h"
#include "game/services/AutoDestroyAudioSource.h"
#include "game/services/CommonEffect.h"
#include "game/services/ConfigAnalyticsHelper.h"
#include "game/services/CurrencyManager.h"
#include "game/services/EffectManager.h"
#include "game/services/HapticBasedOnMovementVelocity.h"
#include "game/services/HapticBasedOnProgress.h"
#include "game/services/KestraneHelper.h"
#include "game/services/KestraneManagedAds.h"
#include "game/services/MetricsAnalyticsHelper.h"
#include "game/services/MusicTrack.h"
#include "game/services/PlayMusic.h"
#include "game/services/PlaySound.h"
#include "game/services/PlaySoundModel.h"
#include "game/services/PlaySoundWhileEnabled.h"
#include "game/services/ProgressionAnalyticsHelper.h"
#include "game/services/SetAudioSourceTime.h"
#include "game/services/SocialAnalyticsHelper.h"
#include "game/services/SoundModel.h"
#include "game/services/SoundModelEffects.h"
#include "game/services/TriggerEventOnRv.h"
#include "game/services/VibrationBehaviours.h"
#include "game/services/VibrationManager.h"
#include "game/util/RegisterUtilTypes.h"

namespace game {

void registerServiceTypes() {
    // The layers below come first, since the types of this folder build on them: the sound
    // components derive from engine::Behaviour, and the while-enabled ones from a class of
    // game/core. Keep new entries of this folder after these calls.
    engine::registerSceneTypes();
    engine::registerAudioTypes();
    engine::registerUITypes();
    engine::registerRenderTypes();
    registerCoreTypes();
    registerUtilTypes();
    // Each type is named by hand, so forgetting one gives no compile error; it is simply not
    // registered by this function. A new component needs both its include above and a line here.
    engine::TypeRegistry::add<AdLock>();
    engine::TypeRegistry::add<AdManager>();
    engine::TypeRegistry::add<AttributionAnalyticsHelper>();
    engine::TypeRegistry::add<AudioBar>();
    engine::TypeRegistry::add<AudioManager>();
    engine::TypeRegistry::add<AutoDestroyAudioSource>();
    engine::TypeRegistry::add<CommonEffect>();
    engine::TypeRegistry::add<CurrencyManager>();
    engine::TypeRegistry::add<ConfigAnalyticsHelper>();
    engine::TypeRegistry::add<EffectManager>();
    engine::TypeRegistry::add<HapticBasedOnProgress>();
    engine::TypeRegistry::add<KestraneHelper>();
    engine::TypeRegistry::add<KestraneManagedAds>();
    engine::TypeRegistry::add<MetricsAnalyticsHelper>();
    engine::TypeRegistry::add<MusicTrack>();
    engine::TypeRegistry::add<PlayMusic>();
    // This class is declared at global scope, while the function sits in namespace game. The
    // unqualified name is still found, as long as namespace game declares nothing of the same
    // name, which would hide it.
    engine::TypeRegistry::add<PlaySoundModel>();
    engine::TypeRegistry::add<ProgressionAnalyticsHelper>();
    engine::TypeRegistry::add<PlayPopsSound>();
    engine::TypeRegistry::add<SetAudioSourceTime>();
    engine::TypeRegistry::add<SocialAnalyticsHelper>();
    // The sound model components refer to this type through AssetRef fields, for instance
    // PlaySoundModel::soundModel, so it belongs in the list along with them.
    engine::TypeRegistry::add<SoundModel>();
    engine::TypeRegistry::add<TriggerEventOnRv>();
    engine::TypeRegistry::add<VibrationManager>();
    // Sound, music and voice behaviours of level content.
    engine::TypeRegistry::add<PlaySound>();
    engine::TypeRegistry::add<PlayPunchSound>();
    engine::TypeRegistry::add<PlayTalkingSound>();
    engine::TypeRegistry::add<PlaySwooshSound>();
    engine::TypeRegistry::add<PlayMusicalNoteSound>();
    engine::TypeRegistry::add<PlayPlacementSound>();
    engine::TypeRegistry::add<PlayVoiceSound>();
    // Listed although it plays no sound: it still has registered fields and may create a holder
    // object when enabled.
    engine::TypeRegistry::add<PlayVoiceOver>();
    engine::TypeRegistry::add<PlaySoundModelTickRepeatedlyUsingEase>();
    engine::TypeRegistry::add<FadeSoundEffect>();
    engine::TypeRegistry::add<SetSoundModelPitch>();
    // This one and the next take their start, destroy and pause hooks from DoWhileEnabled, which
    // is why they rely on game/core as well as on the engine.
    engine::TypeRegistry::add<PlaySoundWhileEnabled>();
    engine::TypeRegistry::add<SetSoundVolumeWhileEnabled>();
    engine::TypeRegistry::add<StopMusic>();
    engine::TypeRegistry::add<CustomizeMusic>();
    engine::TypeRegistry::add<FadeAudioSourceVolume>();
    engine::TypeRegistry::add<SetAudioSourceParameters>();
    engine::TypeRegistry::add<SetSoundPitch>();
    engine::TypeRegistry::add<SetSoundVolume>();
    // Haptic behaviours of level content.
    engine::TypeRegistry::add<HapticBasedOnMovementVelocity>();
    engine::TypeRegistry::add<PredefinedHapticBasedOnProgress>();
    engine::TypeRegistry::add<VibrateGuidePointImpact>();
    engine::TypeRegistry::add<VibrateRandomImpact>();
    engine::TypeRegistry::add<VibrateRandomImpactOnCollision>();
    engine::TypeRegistry::add<PlayVibrationWhileEnabled>();
    engine::TypeRegistry::add<TriggerVibration>();
    engine::TypeRegistry::add<CustomizeHaptics>();
}

}  // namespace game
