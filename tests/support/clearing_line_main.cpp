// The pairs that clear a dealt board, for the browser tests that play the
// page as it is served, with no hooks into its core. The board comes as one
// argument a card, card 0 first: the code units of its caption, separated by
// commas. Prints the pairs in turn as JSON, [[first, second], ...], or null
// when the deal cannot be cleared.
#include <cstdio>
#include <string>

#include "clearing_pairs.h"

int main(int argc, char** argv) {
  using namespace pamuroko;
  if (argc != cardCount + 1) {
    std::fputs("usage: clearing_line CAPTION... (64 of them, each as its code units: 65297,65298,247,65299)\n", stderr);
    return 2;
  }
  ProblemList captions;
  for (int card = 0; card < cardCount; ++card) {
    const std::string units = argv[card + 1];
    for (std::size_t at = 0; at < units.size();) {
      std::size_t used = 0;
      ofCard(captions, card).push_back(static_cast<char16_t>(std::stoi(units.substr(at), &used)));
      at += used + 1;
    }
  }
  const auto pairs = testing::clearingPairs(captions);
  if (!pairs) {
    std::puts("null");
    return 0;
  }
  std::string json = "[";
  for (const auto& [first, second] : *pairs) {
    json.append(json.size() > 1 ? ",[" : "[").append(std::to_string(first));
    json.append(",").append(std::to_string(second)).append("]");
  }
  json.append("]");
  std::puts(json.c_str());
  return 0;
}
