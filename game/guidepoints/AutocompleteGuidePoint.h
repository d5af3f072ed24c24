// When enabled, waits for ten frame ends in a row and then autocompletes its guide point: over the short
// delay (afterShortDelay) or over `duration` seconds. Deactivating its object before then cancels it.
#pragma once

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/guidepoints/GuidePoint.h"

class AutocompleteGuidePoint : public engine::Behaviour {
    PP_TYPE(AutocompleteGuidePoint, engine::Behaviour)
  public:
    static constexpr int kFramesBeforeActing = 10;

    engine::Handle<GuidePoint> guidePoint;
    float duration = 1;
    bool afterShortDelay = true;

    static void describe(engine::TypeBuilder<AutocompleteGuidePoint>& t) {
        t.field("guidePoint", &AutocompleteGuidePoint::guidePoint)
            .field("duration", &AutocompleteGuidePoint::duration)
            .field("afterShortDelay", &AutocompleteGuidePoint::afterShortDelay);
    }

  protected:
    void onEnable() override { startTask(autocompleteLater()); }

  private:
    engine::Task autocompleteLater() {
        for (int i = 0; i < kFramesBeforeActing; ++i)
            co_await engine::endOfFrame();
        GuidePoint* point = guidePoint.get();
        if (!point) {
            engine::Log::error("guidePoint is not set", this);
            co_return;
        }
        if (afterShortDelay)
            point->autocompleteAfterShortDelay();
        else
            point->autocomplete(duration);
    }
};
