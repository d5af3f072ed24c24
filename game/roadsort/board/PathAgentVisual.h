// The board's side of an agent's visible object (a car or a pedestrian): the agent it shows, the visualizer
// that made it, and the seats it offers. The car and pedestrian visuals of the presentation derive from it.
//
// After every frame's updates it stands where its agent stands (its own height kept, so entrance and exit
// animations may move it up and down) and turns as its agent turns; once its agent has ended it hands
// itself back to its visualizer.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/ColorType.h"
#include "game/ui/EmojiType.h"

namespace RoadSort {

class PathAgent;
class PathAgentVisualizer;

class PathAgentVisual : public engine::Behaviour {
    PP_TYPE_NAMED(PathAgentVisual, engine::Behaviour, "RoadSort.PathAgentVisual")
  public:
    static void describe(engine::TypeBuilder<PathAgentVisual>& t);

    Common::ColorType color = Common::ColorType::Unknown;
    // None once it no longer follows one (a seated passenger).
    engine::Handle<PathAgent> agent;
    engine::Handle<PathAgentVisualizer> visualizer;
    // Added to the followed position.
    engine::Vector3 positionOffset;

    virtual void setVisualizer(PathAgentVisualizer* v);
    void setAgent(PathAgent* a);
    // Seats it offers to pedestrians.
    virtual int getPickupCapacity() const { return 0; }
    // The visuals of the pedestrians it carries.
    virtual std::vector<PathAgentVisual*> getPickedUpVisuals() const { return {}; }

    // Seats a picked-up passenger's visual; a visual without seats takes nobody.
    virtual void pickUp(PathAgentVisual* passenger) { (void)passenger; }
    // Takes a seat in a bus: stops following its agent; a pedestrian also sits down.
    virtual void sitDown() { setAgent(nullptr); }
    // Waves at the player (an angry pedestrian at a refused road); only pedestrians wave.
    virtual void wave() {}
    // Hides the passengers it carries (a car diving into a tunnel).
    virtual void hidePassengers() {}
    // Lets its passengers leave one after another, `delayBetweenDrops` seconds apart.
    virtual void removePickedUpPedestrians(float delayBetweenDrops) { (void)delayBetweenDrops; }
    // How a car dives into a tunnel: a short move along its nose, and a squash of its visual.
    virtual bool moveForwardWhenEnteringTunnel() const { return false; }
    virtual bool scaleWhenEnteringTunnel() const { return false; }
    // Starts walking (true) or stands (false); only walking visuals take it.
    virtual void setWalking(bool walking) { (void)walking; }
    // Celebrates and ends its agent a little later; false (and nothing done) for a visual that does not.
    virtual bool celebrateAndTerminate() { return false; }
    // An emoji bubble over the visual, `offsetY` above it, for 2 s; nothing outside a level with a HUD.
    void showEmojiBubble(EmojiType emoji, float scale, float offsetY);
    // A text bubble over the visual, `offsetY` above it, on one line, removed 4 to 6 s later; nothing while
    // one is shown.
    void showSpeechBubble(const std::string& text, float scale, float offsetY);
    // Removes the text bubble shown now, if any.
    void hideSpeechBubble();
    // Where the text bubble appears: the visual itself.
    virtual engine::Transform* getSpeechBubbleTransform() { return &transform(); }

    static constexpr float kMinSpeechBubbleSeconds = 4.0f;
    static constexpr float kMaxSpeechBubbleSeconds = 6.0f;
    static constexpr float kSpeechBubbleLife = 2.0f;
    // The text bubble shown now (none when none is).
    engine::Handle<engine::GameObject> textSpeechBubble;

    // Stands at its agent's place and turn now.
    void followAgent();

  protected:
    void lateUpdate() override;

  private:
    engine::Task removeSpeechBubbleAfter(float seconds, engine::Handle<engine::GameObject> bubble);
    bool followed_ = false;
    bool reportedEnd_ = false;
};

}  // namespace RoadSort
