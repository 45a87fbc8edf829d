#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace pamuroko::analyse {

// Columns of text for a terminal, each as wide as its widest cell and two
// spaces from the next, so no cell ever runs into its neighbour.
class TextTable {
 public:
  enum class Align { left, right };
  explicit TextTable(std::vector<Align> columns) : columns_(std::move(columns)) {}

  // A row may have fewer cells than the table has columns; no cells at all
  // give an empty line.
  void addRow(std::vector<std::string> cells);
  void print(std::ostream& out) const;

 private:
  std::vector<Align> columns_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace pamuroko::analyse
