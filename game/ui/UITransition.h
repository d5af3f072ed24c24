// The standard screen transition: a full-screen cover that fades in, holds while an action runs (a
// frame-stepped task that unloads the current level and loads the next), fades out and destroys itself.
// GameManager instantiates one and calls transition(action) right away; the action's task runs on the
// transition's object, whose sequence stays paused until that task has ended, so the transition outlives
// it. A transition is never reused; ending it twice (a timed destroy and a final callback, say) is harmless.
//
// The covering sequence ends with the callback that starts the action, and the uncovering sequence is
// built once the action's task has ended: pausing one sequence inside its own callback would let the rest
// of that frame's time run on into the uncovering, leaving the cover part-transparent while the action runs.
//
// The start hook is empty: a transition does not stamp the screen's start time.
#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/ui/UIManager.h"

namespace engine {
class Image;
}

class UITransition : public UIManager, public GameTransition {
    PP_TYPE(UITransition, UIManager)
  public:
    engine::Handle<engine::Image> image;  // the cover, found when transition() is called
    float transitionInDuration = 0.5f;
    float transitionOutDuration = 0.5f;
    engine::Color color = engine::Color::white();  // its alpha is the cover's opacity
    engine::SequenceHandle tween;                  // the running cover sequence (covering, then uncovering)

    static void describe(engine::TypeBuilder<UITransition>& t);

    // Covers the screen (at once when transitionInDuration is 0), runs the action's task, uncovers.
    void transition(Action action) override;
    // Covering takes no time and ends at `coverColor`.
    void coverAtOnce(engine::Color coverColor) override;
    float coverSeconds() const override { return transitionInDuration; }
    // Runs the action to its end, then lets the uncovering play and ends the transition after it.
    virtual engine::Task doAction(Action action);
    // Builds and plays the uncovering sequence (registered and kept in `tween`).
    virtual void uncover();

  protected:
    void start() override {}
    // Destroys the transition's object after `delay` seconds; harmless once its destruction has begun.
    void destroyTransition(float delay = 0);
    // Starts doAction: the callback that ends the covering.
    void beginAction(Action action);
    // Registers `sequence` as the running cover sequence, ended with the transition.
    void play(engine::SequenceHandle sequence);
    // The cover's fade to the alpha over the duration (the library's default ease unless set).
    static engine::TweenHandle fadeCover(engine::Image* cover, float alpha, float duration);
    // Invokes the action and waits for its task (an action that gives none is done at once).
    static engine::Task runAction(Action action);
};
