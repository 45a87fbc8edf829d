/*
 * Prints a small table to a string stream and compares the exact text, then checks that a row with
 * too many cells throws.
 */
#include "text_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace pamuroko::analyse {
namespace {

TEST(TextTable, EachColumnIsAsWideAsItsWidestCell) {
  using Align = TextTable::Align;
  TextTable table({Align::left, Align::right, Align::right});
  table.addRow({"", "finished", "interval"});
  // Rows may have fewer cells than the table has columns, even none; they print without trailing
  // spaces.
  table.addRow({"heading"});
  table.addRow({});
  // Leading spaces count towards the width, making the first column 13 wide, with two spaces
  // between columns.
  table.addRow({"  a long name", "1 %", "99.981 to 100.000 %"});
  std::ostringstream out;
  table.print(out);
  EXPECT_EQ(out.str(),
            "               finished             interval\n"
            "heading\n"
            "\n"
            "  a long name       1 %  99.981 to 100.000 %\n");
}

TEST(TextTable, RefusesARowWiderThanTheTable) {
  TextTable table({TextTable::Align::left});
  EXPECT_THROW(table.addRow({"a", "b"}), std::invalid_argument);
}

}  // namespace
}  // namespace pamuroko::analyse
