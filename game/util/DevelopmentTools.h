// Measuring and preview components that developers put into scenes while building levels. Most of their
// work belongs to the level editor; in the running game some watch a value every frame (for the debug
// overlay and the inspector) and the rest do nothing. No game code reads their values.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ragdoll/puppet_behaviour.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/util/DebugActionSliderHolder.h"
#include "game/util/Generatable.h"
#include "game/util/Generator.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// Draws, on the debug overlay, the screen rectangle an object covers: measured from its renderers'
// bounds, from its meshes' bounds, or a blend of the two (RendererOrMeshBounds 0 .. 1).
class ScreenSpaceSizeTest : public engine::Behaviour {
    PP_TYPE(ScreenSpaceSizeTest, engine::Behaviour)
  public:
    engine::Handle<engine::GameObject> target;
    float RendererOrMeshBounds = 0;

    // Screen rectangles, top-down (y measured from the top of the screen). The empty rectangle when the
    // object or camera is missing, or the object has no renderer (no mesh, for the mesh rectangle).
    static engine::Rect GetScreenSpaceRectFromRendererBounds(engine::GameObject* go, engine::Camera* cam);
    static engine::Rect GetScreenSpaceRectFromMeshBounds(engine::GameObject* go, engine::Camera* cam);
    // The rectangle drawn: each edge blended from the renderer rectangle towards the mesh rectangle, both
    // measured with the main camera.
    engine::Rect overlayRect() const;

    void onEnable() override;
    void onDisable() override;
    ~ScreenSpaceSizeTest() override;

    static void describe(engine::TypeBuilder<ScreenSpaceSizeTest>& t) {
        t.field("target", &ScreenSpaceSizeTest::target)
            .field("RendererOrMeshBounds", &ScreenSpaceSizeTest::RendererOrMeshBounds);
    }

  private:
    int drawer_ = -1;
};

// Joins two objects with a line in the editor's scene drawing; nothing is drawn in the game.
class DevelopmentDistanceMeasurer : public engine::Behaviour {
    PP_TYPE(DevelopmentDistanceMeasurer, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> objectA;
    engine::Handle<engine::Transform> objectB;
    engine::Color lineColor{1, 0, 0, 1};
    engine::Color textColor{0, 0, 0, 1};
    float distance = 0;

    static void describe(engine::TypeBuilder<DevelopmentDistanceMeasurer>& t) {
        t.field("objectA", &DevelopmentDistanceMeasurer::objectA)
            .field("objectB", &DevelopmentDistanceMeasurer::objectB)
            .field("lineColor", &DevelopmentDistanceMeasurer::lineColor)
            .field("textColor", &DevelopmentDistanceMeasurer::textColor)
            .field("distance", &DevelopmentDistanceMeasurer::distance);
    }
};

// Logs the vertex count of the active meshes on its object and below it.
class MeshCounter : public engine::Behaviour, public Generatable {
    PP_TYPE(MeshCounter, engine::Behaviour)
  public:
    void generate() override;
    // The sum of the vertex counts of the shared meshes of the active mesh filters, five levels deep.
    int totalVertexCount() const;
    static void describe(engine::TypeBuilder<MeshCounter>&) {}
};

class IsRendererVisible : public engine::Behaviour {
    PP_TYPE(IsRendererVisible, engine::Behaviour)
  public:
    bool isVisible = false;
    engine::Handle<engine::Renderer> renderer;
    void update() override;
    static void describe(engine::TypeBuilder<IsRendererVisible>& t) {
        t.field("isVisible", &IsRendererVisible::isVisible).field("renderer", &IsRendererVisible::renderer);
    }
};

class MonitorPuppetBehaviorState : public engine::Behaviour {
    PP_TYPE(MonitorPuppetBehaviorState, engine::Behaviour)
  public:
    engine::Handle<engine::PuppetBehaviour> puppetBehavior;
    engine::PuppetBehaviour::State state = engine::PuppetBehaviour::State::Puppet;
    void update() override;
    static void describe(engine::TypeBuilder<MonitorPuppetBehaviorState>& t) {
        t.field("puppetBehavior", &MonitorPuppetBehaviorState::puppetBehavior)
            .field("state", &MonitorPuppetBehaviorState::state);
    }
};

// The distance of this bone from its parent's origin, in the parent's space.
class RagdollBoneDistanceMeasurement : public engine::Behaviour {
    PP_TYPE(RagdollBoneDistanceMeasurement, engine::Behaviour)
  public:
    float distance = 0;
    void update() override;
    static void describe(engine::TypeBuilder<RagdollBoneDistanceMeasurement>& t) {
        t.field("distance", &RagdollBoneDistanceMeasurement::distance);
    }
};

// Lists a controller's clips, sorted by name, once: a filled list is kept until it is emptied.
class AnimationControllerAnalyzer : public engine::Behaviour {
    PP_TYPE(AnimationControllerAnalyzer, engine::Behaviour)
  public:
    engine::Handle<engine::AnimatorController> controller;
    std::vector<engine::Handle<engine::AnimationClip>> clips;
    std::vector<std::string> clipsNames;
    // Called when an editor value changes.
    void onValidate();
    static void describe(engine::TypeBuilder<AnimationControllerAnalyzer>& t) {
        t.field("controller", &AnimationControllerAnalyzer::controller)
            .field("clips", &AnimationControllerAnalyzer::clips)
            .field("clipsNames", &AnimationControllerAnalyzer::clipsNames);
    }
};

// Poses an animator at a chosen normalised time of one of its controller's clips.
class AnimPlayer : public engine::Behaviour, public DebugActionSliderHolder {
    PP_TYPE(AnimPlayer, engine::Behaviour)
  public:
    engine::Handle<engine::AnimatorController> controller;
    std::vector<engine::Handle<engine::AnimationClip>> clips;
    std::vector<std::string> clipsNames;
    engine::Handle<engine::Animator> animator;
    int selectedClipIndex = 0;
    DebugActionSlider preview;

