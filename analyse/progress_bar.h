#pragma once

#include <cstdint>
#include <ostream>

namespace pamuroko::analyse {

// A one-line bar redrawn in place, for a terminal: "[#####     ]  50 %".
class ProgressBar {
 public:
  ProgressBar(std::ostream& out, std::uint64_t total) : out_(out), total_(total) {}

  void show(std::uint64_t done);
  // Wipes the bar so the table starts on a clean line.
  void finish();

 private:
  std::ostream& out_;
  std::uint64_t total_;
  int shownPercent_ = -1;
};

}  // namespace pamuroko::analyse
