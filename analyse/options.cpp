/*
 * Turns the command line into Options or a single error message. parseOptions goes through the
 * arguments once, splits off a value given after '=', checks the option's name and only then
 * fetches a missing value from the next argument. Numbers pass through wholeNumber, and counts
 * also through the range check in readCount. The first error ends the parsing, and options read
 * before it stay in the result, so a caller must look at the error first.
 */
#include "options.h"

#include <charconv>

namespace pamuroko::analyse {

namespace {

constexpr std::uint64_t mostDeals = 1'000'000'000;
constexpr std::uint64_t mostThreads = 1024;

// Accepts digits alone: from_chars takes no leading space or sign here and reports overflow as an
// error, and the test of end turns down trailing text such as 10k.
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
  // The cast loses nothing as long as most fits in Number; on an error value keeps its default.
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
    // Splits at the first '=', so a file name may itself contain one: --csv=a=b.csv names a=b.csv.
    // Short options are not split, which makes -h=x an unknown option.
    if (const std::size_t equals = option.find('='); option.starts_with("--") && equals != std::string_view::npos) {
      value = option.substr(equals + 1);
      option = option.substr(0, equals);
    }
    if (option == "--help" || option == "-h") {
      if (value) return {options, "--help takes no value"};
      // Parsing goes on after this, so a bad argument later on still gives an error instead of the
      // help.
      options.help = true;
      continue;
    }
    // Checked before a value is fetched, so a misspelt option at the end is called unknown and not
    // short of a value.
    if (option != "--deals" && option != "--seed" && option != "--threads" && option != "--format" &&
        option != "--csv" && option != "--chart")
      return {options, "unknown option " + quoted(arguments[i])};
    if (!value) {
      if (i + 1 == arguments.size()) return {options, std::string(option) + " needs a value"};
      // Takes the next argument whatever it looks like: --csv --deals names a file called --deals.
      value = arguments[++i];
    }
    if (option == "--deals") {
      parsed.error = readCount(option, *value, mostDeals, options.deals);
    } else if (option == "--threads") {
      parsed.error = readCount(option, *value, mostThreads, options.threads);
    } else if (option == "--seed") {
      // 0 is a valid seed; the optional tells it apart from no seed given.
      options.seed = wholeNumber(*value);
      if (!options.seed)
        parsed.error = "--seed needs a whole number from 0 to 18446744073709551615, not " + quoted(*value);
    } else if (option == "--format") {
      if (*value == "table")
        options.format = Format::table;
      else if (*value == "csv")
        options.format = Format::csv;
      else if (*value == "json")
        options.format = Format::json;
      else
        parsed.error = "--format needs table, csv or json, not " + quoted(*value);
    } else {
      // Needed for --csv= and the like, as main reads an empty name as no file wanted.
      if (value->empty()) return {options, std::string(option) + " needs a file name"};
      (option == "--csv" ? options.csvFile : options.chartFile) = std::string(*value);
    }
  }
  return parsed;
}

std::string usage() {
  return "Usage: pamuroko-analyse [OPTION]...\n"
         "Deals games of pamuroko and plays each deal in several ways: a perfect player\n"
         "(an exact search), upper cards first, bottom first in index order, any pair\n"
         "at random, and at random but never leaving a card under its partner. Tells\n"
         "how often each way finishes and how many pairs it takes, for the game's own\n"
         "shuffle and a uniform one.\n"
         "\n"
         "  --deals N      deals per shuffle (default 10000)\n"
         "  --seed S       seed of the deals and of the random players; the same seed\n"
         "                 gives the same figures on any number of threads\n"
         "                 (default: a fresh seed, printed with the table and on\n"
         "                 standard error)\n"
         "  --threads T    threads to play with (default: every core)\n"
         "  --format F     the report on standard output: table (default), csv or json\n"
         "  --csv FILE     write the report as CSV to FILE as well\n"
         "  --chart FILE   draw where the games end, by pairs taken, as an SVG chart\n"
         "  -h, --help     show this help and exit\n";
}

}  // namespace pamuroko::analyse
