/*
 * Runs the program from command line to reports. The arguments are parsed and the output files
 * opened before the deals are played, so mistakes there cost no waiting. The results then go to
 * standard output in the chosen format and, where asked for, to the CSV and chart files. Progress,
 * timing and errors go to standard error, which leaves standard output holding just the report or
 * the help text.
 */
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

#include "analysis.h"
#include "chart.h"
#include "number_text.h"
#include "options.h"
#include "progress_bar.h"
#include "report.h"

namespace {

constexpr int usageError = 2;
constexpr int fileError = 1;

// Hands the status back so that main can report and return in one statement.
int fail(const std::string& message, int status) {
  std::cerr << "pamuroko-analyse: " << message << '\n';
  if (status == usageError) std::cerr << "Try 'pamuroko-analyse --help'.\n";
  return status;
}

// Opens an output file before the long run, so a bad path fails at once.
bool openOutput(const std::string& path, std::ofstream& file) {
  // An empty path means no file was asked for: that counts as success and leaves the stream
  // closed, which main later tests with is_open.
  if (path.empty()) return true;
  file.open(path);
  return file.is_open();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pamuroko::analyse;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  ParsedOptions parsed = parseOptions(arguments);
  if (!parsed.error.empty()) return fail(parsed.error, usageError);
  const Options& options = parsed.options;
  if (options.help) {
    std::cout << usage();
    return 0;
  }

  std::ofstream csv;
  std::ofstream chart;
  if (!openOutput(options.csvFile, csv)) return fail("cannot write " + options.csvFile, fileError);
  if (!openOutput(options.chartFile, chart)) return fail("cannot write " + options.chartFile, fileError);

  const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
  // hardware_concurrency may return 0 when the number is unknown, hence the floor of 1.
  const unsigned threads = options.threads != 0 ? options.threads : std::max(1U, std::thread::hardware_concurrency());

  ProgressBar bar(std::cerr, options.deals);
  const bool onTerminal = isatty(STDERR_FILENO) != 0;
  const auto started = std::chrono::steady_clock::now();
  // Without a terminal the listener is empty, and analyseDeals then just waits for its threads.
  const Results results =
      analyseDeals(seed, options.deals, threads,
                   onTerminal ? ProgressListener([&](std::uint64_t done) { bar.show(done); }) : ProgressListener());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  if (onTerminal) bar.finish();

  switch (options.format) {
    case Format::table:
      printTable(std::cout, results, seed);
      break;
    case Format::csv:
      writeCsv(std::cout, results);
      break;
    case Format::json:
      writeJson(std::cout, results, seed);
      break;
  }
  // Each deal number is dealt once per shuffle, so 10000 deals with two shuffles count as 20000.
  const double games = static_cast<double>(options.deals * results.size());
  std::cerr << "\n"
            << fixed(games, 0) << " deals, each played " << ways.size() << " ways, in "
            << fixed(took.count(), took.count() < 10 ? 2 : 1) << " s on " << threads
            << (threads == 1 ? " thread: " : " threads: ") << fixed(games / took.count(), 0) << " deals a second (seed "
            << seed << ")\n";

  if (csv.is_open()) {
    writeCsv(csv, results);
    // Flushing here brings out a write error, such as a full disk, while it can still change the
    // exit status.
    if (!csv.flush()) return fail("cannot write " + options.csvFile, fileError);
  }
  if (chart.is_open()) {
    writeChart(chart, results);
    if (!chart.flush()) return fail("cannot write " + options.chartFile, fileError);
  }
  return 0;
}
