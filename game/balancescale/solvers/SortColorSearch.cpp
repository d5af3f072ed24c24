#include "game/balancescale/solvers/SortColorSearch.h"

#include <cstddef>
#include <memory>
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

}  // namespace

class SortColorSearch::Runner {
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
        frames_.reserve(SortColorSearch::kMaxDepth + 3);
        if (preference_.given) {
            // Moves out of the preferred stack first, then the others in order.
            const int preferred = preference_.stack;
            if (preferred >= 0 && preferred < n) rootOrder_.push_back(preferred);
            for (int from = 0; from < n; ++from)
                if (from != preferred) rootOrder_.push_back(from);
        }
    }

    // Visits up to `steps` more nodes; true once the search has ended.
    bool run(long steps) {
        if (finished_) return true;
        const long target = long(iterations_) + (steps < 1 ? 1 : steps);
        if (!started_) {
            started_ = true;
            enter(nullptr, -1);
        }
        while (!frames_.empty() && long(iterations_) < target)
            advance();
        finished_ = frames_.empty();
        return finished_;
    }

    bool finished() const { return finished_; }

    SortColorSearch::Result result() const {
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

    // One node of the depth-first walk whose children are still being tried. The walk is kept as a
    // stack of these (not as calls) so that it can stop after any node and go on in a later frame.
    struct Frame {
        Candidate move{};
        bool root = false;
        int depth = 0;
        int moved = 0;
        int fromAt = 0;         // position in the order of source stacks
        int to = -1;            // the target of the last colour move tried from that source (-1: none yet)
        bool any = false;       // a colour move was tried
        bool tried = false;     // the last child was a colour move: the stop rule is asked on return
        bool fallback = false;  // the fallback move was tried: nothing more
    };

    // Visits a node: a leaf is judged at once, an inner node is pushed to have its children tried.
    void enter(const Candidate* move, int depth) {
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
        Frame f;
        if (move) f.move = *move;
        f.root = move == nullptr;
        f.depth = depth;
        f.moved = moved;
        frames_.push_back(f);
    }

    // Leaves the node on top, putting the stacks back as they were before its move.
    void leave() {
        const Frame f = frames_.back();
        frames_.pop_back();
        if (!f.root) revert(f.move, f.moved);
    }

    // The source stack at position k of a node's order: out of the preferred stack first at the root.
    int sourceAt(const Frame& f, int k) const {
        if (!f.root || rootOrder_.empty()) return k;
        return k < int(rootOrder_.size()) ? rootOrder_[size_t(k)] : int(stacks_.size());
    }

    // Tries the next child of the node on top, or leaves it when none is left.
    void advance() {
        Frame& f = frames_.back();
        if (f.fallback) return leave();
        if (f.tried) {
            f.tried = false;
            if (stopNow()) return leave();
        }
        const int n = int(stacks_.size());
        const Level& level = levels_[size_t(f.depth + 1)];
        const int childDepth = f.root ? 0 : f.depth + 1;
        // Colour moves from each source in order, onto the stacks with the same top colour in order.
        for (;;) {
            const int from = sourceAt(f, f.fromAt);
            if (from >= n) break;
            const int color = level.tops[size_t(from)];
            int to = color < 0 ? -1 : f.to < 0 ? level.first[size_t(color)] : level.next[size_t(f.to)];
            if (to == from) to = level.next[size_t(to)];
            if (to < 0) {
                ++f.fromAt;
                f.to = -1;
                continue;
            }
            f.to = to;
            f.any = true;
            f.tried = true;
            if (f.root) root_ = {from, to};
            const Candidate c{from, to, false};
            return enter(&c, childDepth);  // `f` may move with the stack from here on
        }
        // Two fallback moves never follow each other.
        if (f.any || (!f.root && f.move.isToEmpty)) return leave();
        int empty = -1, multi = -1;
        for (int i = 0; i < n && (empty < 0 || multi < 0); ++i) {
            if (empty < 0 && stacks_[size_t(i)].empty()) empty = i;
            if (multi < 0 && multi_[size_t(i)]) multi = i;
        }
        if (empty < 0 || multi < 0) return leave();
        f.fallback = true;
        if (f.root) root_ = {multi, empty};
        const Candidate c{multi, empty, true};
        enter(&c, childDepth);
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
    bool started_ = false;
    bool finished_ = false;
    std::vector<Frame> frames_;
    std::vector<int> rootOrder_;  // the root's order of source stacks with a preference
    Best complete_, incomplete_;
    std::vector<Best> completeFrom_, incompleteFrom_;
};

SortColorSearch::SortColorSearch(const SortScalePosition& position, SortPreference preference)
    : runner_(std::make_unique<Runner>(position, preference)) {}

SortColorSearch::~SortColorSearch() = default;

bool SortColorSearch::run(long steps) {
    return runner_->run(steps);
}

bool SortColorSearch::finished() const {
    return runner_->finished();
}

SortColorSearch::Result SortColorSearch::result() const {
    return runner_->result();
}

SortColorSearch::Result SortColorSearch::run(const SortScalePosition& position, SortPreference preference) {
    Runner runner(position, preference);
    while (!runner.run(SortColorSearch::kNodeCap)) {
    }
    return runner.result();
}

}  // namespace BalanceScale
