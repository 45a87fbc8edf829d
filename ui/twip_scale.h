#pragma once

#include <QRect>
#include <QSize>
#include <QTransform>

#include "layout.h"

class QScreen;

namespace pamuroko::ui {

// The one mapping from twips to the windows' logical pixels. Everything the
// windows place, size, draw or write goes through it, so the whole picture
// scales with a single factor; the device pixel ratio is the toolkit's.
class TwipScale {
 public:
  static constexpr int twipsPerDesignPixel = layout::twipsPerDesignPixel;
  static constexpr int twipsPerPoint = layout::twipsPerPoint;

  explicit TwipScale(double pixelsPerTwip = 1.0 / twipsPerDesignPixel) : pixelsPerTwip_(pixelsPerTwip) {}

  // The screen's own scale: twips are 1/1440 inch, and the logical dpi
  // already leaves out the device pixel ratio Qt applies itself (from
  // QT_SCALE_FACTOR or, on X11, Xft.dpi). Where Qt rounds that ratio, the
  // rest stays in the logical dpi, so the product is the user's whole scale.
  static TwipScale ofScreen(const QScreen* screen);
  // The largest scale at which an area of the given twips fits the size.
  static TwipScale fitting(QSize available, int widthTwips, int heightTwips);

  double pixelsPerTwip() const { return pixelsPerTwip_; }

  int pixels(int twips) const;
  QSize size(int widthTwips, int heightTwips) const;
  // An area of the given twips at this scale, centred in the size with even margins.
  QRect centred(QSize available, int widthTwips, int heightTwips) const;
  // Each edge is rounded on its own, so controls that touch or overlap by a
  // few twips keep doing so at every scale.
  QRect rect(const Rect& twips) const;
  // A box whose size is its own size in twips, rounded, at the rounded
  // corner: a square stays square wherever it lies.
  QRect sizedRect(const Rect& twips) const;
  QTransform twipsToPixels() const { return QTransform::fromScale(pixelsPerTwip_, pixelsPerTwip_); }
  // A line width given in 96-dpi pixels, as twips.
  static double designPixelsToTwips(int designPixels) { return designPixels * twipsPerDesignPixel; }
  // The pixel size of a font of the given points.
  int fontPixels(double points) const;
  // The width of a single-line border: one design pixel, never less than one pixel.
  int borderPixels() const;

 private:
  double pixelsPerTwip_;
};

}  // namespace pamuroko::ui
