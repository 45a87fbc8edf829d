#include "visited_set.h"

#include <gtest/gtest.h>

namespace pamuroko::analyse {
namespace {

TEST(VisitedSet, RemembersBoardsUntilCleared) {
  VisitedSet set;
  // Enough boards to make the set grow a few times.
  for (CardSet board = 1; board <= 20'000; ++board) set.insert(board * 0x9E3779B97F4A7C15ULL);
  for (CardSet board = 1; board <= 20'000; ++board) ASSERT_TRUE(set.contains(board * 0x9E3779B97F4A7C15ULL));
  EXPECT_FALSE(set.contains(0));
  set.clear();
  EXPECT_FALSE(set.contains(0x9E3779B97F4A7C15ULL));
  set.insert(0);
  EXPECT_TRUE(set.contains(0));
}

}  // namespace
}  // namespace pamuroko::analyse
