#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/Random.h"

namespace ll {

/// A random element of a list from the scene; a null one when the scene left the list empty.
template <class T>
T DrawFrom(const std::vector<T>& list) {
    return list.empty() ? T{} : Random().Pick(list);
}

/// Deals a list's elements in a random order, each once, and then again in a new order, so that none comes back
/// before all the others have had their turn, nor twice running where a new round begins. The list must stay the same
/// from one deal to the next.
class Deck {
public:
    /// The place in the list of the next element; none when the list is empty.
    std::optional<std::size_t> Deal(std::size_t listSize) {
        if (listSize == 0) return std::nullopt;
        if (left.empty()) {
            for (std::size_t i = 0; i < listSize; ++i) left.push_back(i);
            // The last of the round before may come anywhere but first.
            const auto repeat = std::ranges::find(left, last);
            if (repeat != left.end() && listSize > 1) std::iter_swap(repeat, left.end() - 1);
        }
        const bool isNewRound = left.size() == listSize && listSize > 1 && left.back() == last;
        const auto drawn = left.begin() + Random().Range(0, static_cast<int>(left.size()) - (isNewRound ? 1 : 0));
        last = *drawn;
        left.erase(drawn);
        return last;
    }

    template <class T>
    T Deal(const std::vector<T>& list) {
        const std::optional<std::size_t> place = Deal(list.size());
        return place ? list[*place] : T{};
    }

private:
    std::vector<std::size_t> left;
    std::size_t last = static_cast<std::size_t>(-1);
};

}  // namespace ll
