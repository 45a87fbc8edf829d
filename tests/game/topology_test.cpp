/*
 * Checks which cards of the layered board are neighbours, covered or blocked, and that the flags
 * saying so keep up as pairs are taken. ue (cover), migi (right) and hidari (left) start at -1
 * where another card is in the way and are cleared to 0. setStartFlags fills them for the full
 * board, releaseNeighbours clears them pair by pair, and mojiirohenkou derives the grey text from
 * them. The random games at the end compare all this with the board geometry after each pair.
 */
#include "topology.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board_geometry.h"
#include "game_fixture.h"

namespace pamuroko::testing {
namespace {

TEST(Topology, TierColumnAndRowOfEveryCard) {
  // The qualifier is needed because the new variable hides the function of the same name even in
  // its own initialiser.
  const BoardGeometry& geometry = testing::geometry();
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(tierOf(i), geometry.place(i).tier) << i;
    EXPECT_EQ(columnOf(i), geometry.place(i).column) << i;
    EXPECT_EQ(rowOf(i), geometry.place(i).row) << i;
  }
}

TEST(Topology, NeighboursAreSevenApartWithinATier) {
  const BoardGeometry& geometry = testing::geometry();
  EXPECT_EQ(geometry.left(7), 0);
  EXPECT_EQ(geometry.right(0), 7);
  EXPECT_EQ(geometry.right(21), std::nullopt);  // 28 lies in the tier above
  EXPECT_EQ(geometry.left(28), std::nullopt);
  for (int i = 0; i < 64; ++i) {
    if (auto l = geometry.left(i)) {
      EXPECT_EQ(*l, i - 7) << i;
    }
    if (auto r = geometry.right(i)) {
      EXPECT_EQ(*r, i + 7) << i;
    }
  }
}

struct StartRow {
  int first, last;
  std::int16_t ue, migi, hidari;
};

TEST(StartFlags, FollowTheFullBoard) {
  // The rows cover 0 to 63 without a gap. Cards 15 to 21 have a left neighbour but none on the
  // right, since 15 + 7 = 22 already lies in the next tier; hence migi 0.
  const StartRow rows[] = {
      {0, 0, 0, -1, 0},     {1, 6, -1, -1, 0},   {7, 14, -1, -1, -1}, {15, 21, -1, 0, -1}, {22, 28, 0, -1, 0},
      {29, 35, -1, -1, -1}, {36, 42, -1, 0, -1}, {43, 49, 0, -1, 0},  {50, 56, -1, 0, -1}, {57, 63, 0, -1, 0},
  };
  Flags flags;
  // Uncovered cards must have their 0 written too, or a new game would keep old values there.
  flags.ue.fill(7);  // whatever the game before left
  setStartFlags(flags);
  for (const StartRow& row : rows)
    for (int i = row.first; i <= row.last; ++i) {
      EXPECT_EQ(flags.ue[at(i)], row.ue) << i;
      EXPECT_EQ(flags.migi[at(i)], row.migi) << i;
      EXPECT_EQ(flags.hidari[at(i)], row.hidari) << i;
    }
}

TEST(StartFlags, TakeableAndBlockedCards) {
  Flags flags;
  setStartFlags(flags);
  std::set<int> takeableCards, blockedCards;
  for (int i = 0; i < 64; ++i) {
    if (takeable(flags, i)) takeableCards.insert(i);
    if (blockedOnBothSides(flags, i)) blockedCards.insert(i);
    EXPECT_EQ(takeable(flags, i), !covered(flags, i) && !blockedOnBothSides(flags, i));
  }
  // Takeable cards have nothing on top and a free side: card 0, which no card of the next tier
  // covers, and the columns starting at 22, 43 and 57, which have no left neighbour.
  std::set<int> expectedTakeable{0};
  std::set<int> expectedBlocked;
  for (int i = 22; i <= 28; ++i) expectedTakeable.insert(i);
  for (int i = 43; i <= 49; ++i) expectedTakeable.insert(i);
  for (int i = 57; i <= 63; ++i) expectedTakeable.insert(i);
  for (int i = 7; i <= 14; ++i) expectedBlocked.insert(i);
  for (int i = 29; i <= 35; ++i) expectedBlocked.insert(i);
  EXPECT_EQ(takeableCards, expectedTakeable);
  EXPECT_EQ(blockedCards, expectedBlocked);
}

// A flag named by its array and card, for comparing what a release cleared.
using FlagAt = std::tuple<std::string, int>;

std::set<FlagAt> differences(const Flags& before, const Flags& after) {
  std::set<FlagAt> changed;
  for (int i = 0; i < 64; ++i) {
    if (before.ue[at(i)] != after.ue[at(i)]) changed.insert({"ue", i});
    if (before.migi[at(i)] != after.migi[at(i)]) changed.insert({"migi", i});
    if (before.hidari[at(i)] != after.hidari[at(i)]) changed.insert({"hidari", i});
  }
  return changed;
}

struct ReleaseCase {
  const char* what;
  int a, b;
  std::set<FlagAt> cleared;
};

TEST(Release, ClearsExactlyTheFlagsOfTheNeighboursInEitherOrder) {
  // A case lists what both cards clear together. 36 uncovers 36 - 21 = 15 and frees the right of
  // 36 - 7 = 29; 63 uncovers 63 - 7 = 56. Some side flags stay set when the neighbour goes, as
  // with 43 after 50: its left side is open from the start, so the flag can never block it.
  const ReleaseCase cases[] = {
      {"left end and top card free card 7's left and uncover 50", 0, 57, {{"hidari", 7}, {"ue", 50}}},
      {"36 uncovers 15 and frees 29's right; 63 uncovers 56", 36, 63, {{"ue", 15}, {"migi", 29}, {"ue", 56}}},
      {"neighbours 7 and 14 free each other and the cards beside them",
       14,
       7,
       {{"hidari", 21}, {"migi", 7}, {"hidari", 14}, {"migi", 0}}},
      {"43 uncovers 29 only; 50 keeps its left flag", 43, 57, {{"ue", 29}, {"ue", 50}}},
      {"29 uncovers 8 and frees 36's left; 50 uncovers 36 and keeps 43's right",
       29,
       50,
       {{"ue", 8}, {"hidari", 36}, {"ue", 36}}},
      {"22 uncovers 1 and frees 29's left; 1 frees 8's left", 22, 1, {{"ue", 1}, {"hidari", 29}, {"hidari", 8}}},
      {"21 frees 14's right, not 28's left; 42 uncovers 21", 21, 42, {{"migi", 14}, {"ue", 21}, {"migi", 35}}},
      {"28 keeps its right flag when 35 goes", 28, 35, {{"ue", 7}, {"hidari", 35}, {"ue", 14}, {"hidari", 42}}},
      {"tier 2 keeps its side flags", 56, 49, {{"ue", 42}, {"ue", 35}}},
      {"15 frees 8's right, not 22's left", 14, 15, {{"hidari", 21}, {"migi", 7}, {"migi", 8}}},
      {"6 frees 13's left", 6, 7, {{"hidari", 13}, {"hidari", 14}, {"migi", 0}}},
      {"the ends of rules 5 and 7", 35, 36, {{"ue", 14}, {"hidari", 42}, {"ue", 15}, {"migi", 29}}},
      {"the ends of rules 2 and 3", 42, 43, {{"ue", 21}, {"migi", 35}, {"ue", 29}}},
      {"the ends of rules 1 and 2", 56, 57, {{"ue", 42}, {"ue", 50}}},
      {"the other end of rule 1", 63, 62, {{"ue", 56}, {"ue", 55}}},
  };
  Flags start;
  setStartFlags(start);
  for (const ReleaseCase& c : cases) {
    // Each pair runs in both orders from a fresh copy of the start flags, so no case sees what an
    // earlier one cleared.
    for (const auto& [a, b] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
      Flags flags = start;
      releaseNeighbours(flags, a, b);
      EXPECT_EQ(differences(start, flags), c.cleared) << c.what << " (" << a << ", " << b << ")";
    }
  }
}

TEST(Release, NamedCasesShowInTheTextColours) {
  GameFixture game;
  game.startInTableOrder();
  const Form1State& s = game.state();

  // Only the flags are edited here and the cards themselves stay, which shows that mojiirohenkou
  // works from the flags.
  game.arrange([](Form1State& edited) { releaseNeighbours(edited.flags, 0, 57); });
  game.form1.mojiirohenkou();
  EXPECT_EQ(game.card(7).textColour, 0x00C0C0u);  // no longer grey, though 28 still covers it
  EXPECT_TRUE(covered(s.flags, 7));
  EXPECT_TRUE(takeable(s.flags, 50));

  EXPECT_EQ(game.card(29).textColour, colours::grey);
  game.arrange([](Form1State& edited) { releaseNeighbours(edited.flags, 36, 63); });
  game.form1.mojiirohenkou();
  EXPECT_EQ(game.card(29).textColour, colours::cyan);  // 22 still on its left
  EXPECT_TRUE(covered(s.flags, 29));                   // 43 lies on it
}

TEST(TextColours, GreyExactlyTheCardsBlockedOnBothSidesAtStart) {
  GameFixture game;
  game.startInTableOrder();
  for (int i = 0; i < 64; ++i) {
    const bool grey = (i >= 7 && i <= 14) || (i >= 29 && i <= 35);
    EXPECT_EQ(game.card(i).textColour, grey ? colours::grey : tierColours(tierOf(i)).text) << i;
  }
}

TEST(TextColours, LeaveCardsThatCanNeverBeBlockedAlone) {
  GameFixture game;
  game.startInTableOrder();
  game.arrange([](Form1State& s) {
    // The colour is a marker that must survive: 22, 25 and 28 fall inside the span 7 to 35 where
    // others are recoloured, yet they have to keep it too.
    for (int i : {0, 6, 22, 25, 28, 36, 50, 63}) s.lbl5[at(i)].textColour = 0x123456;
  });
  game.form1.mojiirohenkou();
  for (int i : {0, 6, 22, 25, 28, 36, 50, 63}) EXPECT_EQ(game.card(i).textColour, 0x123456u) << i;
}

// Takes random pairs of takeable cards (answers aside) and checks after
// every pair that the flags say what the board shows.
TEST(Release, FlagsFollowTheBoardThroughWholeGamesInAnyOrder) {
  const BoardGeometry& geometry = testing::geometry();
  for (unsigned seed = 1; seed <= 200; ++seed) {
    // A fixed seed makes a failing game repeatable with the same standard library; std::shuffle
    // may give another order elsewhere.
    std::mt19937 generator(seed);
    GameFixture game;
    game.startInTableOrder();
    // s refers to the live state, so the flags read through it change with each pair; before, in
    // contrast, is a copy.
    const Form1State& s = game.state();
    std::set<int> onBoard;
    for (int i = 0; i < 64; ++i) onBoard.insert(i);
    std::set<int> leftGrey;
    while (true) {
      std::vector<int> candidates;
      for (int i : onBoard)
        if (takeable(s.flags, i)) candidates.push_back(i);
      if (candidates.size() < 2) break;
      std::shuffle(candidates.begin(), candidates.end(), generator);
      const int a = candidates[0];
      const int b = candidates[1];
      const Flags before = s.flags;
      // goukakushori is called without a press or a wait for the flight, so the cards stay visible
      // for now; onBoard is what says which ones are gone.
      game.form1.goukakushori(a, b);
      game.form1.mojiirohenkou();
      onBoard.erase(a);
      onBoard.erase(b);

      for (int i = 0; i < 64; ++i) {
        EXPECT_FALSE(before.ue[at(i)] == 0 && s.flags.ue[at(i)] != 0) << "ue set again " << i;
        EXPECT_FALSE(before.migi[at(i)] == 0 && s.flags.migi[at(i)] != 0) << "migi set again " << i;
        EXPECT_FALSE(before.hidari[at(i)] == 0 && s.flags.hidari[at(i)] != 0) << "hidari set again " << i;
      }
      // Only cards still on the board are compared; the flags of a taken card need not match its
      // surroundings.
      for (int i : onBoard) {
        const auto present = [&](std::optional<int> card) { return card && onBoard.count(*card) == 1; };
        const bool blocked = present(geometry.left(i)) && present(geometry.right(i));
        ASSERT_EQ(covered(s.flags, i), present(geometry.onTop(i))) << "seed " << seed << " card " << i;
        ASSERT_EQ(blockedOnBothSides(s.flags, i), blocked) << "seed " << seed << " card " << i;
        if (i >= 7 && i <= 35) {
          ASSERT_EQ(game.card(i).textColour == colours::grey, blocked) << "seed " << seed << " card " << i;
          // Once a card has been seen unblocked it is remembered, and grey after that is an error:
          // cards are only ever removed, so a free side stays free.
          if (!blocked) leftGrey.insert(i);
          ASSERT_FALSE(blocked && leftGrey.count(i) == 1) << "grey again " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pamuroko::testing
