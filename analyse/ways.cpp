/*
 * Looks up both names of a way in one table, by the enumerator's value. A way added to the list
 * without a row here still compiles and gets empty names.
 */
#include "ways.h"

namespace pamuroko::analyse {

namespace {

struct Names {
  std::string_view forPeople;
  std::string_view forMachines;
};

// In the order of the enumeration.
constexpr std::array<Names, ways.size()> names{{
    {"perfect player", "perfect_player"},
    {"upper cards first", "upper_cards_first"},
    {"bottom first, in index order", "bottom_first"},
    {"any pair, at random", "random_pair"},
    {"at random, never leaving a card under its partner", "random_never_leaving_buried"},
}};

}  // namespace

std::string_view nameOf(Way way) { return names[indexOf(way)].forPeople; }

std::string_view keyOf(Way way) { return names[indexOf(way)].forMachines; }

}  // namespace pamuroko::analyse
