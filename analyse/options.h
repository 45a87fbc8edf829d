#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pamuroko::analyse {

// How the report is written to standard output.
enum class Format { table, csv, json };

struct Options {
  std::uint64_t deals = 10'000;
  std::optional<std::uint64_t> seed;  // drawn afresh when not given
  unsigned threads = 0;               // 0: every core
  Format format = Format::table;
  std::string csvFile;
  std::string chartFile;
  bool help = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the arguments were good
};

// The arguments after the program's name. Each option takes its value as the
// next argument or after '=' (--deals=1000).
ParsedOptions parseOptions(std::span<const std::string_view> arguments);

std::string usage();

}  // namespace pamuroko::analyse
