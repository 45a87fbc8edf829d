#include "options.h"

#include <charconv>

namespace pamuroko::analyse {

namespace {

constexpr std::uint64_t mostDeals = 1'000'000'000;
constexpr std::uint64_t mostThreads = 1024;

std::optional<std::uint64_t> wholeNumber(std::string_view text) {
  std::uint64_t value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (text.empty() || error != std::errc{} || end != last) return std::nullopt;
  return value;
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Reads a count in [1, most] into `value`; returns an error or "".
template <typename Number>
std::string readCount(std::string_view option, std::string_view text, std::uint64_t most, Number& value) {
  const std::optional<std::uint64_t> number = wholeNumber(text);
  if (!number || *number == 0 || *number > most)
    return std::string(option) + " needs a whole number from 1 to " + std::to_string(most) + ", not " + quoted(text);
  value = static_cast<Number>(*number);
  return "";
}

}  // namespace

ParsedOptions parseOptions(std::span<const std::string_view> arguments) {
  ParsedOptions parsed;
  Options& options = parsed.options;
  for (std::size_t i = 0; i < arguments.size() && parsed.error.empty(); ++i) {
    std::string_view option = arguments[i];
    std::optional<std::string_view> value;
    if (const std::size_t equals = option.find('='); option.starts_with("--") && equals != std::string_view::npos) {
      value = option.substr(equals + 1);
      option = option.substr(0, equals);
    }
    if (option == "--help" || option == "-h") {
      if (value) return {options, "--help takes no value"};
      options.help = true;
      continue;
    }
    if (option != "--deals" && option != "--seed" && option != "--threads" && option != "--csv" && option != "--chart")
      return {options, "unknown option " + quoted(arguments[i])};
    if (!value) {
      if (i + 1 == arguments.size()) return {options, std::string(option) + " needs a value"};
      value = arguments[++i];
    }
    if (option == "--deals") {
      parsed.error = readCount(option, *value, mostDeals, options.deals);
    } else if (option == "--threads") {
      parsed.error = readCount(option, *value, mostThreads, options.threads);
    } else if (option == "--seed") {
      options.seed = wholeNumber(*value);
      if (!options.seed)
        parsed.error = "--seed needs a whole number from 0 to 18446744073709551615, not " + quoted(*value);
    } else {
      if (value->empty()) return {options, std::string(option) + " needs a file name"};
      (option == "--csv" ? options.csvFile : options.chartFile) = std::string(*value);
    }
  }
  return parsed;
}

std::string usage() {
  return "Usage: pamuroko-analyse [OPTION]...\n"
         "Deals games of pamuroko and works out exactly how many a perfect player can\n"
         "finish, how far one gets on the rest, and how often a child who takes the\n"
         "first pair it sees finishes; for the game's own shuffle and a uniform one.\n"
         "\n"
         "  --deals N     deals per shuffle (default 10000)\n"
         "  --seed S      seed of the deals; the same seed gives the same figures\n"
         "                (default: a fresh seed, printed with the table)\n"
         "  --threads T   threads to search with (default: every core)\n"
         "  --csv FILE    write the pair counts of every shuffle as CSV\n"
         "  --chart FILE  draw the distribution of pairs taken as an SVG chart\n"
         "  -h, --help    show this help and exit\n";
}

}  // namespace pamuroko::analyse
