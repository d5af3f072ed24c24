// Data assets: objects made of field values only, loaded from content files by resource path and shared
// by everything that refers to them (configuration records, level records, persisted values).
//
//   class LevelRecord : public engine::DataAsset {
//       PP_TYPE(LevelRecord, engine::DataAsset)
//   public:
//       int moves = 0;
//       static void describe(engine::TypeBuilder<LevelRecord>& t) { t.field("moves", &LevelRecord::moves); }
//   };
//   TypeRegistry::add<LevelRecord>();   // in the module's registration function
//
// Resources (resources.h) owns every loaded asset. onLoaded runs once its fields are read (and after
// onFieldsChanged); onUnloaded runs just before it is freed. Both are guarded calls into game code.
#pragma once

#include "engine/scene/type_info.h"

namespace engine {

class DataAsset : public Object {
    PP_TYPE(DataAsset, Object)
  public:
    DataAsset() = default;
    // The resource path it was loaded from; empty for an asset made in code.
    const std::string& resourcePath() const { return resourcePath_; }

  protected:
    // Begin and end of the asset's life in the running game.
    virtual void onLoaded() {}
    virtual void onUnloaded() {}

  private:
    friend class Resources;
    friend struct ResourcesState;
    std::string resourcePath_;
};

}  // namespace engine
