// Base of the game's data assets: onBegin runs when the asset is loaded into the running game, onEnd just
// before it is unloaded (both guarded by the engine).
#pragma once

#include "engine/content/data_asset.h"

class ManagedObject : public engine::DataAsset {
    PP_TYPE(ManagedObject, engine::DataAsset)
  public:
    virtual void onBegin() = 0;
    virtual void onEnd() = 0;

  protected:
    void onLoaded() override { onBegin(); }
    void onUnloaded() override { onEnd(); }
};
