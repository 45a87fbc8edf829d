/*
 * Stores rows as they come and lays them out only in print, which goes through them twice: a
 * column's width is known only once its last cell has been measured.
 */
#include "text_table.h"

#include <algorithm>
#include <stdexcept>

namespace pamuroko::analyse {

void TextTable::addRow(std::vector<std::string> cells) {
  // Keeps print's indexing of the widths and alignments in range.
  if (cells.size() > columns_.size()) throw std::invalid_argument("a row with more cells than the table has columns");
  rows_.push_back(std::move(cells));
}

void TextTable::print(std::ostream& out) const {
  std::vector<std::size_t> widths(columns_.size(), 0);
  for (const auto& row : rows_)
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  for (const auto& row : rows_) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) line += "  ";
      const std::string padding(widths[c] - row[c].size(), ' ');
      line += columns_[c] == Align::left ? row[c] + padding : padding + row[c];
    }
    // Drops the padding after a left-aligned last cell. With nothing but spaces, npos + 1 wraps to
    // 0 and the whole line goes.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
  }
}

}  // namespace pamuroko::analyse
