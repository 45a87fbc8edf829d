// Reads the 64 cards of a freshly dealt board, one accessible name a line in
// card order ("12 わる 3"), and prints the pairs that clear it, one "first
// second" a line; exits with 1 when the deal cannot be cleared. The screen
// reader's tests play a whole game by these pairs.
#include <iostream>
#include <sstream>
#include <string>

#include "clearing_pairs.h"
#include "problems.h"

namespace {

using namespace pamuroko;

// The caption of the problem a card's name says, as the deal writes it.
std::optional<Text> captionNamed(const std::string& name) {
  std::istringstream words(name);
  std::string divides;
  Problem problem;
  if (!(words >> problem.dividend >> divides >> problem.divisor)) return std::nullopt;
  for (const Text& caption : problemTable())
    if (problemOf(caption) == problem) return caption;
  return std::nullopt;
}

}  // namespace

int main() {
  Form1State dealt;
  std::string name;
  for (int card = 0; card < cardCount; ++card) {
    const std::optional<Text> caption = std::getline(std::cin, name) ? captionNamed(name) : std::nullopt;
    if (!caption) {
      std::cerr << "card " << card << ": not a problem: " << name << '\n';
      return 2;
    }
    dealt.card(card).caption = *caption;
  }
  const auto pairs = testing::clearingPairs(dealt);
  if (!pairs) return 1;
  for (const auto& [first, second] : *pairs) std::cout << first << ' ' << second << '\n';
  return 0;
}
