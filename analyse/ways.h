#pragma once

#include <array>
#include <string_view>

namespace pamuroko::analyse {

// The ways of playing the analyser compares over the same deals.
enum class Way {
  perfectPlayer,    // the exact search: the most pairs any order reaches
  upperCardsFirst,  // the takeable pair lying highest, as the instructions advise
  bottomFirst,      // the first takeable pair in index order, from the bottom tier up
  randomPair,       // any takeable pair, each equally likely
  randomCareful,    // at random, but never leaving the last two of an answer one on the other
};
inline constexpr std::array<Way, 5> ways{Way::perfectPlayer, Way::upperCardsFirst, Way::bottomFirst, Way::randomPair,
                                         Way::randomCareful};

constexpr std::size_t indexOf(Way way) { return static_cast<std::size_t>(way); }

// What the way does, for people: "upper cards first".
std::string_view nameOf(Way way);
// The same as one word for machines: "upper_cards_first".
std::string_view keyOf(Way way);

}  // namespace pamuroko::analyse
