#pragma once

#include <cstdint>
#include <vector>

#include "batched_canvas.h"

namespace pamuroko::web {

// The clock box's image at device resolution, drawn pixel by pixel. Nothing
// is antialiased: a command paints a fixed set of whole pixels in one opaque
// colour, so drawing a line again in the face colour leaves exactly the face
// behind. The pixels are the page's ImageData words: 0xAABBGGRR on a
// little-endian machine, which is 0xFF000000 | 0xBBGGRR. A handler's commands
// are kept and drawn at commit().
class PixelCanvas final : public BatchedCanvas {
 public:
  struct Area {
    int left = 0;
    int top = 0;
    int right = 0;  // one past the last column
    int bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
  };

  // A blank image in the background colour, drawn at the given device pixels
  // a twip. The drawing state is the box's own and survives.
  void reset(int width, int height, double pixelsPerTwip, Colour background);

  // Draws the commands given since the last commit; the area it painted. The
  // same commands from the same drawing state over their own result change
  // nothing, so they are not drawn again: the stopwatch's ticks within a second.
  Area commit();

  const std::uint32_t* pixels() const { return pixels_.data(); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void draw(const Command& command);
  void drawLine(Point from, Point to, Colour colour);
  void drawCircle(Point centre, int radius, Colour outline);
  void drawDot(Point at, Colour colour);
  double penWidth() const;
  // Paints the pixels of a row whose centres lie in [from, to].
  void run(int row, double from, double to, Colour colour);
  void pixelRun(int row, int first, int last, Colour colour);

  std::vector<std::uint32_t> pixels_;
  int width_ = 0;
  int height_ = 0;
  double k_ = 1;
  Pens drawn_;  // as the last command drawn left them
  Area painted_;
};

}  // namespace pamuroko::web
