/*
 * Answers whether a card can still be seen by cutting each visible control stacked above it out of
 * its rectangle and checking whether a piece survives. The rectangles come from the current state,
 * so moved or shortened cards are judged where they stand now. The board test and the general box
 * test share the same cutting, held in one small accumulator.
 */
#include "card_visibility.h"

#include <algorithm>
#include <vector>

#include "card_status.h"

namespace pamuroko {

namespace {

int right(const Rect& r) { return r.left + r.width; }
int bottom(const Rect& r) { return r.top + r.height; }

// The comparisons are strict, so rectangles that only touch along an edge do not intersect and
// such a cover removes nothing.
bool intersect(const Rect& a, const Rect& b) {
  return a.left < right(b) && b.left < right(a) && a.top < bottom(b) && b.top < bottom(a);
}

// The parts of `piece` outside `cover`, as at most four rectangles.
void subtract(const Rect& piece, const Rect& cover, std::vector<Rect>& out) {
  if (!intersect(piece, cover)) {
    out.push_back(piece);
    return;
  }
  // The strips above and below take the full width, and those at the sides only the rows between,
  // so the pieces never overlap. A 10 by 10 piece at 0,0 with a 2 by 2 cover at 4,4 leaves 40 + 40
  // + 8 + 8 = 96 of its 100 units.
  const int top = std::max(piece.top, cover.top);
  const int bottomEdge = std::min(bottom(piece), bottom(cover));
  if (piece.top < cover.top) out.push_back({piece.left, piece.top, piece.width, cover.top - piece.top});
  if (bottom(cover) < bottom(piece))
    out.push_back({piece.left, bottom(cover), piece.width, bottom(piece) - bottom(cover)});
  if (piece.left < cover.left) out.push_back({piece.left, top, cover.left - piece.left, bottomEdge - top});
  if (right(cover) < right(piece)) out.push_back({right(cover), top, right(piece) - right(cover), bottomEdge - top});
}

// What is left of a card as the controls above it are taken away.
class Uncovered {
 public:
  explicit Uncovered(const Rect& card) : card_(card), left_{card} {}

  // Takes the cover away; true once nothing is left.
  bool takeAway(const Rect& cover) {
    // A cover that misses the whole card misses every piece, so the rebuild is skipped. Callers
    // stop at the first true, so pieces are still left here.
    if (!intersect(card_, cover)) return false;
    rest_.clear();
    for (const Rect& piece : left_) subtract(piece, cover, rest_);
    // Swapping lets both vectors keep their storage from one cover to the next.
    left_.swap(rest_);
    return left_.empty();
  }

 private:
  Rect card_;
  std::vector<Rect> left_;
  std::vector<Rect> rest_;
};

}  // namespace

Rect cardRect(const Form1State& state, int card) {
  const Card& c = state.card(card);
  return Rect{layout::cardLeft(card), c.top, layout::cardWidth, c.height};
}

Rect bottomShadowRect(const Form1State& state, int card) {
  return Rect{layout::cardLeft(card), state.bottomShadow(card).top, layout::cardWidth, layout::bottomShadowHeight};
}

Rect rightShadowRect(const Form1State& state, int card) {
  return Rect{layout::rightShadowLeft(card), state.rightShadow(card).top, layout::rightShadowWidth,
              layout::rightShadowHeight};
}

bool fullyHidden(const Form1State& state, int card) {
  Uncovered left(cardRect(state, card));
  // An invisible control is skipped before the cutting, so it hides nothing.
  const auto cover = [&](bool visible, const Rect& r) { return visible && left.takeAway(r); };
  // Card 0 lies under its own shadows; every other card over its own.
  if (card == 0 && (cover(state.bottomShadow(0).visible, bottomShadowRect(state, 0)) ||
                    cover(state.rightShadow(0).visible, rightShadowRect(state, 0))))
    return true;
  // The covers add up: several controls that each hide a part can together hide the card.
  for (int above = card + 1; above < cardCount; ++above) {
    if (cover(state.card(above).visible, cardRect(state, above)) ||
        cover(state.rightShadow(above).visible, rightShadowRect(state, above)) ||
        cover(state.bottomShadow(above).visible, bottomShadowRect(state, above)))
      return true;
  }
  return false;
}

bool partUncovered(const Rect& box, const Rect& clip, std::span<const Rect> covers) {
  if (!intersect(box, clip)) return false;
  const int left = std::max(box.left, clip.left);
  const int top = std::max(box.top, clip.top);
  // Only the overlap of box and clip is tested, so parts outside the clip never count as
  // uncovered.
  const Rect inside{left, top, std::min(right(box), right(clip)) - left, std::min(bottom(box), bottom(clip)) - top};
  Uncovered rest(inside);
  for (const Rect& cover : covers)
    if (rest.takeAway(cover)) return false;
  return true;
}

bool onBoard(const Form1State& state, int card) { return !leftTheBoard(state, card) && !fullyHidden(state, card); }

}  // namespace pamuroko
