#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <span>

class QWidget;

namespace pamuroko::ui {

// New pixels for part of an opaque control: its area in the control's
// logical pixels, and the image that holds them, at device resolution, from
// the logical point `from` on.
struct PixelPatch {
  const QWidget* control = nullptr;
  QRect area;
  const QImage* pixels = nullptr;
  QPoint from;
};

// Copies the source rectangle of one image of 32-bit pixels into another,
// its top left at the target point.
void copyPixels(const QImage& from, const QRect& source, QImage& to, QPoint target);

// The pixel format of the window's backing store: the one to draw patches
// in, as drawing text into another format may blend it a shade differently.
QImage::Format screenFormat(QWidget& window);

// Writes the patches straight into their window's backing store and shows
// them with one flush, without the toolkit's repaint pass: the stopwatch's
// once-a-second change costs a copy of a few hundred pixels instead of a walk
// over the window's two hundred controls, paint events and painters. It does
// so only when that shows exactly what a repaint would: the window on
// screen, every control visible, nothing stacked over an area, and the
// patches in the backing store's pixel format (or opaque pixels without
// alpha) and ratio, at whole device pixels. Otherwise it does nothing and
// says so; the caller then repaints as usual.
bool showNow(QWidget& window, std::span<const PixelPatch> patches);

}  // namespace pamuroko::ui
