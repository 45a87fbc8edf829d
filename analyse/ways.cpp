#include "ways.h"

namespace pamuroko::analyse {

std::string_view nameOf(Way way) {
  switch (way) {
    case Way::perfectPlayer:
      return "perfect player";
    case Way::upperCardsFirst:
      return "upper cards first";
    case Way::bottomFirst:
      return "bottom first, in index order";
    case Way::randomPair:
      return "any pair, at random";
    case Way::randomCareful:
      return "at random, never leaving a card under its partner";
  }
  return "";
}

std::string_view keyOf(Way way) {
  switch (way) {
    case Way::perfectPlayer:
      return "perfect_player";
    case Way::upperCardsFirst:
      return "upper_cards_first";
    case Way::bottomFirst:
      return "bottom_first";
    case Way::randomPair:
      return "random_pair";
    case Way::randomCareful:
      return "random_never_leaving_buried";
  }
  return "";
}

}  // namespace pamuroko::analyse
