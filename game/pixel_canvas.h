#pragma once

#include <cstdint>
#include <vector>

#include "batched_canvas.h"

namespace pamuroko {

// The clock box's image at device resolution, drawn pixel by pixel, the one
// picture of the clock both front ends show. Nothing is antialiased: a
// command paints a fixed set of whole pixels in one opaque colour, so drawing
// a line again in the face colour leaves exactly the face behind. A line is
// every pixel whose centre lies within half the pen of the segment, with
// round ends; a circle's outline every pixel within half the pen of the
// circle. The pixels are 32-bit words, one row after the other without gaps.
// A handler's commands are kept and drawn at commit().
class PixelCanvas final : public BatchedCanvas {
 public:
  // How a pixel's word holds its colour; the alpha byte is always 0xFF.
  enum class Word {
    abgr,  // 0xAABBGGRR: a page's ImageData on a little-endian machine
    argb,  // 0xAARRGGBB: Qt's RGB32
  };
  explicit PixelCanvas(Word word = Word::abgr) : word_(word) {}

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
  std::uint32_t wordOf(Colour colour) const;

  std::vector<std::uint32_t> pixels_;
  int width_ = 0;
  int height_ = 0;
  double k_ = 1;
  Word word_;
  Pens drawn_;  // as the last command drawn left them
  Area painted_;
};

}  // namespace pamuroko
