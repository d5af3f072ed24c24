// Loading behind a UILoadingBar. LoadScene loads a scene added to the loaded ones and passes the load's
// progress to the bar until the load is done, then lets the bar fill the rest by elapsed time and finish.
// LoadResource asks its bar to hide and destroy itself and feeds it a progress that grows by a tenth of the
// scaled time each frame.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

namespace engine {
class AsyncOperation;
}
class UILoadingBar;

class LoadScene : public engine::Behaviour {
    PP_TYPE(LoadScene, engine::Behaviour)
  public:
    std::string sceneName;
    engine::Handle<UILoadingBar> loadingBar;

    static void describe(engine::TypeBuilder<LoadScene>& t);

  protected:
    void start() override;
    // The load and its state; a test replaces them with a load of its own.
    virtual void beginLoad();
    virtual bool loadDone() const;
    virtual float loadProgress() const;

  private:
    engine::Task doLoad();
    std::shared_ptr<engine::AsyncOperation> operation_;
};

class LoadResource : public engine::Behaviour {
    PP_TYPE(LoadResource, engine::Behaviour)
  public:
    engine::Handle<UILoadingBar> loadingBar;
    float progress = 0;

    static void describe(engine::TypeBuilder<LoadResource>& t);

  protected:
    void start() override;
    void update() override;
};
