/*
 * Redraws one terminal line in place as work advances, writing only when the whole percentage has
 * changed.
 */
#include "progress_bar.h"

#include <string>

namespace pamuroko::analyse {

namespace {
constexpr int barWidth = 40;
}  // namespace

void ProgressBar::show(std::uint64_t done) {
  // A total of zero counts as complete, which also avoids dividing by zero.
  const int percent = total_ == 0 ? 100 : static_cast<int>(100 * done / total_);
  if (percent == shownPercent_) return;
  shownPercent_ = percent;
  const int filled = percent * barWidth / 100;
  out_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
       << std::string(static_cast<std::size_t>(barWidth - filled), ' ') << "] " << percent << " % of " << total_
       << " deals" << std::flush;
}

void ProgressBar::finish() { out_ << "\r\033[K" << std::flush; }

}  // namespace pamuroko::analyse
