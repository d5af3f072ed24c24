// Independent checks of the sort puzzle's rules, written from the player's side and sharing no code with
// the solver: whether a move is legal, what it does, whether a position is solved, and a breadth-first
// search over positions for the fewest moves to a solved one.
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "game/balancescale/solvers/SortScalePosition.h"

namespace balance_test {

using BalanceScale::SortMove;
using BalanceScale::SortScalePosition;
using BalanceScale::SortStackValues;
using BalanceScale::SortWeightValue;

struct SortChecker {
    // The player may move the top run of a non-empty stack onto another stack that is empty or topped
    // by the same colour.
    static bool isLegal(const SortScalePosition& p, SortMove m) {
        const std::vector<SortStackValues> s = p.flatStacks();
        if (m.from < 0 || m.to < 0 || m.from >= int(s.size()) || m.to >= int(s.size()) || m.from == m.to)
            return false;
        if (s[size_t(m.from)].empty()) return false;
        const SortStackValues& to = s[size_t(m.to)];
        return to.empty() || to.back().color == s[size_t(m.from)].back().color;
    }

    static SortStackValues& stackAt(SortScalePosition& p, int flat) {
        for (auto& scale : p.scales) {
            if (flat < int(scale.left.size())) return scale.left[size_t(flat)];
            flat -= int(scale.left.size());
            if (flat < int(scale.right.size())) return scale.right[size_t(flat)];
            flat -= int(scale.right.size());
        }
        throw std::out_of_range("no such stack");
    }

    // The top run arrives top weight first.
    static SortScalePosition play(SortScalePosition p, SortMove m) {
        SortStackValues& from = stackAt(p, m.from);
        SortStackValues& to = stackAt(p, m.to);
        const int color = from.back().color;
        while (!from.empty() && from.back().color == color) {
            to.push_back(from.back());
            from.pop_back();
        }
        return p;
    }

    // Every scale's plates carry the same total above 0 (spare-box stacks not counted) and no colour
    // stands on both plates of a scale.
    static bool isSolved(const SortScalePosition& p) {
        for (const auto& scale : p.scales) {
            int left = 0, right = 0;
            std::set<int> leftColors, rightColors;
            for (const auto& st : scale.left)
                for (const auto& w : st) {
                    left += w.value;
                    leftColors.insert(w.color);
                }
            for (size_t i = 0; i < scale.right.size(); ++i)
                for (const auto& w : scale.right[i]) {
                    if (int(i) < int(scale.right.size()) - scale.phantomStackCount) right += w.value;
                    rightColors.insert(w.color);
                }
            if (left != right || left <= 0) return false;
            for (int c : leftColors)
                if (rightColors.count(c)) return false;
        }
        return true;
    }

    // The state: per plate the multiset of its stacks (order of stacks on a plate does not matter to the
    // rules; the spare-box stacks are kept apart as they do not count).
    using Key = std::vector<std::vector<std::vector<std::pair<int, int>>>>;
    static Key keyOf(const SortScalePosition& p) {
        Key key;
        auto encode = [](const SortStackValues& s) {
            std::vector<std::pair<int, int>> out;
            for (const auto& w : s)
                out.push_back({w.color, w.value});
            return out;
        };
        for (const auto& scale : p.scales) {
            std::vector<std::vector<std::pair<int, int>>> left, right, spare;
            for (const auto& s : scale.left)
                left.push_back(encode(s));
            for (size_t i = 0; i < scale.right.size(); ++i)
                (int(i) < int(scale.right.size()) - scale.phantomStackCount ? right : spare)
                    .push_back(encode(scale.right[i]));
            std::sort(left.begin(), left.end());
            std::sort(right.begin(), right.end());
            std::sort(spare.begin(), spare.end());
            key.push_back(left);
            key.push_back(right);
            key.push_back(spare);
        }
        return key;
    }

    // The fewest moves to a solved position, none when none is reachable within `maxStates` positions.
    static std::optional<int> fewestMoves(const SortScalePosition& start, size_t maxStates = 200000) {
        std::map<Key, int> seen;
        std::deque<std::pair<SortScalePosition, int>> queue;
        seen.emplace(keyOf(start), 0);
        queue.push_back({start, 0});
        while (!queue.empty()) {
            auto [p, d] = queue.front();
            queue.pop_front();
            if (isSolved(p)) return d;
            const int n = int(p.flatStacks().size());
            for (int f = 0; f < n; ++f)
                for (int t = 0; t < n; ++t) {
                    if (!isLegal(p, {f, t})) continue;
                    SortScalePosition next = play(p, {f, t});
                    if (!seen.emplace(keyOf(next), d + 1).second) continue;
                    if (seen.size() > maxStates) return std::nullopt;
                    queue.push_back({std::move(next), d + 1});
                }
        }
        return std::nullopt;
    }
};

}  // namespace balance_test
