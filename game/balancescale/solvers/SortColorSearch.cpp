#include "game/balancescale/solvers/SortColorSearch.h"

#include <cstddef>
#include <vector>

namespace BalanceScale {

namespace {

struct Candidate {
    int from;
    int to;
    bool isToEmpty;
};

// The best sequence seen so far: smallest depth, the first found among equals.
struct Best {
    int depth = -1;
    SortMove root;

    void offer(int d, SortMove r) {
        if (depth < 0 || d < depth) {
            depth = d;
            root = r;
        }
    }
};

class Runner {
  public:
    Runner(const SortScalePosition& position, SortPreference preference) : preference_(preference) {
        // Colours renumbered 0 .. C-1.
        std::vector<int> seen;
        for (const SortStackValues& stack : position.flatStacks()) {
            std::vector<int> colors;
            for (const SortWeightValue& w : stack) {
                int id = -1;
                for (size_t i = 0; i < seen.size(); ++i)
                    if (seen[i] == w.color) id = int(i);
                if (id < 0) {
                    id = int(seen.size());
                    seen.push_back(w.color);
                }
                colors.push_back(id);
            }
            stacks_.push_back(std::move(colors));
        }
        const int n = int(stacks_.size());
        multi_.assign(size_t(n), 0);
        runs_.assign(size_t(n), 0);
        for (int i = 0; i < n; ++i)
            setRuns(i, countRuns(stacks_[size_t(i)]));
        colorCount_ = int(seen.size());
        levels_.resize(SortColorSearch::kMaxDepth + 3);
        for (Level& l : levels_) {
            l.tops.assign(size_t(n), -1);
            l.next.assign(size_t(n), -1);
            l.first.assign(size_t(colorCount_), -1);
            l.last.assign(size_t(colorCount_), -1);
        }
        completeFrom_.resize(n);
        incompleteFrom_.resize(n);
    }

    SortColorSearch::Result run() {
        simulate(nullptr, -1);
        SortColorSearch::Result r;
        r.completeCount = completeCount_;
        r.incompleteCount = incompleteCount_;
        r.iterations = iterations_;
        r.capped = capped_;
        const bool useComplete = completeCount_ > 0;
        const Best* chosen = nullptr;
        if (preference_.given) {
            const int s = preference_.stack;
            if (s >= 0 && s < int(stacks_.size()))
                chosen = useComplete ? &completeFrom_[s] : &incompleteFrom_[s];
        } else {
            chosen = useComplete ? &complete_ : &incomplete_;
        }
        if (chosen && chosen->depth >= 0) {
            r.move = chosen->root;
            r.depth = chosen->depth;
        }
        return r;
    }

  private:
    bool stopNow() {
        if (iterations_ >= SortColorSearch::kNodeCap) {
            capped_ = true;
            return true;
        }
        return completeCount_ > 0 && iterations_ > SortColorSearch::kStopAfterNodes;
    }

    void simulate(const Candidate* move, int depth) {
        if (stopNow()) return;
        int moved = 0;
        if (move) {
            if (depth > SortColorSearch::kMaxDepth) {
                ++incompleteCount_;
                incomplete_.offer(depth, root_);
                incompleteFrom_[root_.from].offer(depth, root_);
                return;
            }
            ++iterations_;
            moved = apply(*move);
            if (multiCount_ == 0) {
                ++completeCount_;
                complete_.offer(depth, root_);
                completeFrom_[root_.from].offer(depth, root_);
                revert(*move, moved);
                return;
            }
        } else {
            ++iterations_;
        }
        // Leaves the stacks as they were, also when an error passes through.
        struct Restore {
            Runner* self;
            const Candidate* move;
            int moved;
            ~Restore() {
                if (move) self->revert(*move, moved);
            }
        } restore{this, move, moved};

        // The candidates are walked in place: every child leaves the stacks as it found them, so the
        // tops read here hold for the whole walk. Stacks of one top colour are chained in order.
        Level& level = levels_[size_t(depth + 1)];
        const int n = int(stacks_.size());
        std::fill(level.first.begin(), level.first.end(), -1);
        for (int i = 0; i < n; ++i) {
            const int top = stacks_[size_t(i)].empty() ? -1 : stacks_[size_t(i)].back();
            level.tops[size_t(i)] = top;
            level.next[size_t(i)] = -1;
            if (top < 0) continue;
            if (level.first[size_t(top)] < 0)
                level.first[size_t(top)] = i;
            else
                level.next[size_t(level.last[size_t(top)])] = i;
            level.last[size_t(top)] = i;
        }
        const int childDepth = move ? depth + 1 : 0;
        bool any = false;
        // Colour moves from `from` in order; false once the search stops.
        auto movesFrom = [&](int from) {
            const int color = level.tops[size_t(from)];
            if (color < 0) return true;
            for (int to = level.first[size_t(color)]; to >= 0; to = level.next[size_t(to)]) {
                if (to == from) continue;
                any = true;
                if (!move) root_ = {from, to};
                const Candidate c{from, to, false};
                simulate(&c, childDepth);
                if (stopNow()) return false;
            }
            return true;
        };
        if (!move && preference_.given) {
            // Moves out of the preferred stack first, then the others in order.
            const int preferred = preference_.stack;
            if (preferred >= 0 && preferred < n && !movesFrom(preferred)) return;
            for (int from = 0; from < n; ++from)
                if (from != preferred && !movesFrom(from)) return;
        } else {
            for (int from = 0; from < n; ++from)
                if (!movesFrom(from)) return;
        }
        // Two fallback moves never follow each other.
        if (any || (move && move->isToEmpty)) return;
        int empty = -1, multi = -1;
        for (int i = 0; i < n && (empty < 0 || multi < 0); ++i) {
            if (empty < 0 && stacks_[size_t(i)].empty()) empty = i;
            if (multi < 0 && multi_[size_t(i)]) multi = i;
        }
        if (empty < 0 || multi < 0) return;
        if (!move) root_ = {multi, empty};
        const Candidate c{multi, empty, true};
        simulate(&c, childDepth);
    }

