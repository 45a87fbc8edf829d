/*
 * Builds part of a time label by copying, over the bare box, the columns each glyph inks. tileOf()
 * finds those columns by comparing the glyph drawn alone with the bare box, and keeps them by
 * glyph and place. patch() joins the tiles, or draws the whole line when their columns overlap.
 */
#include "time_tiles.h"

#include <QPainter>
#include <algorithm>
#include <limits>

#include "pixel_patch.h"

namespace pamuroko::ui {

TimeTiles::TimeTiles(Surface surface, Draw draw) : surface_(surface), draw_(std::move(draw)) {
  bare_ = drawn(DigitGlyphs::Line());
}

QImage TimeTiles::drawn(const DigitGlyphs::Line& glyphs) const {
  QImage image(surface_.size, surface_.format);
  // A new QImage is uninitialised; without this, pixels that draw_ leaves alone could differ
  // between two images and pass for ink.
  image.fill(0);
  image.setDevicePixelRatio(surface_.ratio);
  QPainter painter(&image);
  draw_(painter, glyphs);
  return image;
}

void TimeTiles::prepare(const DigitGlyphs::Line& glyphs) {
  for (const DigitGlyphs::Placed& glyph : glyphs) tileOf(glyph);
}

const TimeTiles::Tile& TimeTiles::tileOf(const DigitGlyphs::Placed& glyph) {
  const std::pair key(glyph.glyph, glyph.place);
  if (const auto kept = tiles_.constFind(key); kept != tiles_.constEnd()) return *kept;
  DigitGlyphs::Line alone;
  alone.append(glyph);
  const QImage image = drawn(alone);
  // The columns where the glyph changed the bare box.
  int first = image.width();
  int last = -1;
  for (int y = 0; y < image.height(); ++y) {
    // Reading pixels as QRgb needs a surface format of 32 bits a pixel.
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const auto* bare = reinterpret_cast<const QRgb*>(bare_.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (row[x] != bare[x]) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  }
  Tile tile;
  // A glyph without ink leaves last at -1; its empty tile is kept too, and patch() skips it.
  if (last >= first) {
    tile.first = first;
    tile.pixels = image.copy(first, 0, last + 1 - first, image.height());
  }
  return *tiles_.insert(key, tile);
}

const QImage* TimeTiles::patch(const QRect& device, const DigitGlyphs::Line& glyphs) {
  if (!bare_.rect().contains(device)) return nullptr;
  // The result lives in patch_, so the next call replaces it.
  patch_ = bare_.copy(device);
  // The line runs left to right: each glyph's ink must start where the last one's ended.
  int inkedTo = std::numeric_limits<int>::min();
  for (const DigitGlyphs::Placed& glyph : glyphs) {
    const Tile& tile = tileOf(glyph);
    if (tile.pixels.isNull()) continue;
    if (tile.first < inkedTo) {
      // Two glyphs touch, as two fours may: they are drawn together.
      patch_ = drawn(glyphs).copy(device);
      return &patch_;
    }
    // One past the last inked column: first 10 and width 6 give 16, so a next tile may start at 16
    // but not at 15.
    inkedTo = tile.first + tile.pixels.width();
    const int from = std::max(tile.first, device.left());
    const int to = std::min(inkedTo, device.right() + 1);
    if (from < to)
      copyPixels(tile.pixels, QRect(from - tile.first, device.top(), to - from, device.height()), patch_,
                 QPoint(from - device.left(), 0));
  }
  return &patch_;
}

}  // namespace pamuroko::ui
