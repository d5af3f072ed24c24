/*
 * Builds sequences out of short linear tweens on plain floats, steps them with frames() and
 * compares the floats and the event log with the expected timeline. Entries are made as tweens of
 * their own and then handed to a sequence, which drives them from there on. A frame lasts kDt,
 * 0.25 s, unless a test passes its own step, so four frames make a second. Logged events read
 * name@frame, and the frame number keeps counting when the list is cleared.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/tween.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine::testing {
namespace {

class SequenceTest : public TweenTest {
  public:
    // Public, because the build lambdas below reach these and lin() through a SequenceTest
    // reference, which a derived test class may not do with protected members.
    float a = 0, b = 0, c = 0;
    // A linear tween of one of the floats above.
    TweenHandle lin(float& f, float end, float duration) {
        // Both lambdas hold a reference to the float, so it has to outlive the tween. Members of
        // the fixture do.
        return Tweens::to([&f] { return f; }, [&f](float v) { f = v; }, end, duration).setEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, AppendPlaysInTurnAndCarriesLeftoverTime) {
    Tweens::sequence().append(lin(a, 1, 1)).append(lin(b, 1, 1));
    const float dt = 0.3f;
    frames(3, dt);
    EXPECT_NEAR(a, 0.9f, 1e-5f);
    EXPECT_EQ(b, 0);
    frames(1, dt);  // crosses 1.0: the second tween gets the 0.2 s left over
    // Exact, although 0.3 s steps never land on 1.0: the tween must finish on its end value, not
    // near it.
    EXPECT_EQ(a, 1);
    EXPECT_NEAR(b, 0.2f, 1e-5f);
    frames(3, dt);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(SequenceTest, JoinInsertAndIntervalsPlaceEntriesOnTheTimeline) {
    struct Case {
        const char* name;
        std::function<void(const SequenceHandle&, SequenceTest&)> build;
        float startA, startB, startC;  // when each float starts to move (each tween lasts 1 s)
    } cases[] = {
        {"append, join, append",
         [](const SequenceHandle& s, SequenceTest& t) {
             // Join shares the start of the entry before it and append goes to the end of the
             // timeline, so a and b run together and c follows at 1.
             s.append(t.lin(t.a, 1, 1)).join(t.lin(t.b, 1, 1)).append(t.lin(t.c, 1, 1));
         },
         0, 0, 1},
        {"insert",
         [](const SequenceHandle& s, SequenceTest& t) {
             // The inserted tween runs from 0.5 to 1.5 and so lengthens the timeline. The append
             // lands at 1.5, not at 1 where a ends.
             s.append(t.lin(t.a, 1, 1)).insert(0.5f, t.lin(t.b, 1, 1)).append(t.lin(t.c, 1, 1));
         },
         0, 0.5f, 1.5f},
        {"join follows the last tween added",
         [](const SequenceHandle& s, SequenceTest& t) {
             // Join uses the start of the tween added last, here the inserted one at 2, not that
             // of the last appended one.
             s.append(t.lin(t.a, 1, 1)).insert(2, t.lin(t.b, 1, 1)).join(t.lin(t.c, 1, 1));
         },
         0, 2, 2},
        {"intervals",
         [](const SequenceHandle& s, SequenceTest& t) {
             s.appendInterval(0.5f).append(t.lin(t.a, 1, 1)).append(t.lin(t.b, 1, 1));
             // Prepending moves what is already placed: the first interval now ends at 1.5, so a
             // starts there, b at 2.5 and c at 3.5.
             s.prependInterval(1).append(t.lin(t.c, 1, 1));
         },
         1.5f, 2.5f, 3.5f},
        {"prepend",
         [](const SequenceHandle& s, SequenceTest& t) {
             // Each prepend pushes the earlier entries back by its own length: b goes in at 0,
             // then c takes 0 and moves b to 1 and a to 2.
             s.append(t.lin(t.a, 1, 1)).prepend(t.lin(t.b, 1, 1)).prepend(t.lin(t.c, 1, 1));
         },
         2, 1, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The case before left the floats at 1, from where a tween to 1 would show no movement.
        a = b = c = 0;
        auto seq = Tweens::sequence();
        k.build(seq, *this);
        // Each float at 0.25 s steps: 0 until its start, then 0.25 per step.
        for (int step = 1; step <= 20; ++step) {
            // Twenty steps cover 5 s, longer than the longest case at 4.5 s, so the sequence must
            // be over after the loop.
            frames(1);
            const float t = step * kDt;
            auto expected = [t](float start) { return std::clamp(t - start, 0.0f, 1.0f); };
            ASSERT_FLOAT_EQ(a, expected(k.startA)) << "at " << t;
            ASSERT_FLOAT_EQ(b, expected(k.startB)) << "at " << t;
            ASSERT_FLOAT_EQ(c, expected(k.startC)) << "at " << t;
        }
        EXPECT_FALSE(seq.isActive());
    }
}

TEST_F(SequenceTest, CallbacksRunOnTheFrameTheirTimeIsReached) {
    auto build = [&] {
        return Tweens::sequence()
            .append(lin(a, 1, 1).onComplete(events.add("a")))
            .insertCallback(0.25f, events.add("early"))
            .appendCallback(events.add("end-of-a"))
            .appendInterval(0.5f)
            .appendCallback(events.add("last"))
            .onComplete(events.add("complete"));
    };
    build();
    frames(8);
    // Entries due at the same time run in the order they were added: the tween completes before
    // the callback appended behind it, and the sequence's own completion comes last.
    EXPECT_EQ(events.str(), "early@1 a@4 end-of-a@4 last@6 complete@6");

    // One long frame passes everything, still in time order.
    events.list.clear();
    build();
    frames(1, 5.0f);
    EXPECT_EQ(events.str(), "early@9 a@9 end-of-a@9 last@9 complete@9");

    // Frames that do not add up exactly still hit the right frame.
    events.list.clear();
    a = 0;
    build();
    // 0.1 has no exact binary form, so ten steps may land just beside 1.0. The events are still
    // due on the 10th and 15th frames of this run, which are 19 and 24 after the nine frames
    // before it.
    frames(16, 0.1f);
    EXPECT_EQ(events.str(), "early@12 a@19 end-of-a@19 last@24 complete@24");
}

TEST_F(SequenceTest, CallbacksSeeEveryEntryAtTheirTime) {
    float seen = -1;
    // The callback must see a at 0.6, though the frame goes from 0.5 to 1.0. So the entries are
    // first brought to the callback's own time and only then to the end of the frame.
    Tweens::sequence().append(lin(a, 1, 1)).insertCallback(0.6f, [&] { seen = a; });
    frames(1, 0.5f);
    frames(1, 0.5f);  // passes 0.6 and the end of the tween in one frame
    EXPECT_NEAR(seen, 0.6f, 1e-5f);
    EXPECT_EQ(a, 1);
}

TEST_F(SequenceTest, EmptyOrZeroLengthSequenceCompletesOnTheNextUpdate) {
    Tweens::sequence().onComplete(events.add("empty"));
    Tweens::sequence().appendCallback(events.add("cb")).onComplete(events.add("zero"));
    // Nothing fires while building, even at time zero, so callbacks can still be chained on after
    // sequence() returns.
    EXPECT_TRUE(events.list.empty());
    frames(3);
    EXPECT_EQ(events.str(), "empty@1 cb@1 zero@1");
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(SequenceTest, ZeroLengthSequenceNeverRecurses) {
    // A callback that restarts its own zero-length sequence runs once per update, not in a loop.
    SequenceHandle seq = Tweens::sequence();
    int runs = 0;
    seq.appendCallback([&] {
        ++runs;
        // The restart puts the playhead back at 0, where this callback is due again at once. It
        // has to wait for the next update or the frame would never finish.
        seq.restart();
    });
    frames(3);
    EXPECT_EQ(runs, 3);

    // Endless loops of a zero-length sequence run one cycle per update.
    int cycles = 0;
    Tweens::sequence().appendCallback([&] { ++cycles; }).setLoops(-1);
    frames(4);
    EXPECT_EQ(cycles, 4);
}

TEST_F(SequenceTest, RestartLoopsRewindAndLandWithoutDrift) {
    // Up by one (relative), back down to zero, three times over.
    auto seq = Tweens::sequence()
                   .append(lin(a, 1, 1).setRelative())
                   .append(lin(a, 0, 1))
                   .join(lin(b, 1, 1))
                   .setLoops(3)
                   .onStepComplete(events.add("step"))
                   .onComplete(events.add("complete"));
    frames(9);  // 2.25 s: second cycle, a quarter into its first entry
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(b, 0);  // rewound with the cycle, not left at its end
    frames(15);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // A cycle lasts 2 s, or 8 frames. On the last one the step callback still runs, ahead of the
    // completion.
    EXPECT_EQ(events.str(), "step@8 step@16 step@24 complete@24");
    EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, CallbacksRunInEveryCycle) {
    Tweens::sequence()
        .insertCallback(0, events.add("start"))
        .append(lin(a, 1, 1))
        .appendCallback(events.add("end"))
        .setLoops(2);
    frames(10);
    // Frame 4 ends the first cycle and begins the second, so both callbacks run on it, the old
    // cycle's first. Frame 8 has no start because no third cycle follows.
    EXPECT_EQ(events.str(), "start@1 end@4 start@4 end@8");
}

TEST_F(SequenceTest, EndlessRestartLoopNeverEnds) {
    auto seq = Tweens::sequence().append(lin(a, 1, 0.5f)).append(lin(a, 0, 0.5f)).setLoops(-1);
    frames(400);
    EXPECT_TRUE(seq.isPlaying());
    // 400 frames are 100 s and a cycle lasts 1 s. On that exact boundary a still shows the
    // finished cycle's end, 0, and the next frame is half way up again.
    EXPECT_EQ(seq.completedLoops(), 100);
    EXPECT_EQ(a, 0);
    frames(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    auto seq = Tweens::sequence()
                   .append(lin(a, 1, 1))
                   .insertCallback(0.5f, events.add("middle"))
                   .setLoops(2, LoopType::Yoyo)
                   .onComplete(events.add("complete"));
    // 1.5 s is half way back through the second cycle. The callback at 0.5 is passed on the way
    // out at frame 2 and on the way back at frame 6.
    frames(6);
    EXPECT_FLOAT_EQ(a, 0.5f);
    frames(2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(events.str(), "middle@2 middle@6 complete@8");
    EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, IncrementalLoopsCarryOnFromTheLastEnd) {
    Tweens::sequence().append(lin(a, 1, 1).setRelative()).setLoops(3, LoopType::Incremental);
    // The first cycle added 1 and the second is half done, giving 1.5. The frames after the third
    // cycle add nothing more.
    frames(6);
    EXPECT_FLOAT_EQ(a, 1.5f);
    frames(10);
    EXPECT_FLOAT_EQ(a, 3);
}

TEST_F(SequenceTest, WholeSequenceEaseShapesTheTimeline) {
    Tweens::sequence().append(lin(a, 1, 1)).append(lin(b, 1, 1)).setEase(Ease::InQuad);
    frames(4);  // half of 2 s: InQuad gives a quarter of the timeline
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0);
    frames(4);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(SequenceTest, TweensCaptureTheirStartWhenThePlayheadReachesThem) {
    // The second tween starts from 10, where the first leaves the value, not from 0 at build time.
    Tweens::sequence()
        .append(tweenValue(10, 1).setEase(Ease::Linear))
        .append(tweenValue(0, 1).setEase(Ease::Linear));
    // Half a second into the second tween, the way from 10 to 0 stands at 5. A start taken at
    // build time would hold it at 0.
    frames(6);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(SequenceTest, NestedSequencesAndDelays) {
    auto inner = Tweens::sequence().append(lin(a, 1, 1)).setLoops(2);
    auto outer = Tweens::sequence().append(inner).append(lin(b, 1, 1).setDelay(0.5f)).setDelay(1);
    // The inner sequence counts with its loops, 2 s, and b with its delay, 1.5 s. The outer
    // sequence's own delay is not part of its duration.
    EXPECT_FLOAT_EQ(outer.duration(), 3.5f);
    frames(4);  // the outer delay
    EXPECT_EQ(a, 0);
    frames(6);  // 1.5 s in: the inner sequence's second cycle, half way
    EXPECT_FLOAT_EQ(a, 0.5f);
    frames(4);  // 2.5 s in: b waits out its own delay
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    frames(4);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(outer.isActive());
    EXPECT_FALSE(inner.isActive());
}

TEST_F(SequenceTest, KillStopsEveryEntryWithoutCallbacks) {
    auto child = lin(a, 1, 1).onComplete(events.add("child"));
    auto seq =
        Tweens::sequence().append(child).appendCallback(events.add("cb")).onComplete(events.add("seq"));
    frames(2);
    // The kill comes half way through the tween. It leaves the value where it is and ends the
    // nested tween too, without running either completion.
    seq.kill();
    frames(8);
    EXPECT_TRUE(events.list.empty());
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FALSE(child.isActive());
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(SequenceTest, EntryWithADestroyedTargetDropsOutAndTheRestPlays) {
    Tweens::settings().safeModeLogBehaviour = SafeModeLogBehaviour::None;
    auto* go = GameObject::create("gauge");
    auto* gauge = go->addComponent<Gauge>();
    // The component goes in as the first argument, which ties the tween to its life. The lambdas
    // alone hold just a raw pointer and could not tell that it is gone.
    auto gaugeTween = Tweens::to(
        gauge, [gauge] { return gauge->read(); }, [gauge](float v) { gauge->write(v); }, 1.0f, 1.0f);
    Tweens::sequence().append(gaugeTween).append(lin(a, 1, 1)).onComplete(events.add("complete"));
    frames(1);
    destroy(go);
    // Nine frames in all, 2.25 s, cover the full 2 s timeline, including the second that the lost
    // entry took up.
    frames(8);
    EXPECT_FALSE(gaugeTween.isActive());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(events.count("complete"), 1u);
}

TEST_F(SequenceTest, BuildingIsRefusedWhereItCannotWork) {
    auto started = Tweens::sequence().append(lin(a, 1, 1));
    frames(1);
    started.append(lin(b, 1, 1));  // already playing
    // A refused call leaves the timeline as it was: 1 s, not 2.
    EXPECT_FLOAT_EQ(started.duration(), 1);

    auto running = lin(c, 1, 1);
    frames(1);
    auto seq = Tweens::sequence().append(running);  // a tween that has started
    EXPECT_FLOAT_EQ(seq.duration(), 0);

    auto shared = lin(b, 1, 2);
    auto first = Tweens::sequence().append(shared);
    seq.append(shared);  // already in another sequence
    EXPECT_FLOAT_EQ(seq.duration(), 0);
    seq.append(seq);  // itself
    // This one is accepted, and sets up the circle that the next call must refuse. It adds no
    // length because seq is still empty.
    first.append(seq);
    seq.append(first);  // would contain itself
    EXPECT_FLOAT_EQ(seq.duration(), 0);
    EXPECT_FLOAT_EQ(first.duration(), 2);
    // One message per refusal: the started sequence, the running tween, the shared tween, the
    // sequence itself and the circle.
    EXPECT_EQ(log.count("Tween:"), 5u);
}

TEST_F(SequenceTest, NestedTweensFollowTheirSequence) {
    auto child = lin(a, 1, 1);
    Tweens::sequence().append(child);
    child.pause();  // ignored: the sequence drives it
    frames(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_TRUE(child.isNested());
    EXPECT_TRUE(child.isPlaying());
    EXPECT_TRUE(log.contains("inside a sequence"));
}

TEST_F(SequenceTest, PausedSequenceHoldsItsEntries) {
    auto seq = Tweens::sequence().append(lin(a, 1, 1));
    frames(1);
    seq.pause();
    // Time spent paused is not made up later: one frame after play() the value is 0.5, as if these
    // four had not happened.
    frames(4);
    EXPECT_FLOAT_EQ(a, 0.25f);
    seq.play();
    frames(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    // Jumps to the end within the call, without waiting for a frame.
    seq.complete();
    EXPECT_EQ(a, 1);
}

}  // namespace
}  // namespace engine::testing
