// The arrow, Home and End keys that take the keyboard focus from one box to
// another the shortest way the focus rule allows: how the window's tests walk
// the focus to a box.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/keys.h"
#include "window/rules/focus.h"

namespace store_support {

// The keys from box `from` to box `to`, none where the focus cannot get there.
inline std::optional<std::vector<uint16_t>> keysToBox(TElementNr from, TElementNr to) {
    static const std::pair<focus::TFocusMove, uint16_t> moves[] = {
        {focus::fmLeft, vkLeft}, {focus::fmRight, vkRight}, {focus::fmUp, vkUp},
        {focus::fmDown, vkDown}, {focus::fmHome, vkHome},   {focus::fmEnd, vkEnd}};
    std::map<TElementNr, std::vector<uint16_t>> way{{from, {}}};
    std::deque<TElementNr> queue{from};
    while (!queue.empty() && way.count(to) == 0) {
        const TElementNr at = queue.front();
        queue.pop_front();
        for (auto [m, k] : moves) {
            const TElementNr next = focus::move(at, m);
            if (next == 0 || way.count(next) != 0) continue;
            way[next] = way[at];
            way[next].push_back(k);
            queue.push_back(next);
        }
    }
    if (way.count(to) == 0) return std::nullopt;
    return way[to];
}

}  // namespace store_support
