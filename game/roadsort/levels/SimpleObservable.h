// A scene object of a road level that is active only while the camera can see it. It stays active and
// unregistered for its registration delay plus 4 s after the level starts; it then hands the box of its
// renderers to the level's visibility grid, which switches its object on and off from then on.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/Observable.h"

namespace RoadSort {

class ObservableManager;

class SimpleObservable : public LevelStartAwareBehavior, public Observable {
    PP_TYPE_NAMED(SimpleObservable, LevelStartAwareBehavior, "RoadSort.SimpleObservable")
  public:
    static constexpr float kRegistrationWait = 4;
    static constexpr float kPadding = 2;
    // Delays read from content are bounded to this many seconds.
    static constexpr float kMaxRegistrationDelay = 600;

    static void describe(engine::TypeBuilder<SimpleObservable>& t) {
        t.field("registrationDelay", &SimpleObservable::registrationDelay);
    }

    // Extra seconds before registering.
    float registrationDelay = 0;

    void initialize() override;
    void setObserved(bool observed) override;
    // The box around every renderer under the object: its lowest corner, then its highest; none when the
    // object has no renderer.
    std::vector<engine::Vector3> getObservedPoints() override;
    // The grid it registered with; none before.
    ObservableManager* registeredWith() const { return manager_.get(); }

  protected:
    void onDestroy() override;

  private:
    engine::Task doInitialize();
    engine::Handle<ObservableManager> manager_;
    engine::TaskHandle initializeTask_;
};

}  // namespace RoadSort
