/*
 * Turns lengths in twips into whole logical pixels with one factor, taken from a screen's dpi or
 * from the space to fill. Boxes and borders are rounded through pixels(), to the nearest pixel;
 * fonts carry their fraction of a point to the end and are rounded once.
 */
#include "twip_scale.h"

#include <QScreen>
#include <algorithm>
#include <cmath>

namespace pamuroko::ui {

int TwipScale::pixels(int twips) const { return static_cast<int>(std::lround(twips * pixelsPerTwip_)); }

QSize TwipScale::size(int widthTwips, int heightTwips) const { return QSize(pixels(widthTwips), pixels(heightTwips)); }

TwipScale TwipScale::ofScreen(const QScreen* screen) {
  constexpr double twipsPerInch = 1440;
  // With no screen the default scale stands, one pixel to a design pixel.
  if (!screen) return TwipScale{};
  return TwipScale(screen->logicalDotsPerInch() / twipsPerInch);
}

TwipScale TwipScale::fitting(QSize available, int widthTwips, int heightTwips) {
  // The tighter side decides: 3000 by 1500 twips in 300 by 300 pixels give 0.1, not 0.2. Both twip
  // lengths must be above zero.
  return TwipScale(std::min(static_cast<double>(available.width()) / widthTwips,
                            static_cast<double>(available.height()) / heightTwips));
}

QRect TwipScale::centred(QSize available, int widthTwips, int heightTwips) const {
  const QSize area = size(widthTwips, heightTwips);
  return QRect(QPoint((available.width() - area.width()) / 2, (available.height() - area.height()) / 2), area);
}

QRect TwipScale::rect(const Rect& twips) const {
  const int left = pixels(twips.left);
  const int top = pixels(twips.top);
  // At 0.1 pixels per twip, left 14 and width 14 give edges 1 and 3, so 2 pixels wide; sizedRect()
  // gives 1.
  return QRect(left, top, pixels(twips.left + twips.width) - left, pixels(twips.top + twips.height) - top);
}

QRect TwipScale::sizedRect(const Rect& twips) const {
  return QRect(pixels(twips.left), pixels(twips.top), pixels(twips.width), pixels(twips.height));
}

int TwipScale::fontPixels(double points) const {
  return std::max(1, static_cast<int>(std::lround(points * twipsPerPoint * pixelsPerTwip_)));
}

int TwipScale::borderPixels() const { return std::max(1, pixels(twipsPerDesignPixel)); }

}  // namespace pamuroko::ui
