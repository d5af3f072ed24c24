/*
 * Calls the registration functions of eleven engine modules, in alphabetical rather than
 * dependency order. registerRagdollTypes() runs the scene registration itself, ahead of the call
 * here, so a module's function has to tolerate being called again.
 */
#include "engine/register_all_types.h"

#include "engine/animation/register_types.h"
#include "engine/audio/register_types.h"
#include "engine/ik/register_types.h"
#include "engine/localization/register_types.h"
#include "engine/pathscene/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/ragdoll/register_types.h"
#include "engine/render/register_types.h"
#include "engine/rope/register_types.h"
#include "engine/scene/register_types.h"
#include "engine/ui/register_types.h"

namespace engine {

void registerAllTypes() {
    registerAnimationTypes();
    registerAudioTypes();
    registerIKTypes();
    registerLocalizationTypes();
    registerPathSceneTypes();
    registerPhysicsTypes();
    registerRagdollTypes();
    registerRenderTypes();
    registerRopeTypes();
    registerSceneTypes();
    registerUITypes();
}

}  // namespace engine