    void onValidate();
    // Plays the selected clip on layer 0 at normalised time `time` and stops the animator there.
    void setTime(float time);
    void handleDebugSliderChanged(const DebugActionSlider& property, float value) override {
        if (&property == &preview) setTime(value);
    }
    static void describe(engine::TypeBuilder<AnimPlayer>& t) {
        t.field("controller", &AnimPlayer::controller)
            .field("clips", &AnimPlayer::clips)
            .field("clipsNames", &AnimPlayer::clipsNames)
            .field("animator", &AnimPlayer::animator)
            .field("selectedClipIndex", &AnimPlayer::selectedClipIndex);
    }
};

// Marks the choice of a clip in the level editor.
struct AnimationClipSelector {};

// Level-editor previews and builders: their actions do nothing in the game.
class AnimationPreview : public Generator {
    PP_TYPE(AnimationPreview, Generator)
  public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::AnimationClip> clip;
    void generate() override {}
    static void describe(engine::TypeBuilder<AnimationPreview>& t) {
        t.field("animator", &AnimationPreview::animator).field("clip", &AnimationPreview::clip);
    }
};

class FABRIKBoneInitializer : public Generator {
    PP_TYPE(FABRIKBoneInitializer, Generator)
  public:
    std::vector<engine::Handle<engine::Transform>> bones;
    void generate() override {}
    static void describe(engine::TypeBuilder<FABRIKBoneInitializer>& t) {
        t.field("bones", &FABRIKBoneInitializer::bones);
    }
};

class PreSlicedMeshBuilder : public engine::Behaviour {
    PP_TYPE(PreSlicedMeshBuilder, engine::Behaviour)
  public:
    std::vector<engine::Handle<engine::GameObject>> pieces;
    void build() {}
    static void describe(engine::TypeBuilder<PreSlicedMeshBuilder>& t) {
        t.field("pieces", &PreSlicedMeshBuilder::pieces);
    }
};

// Markers that carry a note for level designers.
class DevelopmentNote : public engine::Behaviour {
    PP_TYPE(DevelopmentNote, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<DevelopmentNote>&) {}
};

class LevelDropOffNote : public engine::Behaviour {
    PP_TYPE(LevelDropOffNote, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<LevelDropOffNote>&) {}
};
