// A second, separate statement of the board's chain rules, for checking the chain model: cells stand at
// their world positions (x = 0.866 col, z = row, half a row up in odd columns), a stack is the plain list
// of its cell colours, neighbours are the cells one step away, taken clockwise from +z by their bearing,
// and a stack's top group is the run of equal colours on its top.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace hexatest {

struct CheckerStep {
    bool clear = false;
    int destination = -1;
    int source = -1;
    int count = 0;
    friend bool operator==(const CheckerStep&, const CheckerStep&) = default;
};

class ChainChecker {
  public:
    struct Cell {
        int row = 0;
        int col = 0;
        bool locked = false;
        std::vector<int> colours;  // bottom first
    };

    ChainChecker(std::vector<Cell> cells, int goal) : cells_(std::move(cells)), goal_(goal) {
        near_.resize(cells_.size());
        around_.resize(cells_.size());
        for (size_t a = 0; a < cells_.size(); ++a) {
            std::vector<std::pair<double, int>> found;
            for (size_t b = 0; b < cells_.size(); ++b) {
                const double dx = x(b) - x(a), dz = z(b) - z(a);
                const double d = std::sqrt(dx * dx + dz * dz);
                if (b == a || d > 1.2) continue;
                double bearing = std::atan2(dx, dz) * 180.0 / 3.14159265358979;
                if (bearing < -1e-6) bearing += 360.0;
                found.push_back({bearing, int(b)});
            }
            std::sort(found.begin(), found.end());
            for (const auto& f : found)
                around_[a].push_back(f.second);
        }
    }

    int top(int c) const { return cells_[size_t(c)].colours.empty() ? -1 : cells_[size_t(c)].colours.back(); }
    int run(int c) const {
        const auto& s = cells_[size_t(c)].colours;
        int n = 0;
        for (auto it = s.rbegin(); it != s.rend() && *it == s.back(); ++it)
            ++n;
        return n;
    }
    const std::vector<int>& colours(int c) const { return cells_[size_t(c)].colours; }
    const std::vector<int>& placed() const { return placed_; }
    int gained() const { return gained_; }
    bool won() const { return gained_ >= goal_; }
    bool lost() const {
        for (const Cell& c : cells_)
            if (!c.locked && c.colours.empty()) return false;
        return true;
    }

    // A drop on an idle board and its chain: the steps, and whether it ended in a win.
    std::vector<CheckerStep> drop(int cell, const std::vector<int>& colours) {
        cells_[size_t(cell)].colours = colours;
        placed_.push_back(cell);
        look(cell);
        std::vector<CheckerStep> steps;
        for (;;) {
            int best = -1;
            size_t most = 0;
            for (int p : placed_)
                if (near_[size_t(p)].size() > most) most = near_[size_t(p)].size(), best = p;
            if (best < 0) break;
            const int from = near_[size_t(best)][0];
            const int n = run(from);
            steps.push_back({false, best, from, n});
            auto& src = cells_[size_t(from)].colours;
            auto& dst = cells_[size_t(best)].colours;
            dst.insert(dst.end(), src.end() - n, src.end());
            src.resize(src.size() - size_t(n));
            if (src.empty()) placed_.erase(std::remove(placed_.begin(), placed_.end(), from), placed_.end());
            const int onTop = run(best);
            if (onTop >= 10) {
                steps.push_back({true, best, -1, onTop});
                dst.resize(dst.size() - size_t(onTop));
                gained_ += onTop;
                if (dst.empty())
                    placed_.erase(std::remove_if(placed_.begin(), placed_.end(),
                                                 [&](int p) { return cells_[size_t(p)].colours.empty(); }),
                                  placed_.end());
                if (won()) break;
            }
            for (int p : placed_)
                look(p);
        }
        return steps;
    }

  private:
    double x(size_t c) const { return 0.866 * cells_[c].col; }
    double z(size_t c) const { return cells_[c].row + ((cells_[c].col % 2 != 0) ? 0.5 : 0.0); }
    void look(int c) {
        auto& list = near_[size_t(c)];
        list.clear();
        if (top(c) == -1) return;
        for (int o : around_[size_t(c)])
            if (top(o) == top(c)) list.push_back(o);
    }

    std::vector<Cell> cells_;
    std::vector<std::vector<int>> around_;
    std::vector<std::vector<int>> near_;
    std::vector<int> placed_;
    int goal_ = 0;
    int gained_ = 0;
};

}  // namespace hexatest