    // Moves the top run (it arrives top weight first); returns how many weights moved. The run counts
    // follow: the source loses its top run, the target keeps its count when the run lands on its own
    // colour and gains one otherwise.
    int apply(const Candidate& m) {
        std::vector<int>& from = stacks_[size_t(m.from)];
        std::vector<int>& to = stacks_[size_t(m.to)];
        if (from.empty()) return 0;
        const int color = from.back();
        setRuns(m.to, to.empty() ? 1 : to.back() == color ? runs_[size_t(m.to)] : runs_[size_t(m.to)] + 1);
        setRuns(m.from, runs_[size_t(m.from)] - 1);
        int moved = 0;
        while (!from.empty() && from.back() == color) {
            to.push_back(color);
            from.pop_back();
            ++moved;
        }
        return moved;
    }

    // Taking the run back one by one reverses it again, so both stacks are exactly as before.
    void revert(const Candidate& m, int moved) {
        if (moved == 0) return;
        std::vector<int>& from = stacks_[size_t(m.from)];
        std::vector<int>& to = stacks_[size_t(m.to)];
        const int color = to.back();
        setRuns(m.from, from.empty() ? 1 : runs_[size_t(m.from)] + 1);
        for (int i = 0; i < moved; ++i) {
            from.push_back(to.back());
            to.pop_back();
        }
        setRuns(m.to, to.empty() ? 0 : to.back() == color ? runs_[size_t(m.to)] : runs_[size_t(m.to)] - 1);
    }

    static int countRuns(const std::vector<int>& s) {
        int runs = 0;
        for (size_t i = 0; i < s.size(); ++i)
            runs += i == 0 || s[i] != s[i - 1];
        return runs;
    }

    void setRuns(int i, int runs) {
        runs_[size_t(i)] = runs;
        const bool multi = runs > 1;
        if (multi != bool(multi_[size_t(i)])) {
            multiCount_ += multi ? 1 : -1;
            multi_[size_t(i)] = multi;
        }
    }

    SortPreference preference_;
    std::vector<std::vector<int>> stacks_;
    // Colour runs per stack; a stack of more than one run is multi-coloured.
    std::vector<int> runs_;
    std::vector<char> multi_;
    int multiCount_ = 0;
    // At each depth of the current path: the stacks' top colours (-1 when empty), and per colour the
    // chain of stacks with that top, in order.
    struct Level {
        std::vector<int> tops, next, first, last;
    };
    std::vector<Level> levels_;
    int colorCount_ = 0;
    SortMove root_;
    int iterations_ = 0;
    int completeCount_ = 0;
    int incompleteCount_ = 0;
    bool capped_ = false;
    Best complete_, incomplete_;
    std::vector<Best> completeFrom_, incompleteFrom_;
};

}  // namespace

SortColorSearch::Result SortColorSearch::run(const SortScalePosition& position, SortPreference preference) {
    Runner runner(position, preference);
    return runner.run();
}

}  // namespace BalanceScale
