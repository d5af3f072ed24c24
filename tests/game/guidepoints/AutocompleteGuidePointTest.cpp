/*
 * Checks in which frame an AutocompleteGuidePoint asks its guide point to autocomplete, which
 * duration it passes on and that deactivation cancels the wait. A recording guide point stores
 * each request, and the tests step the engine to just before and just after the tenth frame end to
 * pin the moment.
 */
#include "game/guidepoints/AutocompleteGuidePoint.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace {

// Writes down each autocompletion asked of it: its duration and the frame.
class RecordingGuidePoint : public GuidePoint {
    PP_TYPE_INLINE(RecordingGuidePoint, GuidePoint)
  public:
    std::vector<float> durations;
    std::vector<int64_t> frames;
    bool autocomplete(float duration) override {
        durations.push_back(duration);
        frames.push_back(engine::Time::frameCount());
        return true;
    }
};

class AutocompleteGuidePointTest : public ::testing::Test {
  protected:
    AutocompleteGuidePoint* autocompleter(bool afterShortDelay) {
        // Created inactive so that the fields below are set before activation begins the wait.
        engine::GameObject* object = engine::GameObject::createInactive("Autocomplete");
        auto* a = object->addComponent<AutocompleteGuidePoint>();
        a->guidePoint = point;
        a->afterShortDelay = afterShortDelay;
        a->duration = 2;
        object->setActive(true);
        return a;
    }
    void frames(int n) { engine.runFrames(n, 1.f / 60.f); }

    engine::LogCapture log;
    engine::Engine engine;
    RecordingGuidePoint* point = engine::GameObject::create("Point")->addComponent<RecordingGuidePoint>();
};

TEST_F(AutocompleteGuidePointTest, ActsAtTheTenthFrameEndWithItsDuration) {
    // The flag changes only the duration passed on; the wait is ten frames either way. The
    // recorder is shared by both passes, so it is cleared at the start of each.
    for (bool shortDelay : {true, false}) {
        SCOPED_TRACE(shortDelay);
        point->durations.clear();
        point->frames.clear();
        const int64_t enabledIn = engine::Time::frameCount();
        autocompleter(shortDelay);
        frames(9);
        EXPECT_TRUE(point->durations.empty()) << "nine frame ends";
        frames(1);
        ASSERT_EQ(point->durations.size(), 1u);
        EXPECT_EQ(point->frames[0], enabledIn + 10);
        EXPECT_FLOAT_EQ(point->durations[0], shortDelay ? GuidePoint::kShortAutocompleteSeconds : 2.f);
        // One activation gives one request, however long the object stays active.
        frames(20);
        EXPECT_EQ(point->durations.size(), 1u);
    }
}

TEST_F(AutocompleteGuidePointTest, DeactivatedBeforeThenItNeverActs) {
    AutocompleteGuidePoint* a = autocompleter(true);
    // Five frames active and five inactive would make ten if the wait went on while hidden or
    // resumed where it stopped. Instead the full ten are counted again from the reactivation.
    frames(5);
    a->gameObject().setActive(false);
    frames(5);
    a->gameObject().setActive(true);  // a fresh wait begins
    frames(9);
    EXPECT_TRUE(point->durations.empty());
    frames(1);
    EXPECT_EQ(point->durations.size(), 1u);
}

}  // namespace
