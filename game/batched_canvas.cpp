#include "batched_canvas.h"

#include <utility>

namespace pamuroko {

bool BatchedCanvas::Command::setsPen(Pens& pens) const {
  switch (kind) {
    case Kind::drawWidth:
      pens.drawWidth = value;
      return true;
    case Kind::fillStyle:
      pens.fillStyle = static_cast<FillStyle>(value);
      return true;
    case Kind::fillColour:
      pens.fillColour = colour;
      return true;
    case Kind::circle:
    case Kind::line:
    case Kind::point:
      break;
  }
  return false;
}

void BatchedCanvas::add(const Command& command) {
  // A batch starts from the pens its first command leaves, so that a pen it
  // sets before drawing anything does not tell two equal batches apart.
  command.setsPen(given_);
  if (pending_.commands.empty()) pending_.start = given_;
  pending_.commands.push_back(command);
}

void BatchedCanvas::setDrawWidth(int pixels) { add({Kind::drawWidth, {}, {}, pixels}); }
void BatchedCanvas::setFillStyle(FillStyle style) { add({Kind::fillStyle, {}, {}, static_cast<int>(style)}); }
void BatchedCanvas::setFillColour(Colour colour) { add({Kind::fillColour, {}, {}, 0, colour}); }
void BatchedCanvas::circle(Point centre, int radius, Colour outline) {
  add({Kind::circle, centre, {}, radius, outline});
}
void BatchedCanvas::line(Point from, Point to, Colour colour) { add({Kind::line, from, to, 0, colour}); }
void BatchedCanvas::point(Point at, Colour colour) { add({Kind::point, at, {}, 0, colour}); }

const BatchedCanvas::Batch* BatchedCanvas::takeBatch() {
  if (pending_.commands.empty() || pending_ == last_) {
    dropBatch();
    return nullptr;
  }
  // The batch is kept as the last one handed out; the vector of the one
  // before keeps its room for the next.
  std::swap(pending_, last_);
  pending_.commands.clear();
  return &last_;
}

void BatchedCanvas::dropBatch() { pending_.commands.clear(); }

void BatchedCanvas::forgetDrawn() { last_ = Batch{}; }

}  // namespace pamuroko
