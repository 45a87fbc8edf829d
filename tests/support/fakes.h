#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "canvas.h"
#include "date_time.h"

namespace pamuroko::testing {

// A local clock the test sets and moves, to the second or to the
// millisecond; the game reads it to the whole second.
class FakeClock final : public LocalClock {
 public:
  explicit FakeClock(std::int64_t seconds = 1'000'000) : milliseconds_(seconds * 1000) {}

  DateTime now() override {
    if (!upcoming_.empty()) {
      set(upcoming_.front().seconds);
      upcoming_.pop_front();
    }
    return DateTime{milliseconds_ / 1000};
  }
  void set(std::int64_t seconds) { milliseconds_ = seconds * 1000; }
  void advance(std::int64_t seconds) { milliseconds_ += seconds * 1000; }
  void advanceMilliseconds(std::int64_t milliseconds) { milliseconds_ += milliseconds; }
  std::int64_t milliseconds() const { return milliseconds_; }
  // Readings the next calls return one by one; the last one then stays.
  void readNext(std::int64_t seconds) { upcoming_.push_back(DateTime{seconds}); }

 private:
  std::int64_t milliseconds_;
  std::deque<DateTime> upcoming_;
};

// A standard generator seeded anew at every deal: from the clock's second
// alone, so that the same clock deals the same board, or mixed with a run's
// own seed and the number of the deal, so that a run can be replayed.
class SeededRandom final : public RandomSource {
 public:
  SeededRandom() = default;
  explicit SeededRandom(std::uint64_t runSeed) : runSeed_(runSeed) {}

  void reseed(DateTime now) override {
    const auto second = static_cast<std::uint64_t>(now.seconds);
    if (!runSeed_) {
      generator_.seed(second);
      return;
    }
    std::seed_seq seq{*runSeed_, second, ++deals_};
    generator_.seed(seq);
  }
  // 53 random bits scaled into [0, 1).
  double next() override { return static_cast<double>(generator_() >> 11) * 0x1.0p-53; }

 private:
  std::optional<std::uint64_t> runSeed_;
  std::uint64_t deals_ = 0;
  std::mt19937_64 generator_;
};

// Draws the test scripts; once the script runs out every draw is 0.
class ScriptedRandom final : public RandomSource {
 public:
  void reseed(DateTime now) override {
    ++reseeds;
    lastSeed = now;
    drawsSinceReseed = 0;
  }
  double next() override {
    ++drawsSinceReseed;
    if (draws.empty()) return 0.0;
    const double draw = draws.front();
    draws.pop_front();
    return draw;
  }
  // Draws that make every step of the deal pick its own position.
  void scriptIdentityDeal() {
    for (int i = 1; i <= 64; ++i) draws.push_back((i - 1 + 0.5) / 64.0);
  }

  // Draws that deal table position positionOfCard[i] (1 to 64) onto card i:
  // each step fetches the wanted text from the positions not yet dealt.
  void scriptDeal(const std::array<int, 64>& positionOfCard) {
    std::array<int, 64> held{};
    for (int i = 0; i < 64; ++i) held[static_cast<std::size_t>(i)] = i + 1;
    for (std::size_t i = 0; i < 64; ++i) {
      std::size_t p = i;
      while (p < 63 && held[p] != positionOfCard[i]) ++p;
      std::swap(held[i], held[p]);
      draws.push_back((static_cast<double>(p) + 0.5) / 64.0);
    }
  }

  std::deque<double> draws;
  int reseeds = 0;
  int drawsSinceReseed = 0;
  DateTime lastSeed{};
};

// Records every command as a line of text, so a test can compare a whole
// drawing with the list it expects.
class RecordingCanvas final : public Canvas {
 public:
  void setDrawWidth(int pixels) override { commands.push_back("width " + std::to_string(pixels)); }
  void setFillStyle(FillStyle style) override {
    commands.push_back(style == FillStyle::solid ? "fill solid" : "fill transparent");
  }
  void setFillColour(Colour colour) override { commands.push_back("fill colour " + hex(colour)); }
  void circle(Point centre, int radius, Colour outline) override {
    commands.push_back("circle " + at(centre) + " r" + std::to_string(radius) + " " + hex(outline));
  }
  void line(Point from, Point to, Colour colour) override {
    commands.push_back("line " + at(from) + " " + at(to) + " " + hex(colour));
  }
  void point(Point p, Colour colour) override { commands.push_back("point " + at(p) + " " + hex(colour)); }

  std::vector<std::string> commands;

 private:
  static std::string at(Point p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }
  static std::string hex(Colour c) {
    static const char* digits = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = 20; shift >= 0; shift -= 4) text += digits[(c >> shift) & 0xF];
    return text;
  }
};

}  // namespace pamuroko::testing
