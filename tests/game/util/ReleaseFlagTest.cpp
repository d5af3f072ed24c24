/*
 * Tests handles that each keep one hold on a counted flag until they are released. Enabling the
 * flag raises its count and returns a handle; releasing lowers the count, tells the flag's
 * listeners and then the handle's own. Further cases cover handles without a flag, handles that
 * are invalidated, and a handle that outlives the flag object.
 */
#include "game/util/ReleaseFlag.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace {

TEST(ReleaseFlagTest, ConstructorTakesNoHold) {
    CountedFlag flag;
    // The count is raised by enable() and not by the handle, so building one directly leaves it at
    // 0.
    ReleaseFlag handle(flag);
    EXPECT_EQ(flag.getCount(), 0);
    EXPECT_FALSE(handle.isReleased());
}

TEST(ReleaseFlagTest, ReleasingTwiceIsHarmlessAndListenersRunOnce) {
    CountedFlag flag;
    // This second hold keeps the flag on while the other is released, so the count goes from 2 to
    // 1. The toggle listener is still told, although the flag does not go off.
    auto keep = flag.enable();
    auto handle = flag.enable();
    int released = 0;
    int toggles = 0;
    handle->addReleaseListener([&] { ++released; });
    flag.toggleListeners().connect([&](bool) { ++toggles; });

    handle->release();
    handle->release();

    EXPECT_EQ(released, 1);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(flag.getCount(), 1);
    keep->release();
}

TEST(ReleaseFlagTest, FlagListenersRunBeforeReleaseListenersWhichSeeTheHandleReleased) {
    CountedFlag flag;
    auto handle = flag.enable();
    std::vector<std::string> order;
    // Both values start as the opposite of what is expected, so a listener that never ran would
    // fail the test.
    bool releasedDuringFlagListener = true;
    bool releasedDuringReleaseListener = false;
    flag.stateListeners().connect([&](bool) {
        order.push_back("flag");
        releasedDuringFlagListener = handle->isReleased();
    });
    handle->addReleaseListener([&] {
        order.push_back("release");
        releasedDuringReleaseListener = handle->isReleased();
    });

    handle->release();

    EXPECT_EQ(order, (std::vector<std::string>{"flag", "release"}));
    EXPECT_FALSE(releasedDuringFlagListener);
    EXPECT_TRUE(releasedDuringReleaseListener);
}

TEST(ReleaseFlagTest, AddReleaseListenerOnAReleasedHandleRunsAtOnce) {
    CountedFlag flag;
    auto handle = flag.enable();
    int calls = 0;
    handle->addReleaseListener([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    handle->release();
    EXPECT_EQ(calls, 1);
    // The release has already happened, so waiting for it would mean never being called; the
    // listener runs during this call instead.
    handle->addReleaseListener([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST(ReleaseFlagTest, SingleRunsItsCallbackOnceOnRelease) {
    int calls = 0;
    auto handle = ReleaseFlag::single([&] { ++calls; });
    EXPECT_FALSE(handle->isReleased());
    handle->release();
    handle->release();
    EXPECT_EQ(calls, 1);
}

TEST(ReleaseFlagTest, InvalidatedHandleKeepsItsHoldForGoodAndNeverTells) {
    CountedFlag flag;
    auto handle = flag.enable();
    int released = 0;
    handle->addReleaseListener([&] { ++released; });

    // This marks the handle as released without giving its hold back, so the later release() does
    // nothing and the count stays at 1.
    handle->invalidate();
    handle->release();

    EXPECT_TRUE(handle->isReleased());
    EXPECT_EQ(flag.getCount(), 1);
    EXPECT_EQ(released, 0);

    int singleCalls = 0;
    auto single = ReleaseFlag::single([&] { ++singleCalls; });
    single->invalidate();
    single->release();
    EXPECT_EQ(singleCalls, 0);
}

TEST(ReleaseFlagTest, HandleOutlivesItsFlagsOwner) {
    std::shared_ptr<ReleaseFlag> handle;
    bool toldOff = false;
    {
        CountedFlag flag;
        // Enabling passes true, which leaves toldOff false; only the switch to off can set it.
        flag.stateListeners().connect([&](bool on) { toldOff = !on; });
        handle = flag.enable();
    }
    // The flag object is gone by now, so the handle itself has to keep the count and the listeners
    // alive.
    handle->release();
    EXPECT_TRUE(toldOff);
}

}  // namespace
