#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "canvas.h"

namespace pamuroko::web {

// The kinds of command, numbered as web/clock_raster.js numbers them.
enum class CommandKind : std::int32_t { drawWidth = 1, fillStyle, fillColour, circle, line, point };

// The clock box's commands of one event, as words for the page to draw:
// each is its kind and five arguments. The page keeps the image and the
// drawing state.
class CommandCanvas final : public Canvas {
 public:
  void clear() { commands_.clear(); }
  const std::vector<std::int32_t>& commands() const { return commands_; }

  void setDrawWidth(int pixels) override { add(CommandKind::drawWidth, {pixels}); }
  void setFillStyle(FillStyle style) override { add(CommandKind::fillStyle, {static_cast<std::int32_t>(style)}); }
  void setFillColour(Colour colour) override { add(CommandKind::fillColour, {static_cast<std::int32_t>(colour)}); }
  void circle(Point centre, int radius, Colour outline) override {
    add(CommandKind::circle, {centre.x, centre.y, radius, static_cast<std::int32_t>(outline)});
  }
  void line(Point from, Point to, Colour colour) override {
    add(CommandKind::line, {from.x, from.y, to.x, to.y, static_cast<std::int32_t>(colour)});
  }
  void point(Point at, Colour colour) override {
    add(CommandKind::point, {at.x, at.y, static_cast<std::int32_t>(colour)});
  }

 private:
  void add(CommandKind kind, std::initializer_list<std::int32_t> arguments) {
    commands_.push_back(static_cast<std::int32_t>(kind));
    commands_.insert(commands_.end(), arguments.begin(), arguments.end());
    commands_.insert(commands_.end(), 5 - arguments.size(), 0);
  }

  std::vector<std::int32_t> commands_;
};

}  // namespace pamuroko::web
