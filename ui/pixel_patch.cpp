#include "pixel_patch.h"

#include <QBackingStore>
#include <QRegion>
#include <QVarLengthArray>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstring>
#include <optional>

namespace pamuroko::ui {

namespace {

// The patch's area in its window, when all of it can be seen there: inside
// each of the control's ancestors and under none of their shown children
// stacked above it.
std::optional<QRect> uncovered(const PixelPatch& patch, const QWidget& window) {
  const QWidget* widget = patch.control;
  if (widget->window() != &window || !widget->isVisible() || !widget->rect().contains(patch.area)) return std::nullopt;
  QRect place = patch.area;
  while (widget != &window) {
    const QWidget* parent = widget->parentWidget();
    place.translate(widget->pos());
    if (!parent->rect().contains(place)) return std::nullopt;
    // Children are stacked in the order of the list, the last on top.
    const QObjectList& siblings = parent->children();
    for (auto above = siblings.crbegin(); above != siblings.crend() && *above != widget; ++above) {
      if (!(*above)->isWidgetType()) continue;
      const auto* sibling = static_cast<const QWidget*>(*above);
      if (!sibling->isWindow() && !sibling->isHidden() && sibling->geometry().intersects(place)) return std::nullopt;
    }
    widget = parent;
  }
  return place;
}

// A rectangle of logical pixels as device pixels, when its edges fall on them.
std::optional<QRect> devicePixels(const QRect& logical, qreal ratio) {
  const qreal edges[] = {logical.x() * ratio, logical.y() * ratio, logical.width() * ratio, logical.height() * ratio};
  for (const qreal edge : edges)
    if (edge != std::floor(edge)) return std::nullopt;
  return QRect(static_cast<int>(edges[0]), static_cast<int>(edges[1]), static_cast<int>(edges[2]),
               static_cast<int>(edges[3]));
}

struct Copy {
  const QImage* from;
  QRect source;
  QRect target;
};

// Copies the patches into the image, or none of them when any cannot be
// copied as it is: the painter would then convert or scale it.
bool copyInto(QPaintDevice* device, std::span<const PixelPatch> patches, std::span<const QRect> places) {
  if (device == nullptr || device->devType() != QInternal::Image) return false;
  auto& image = *static_cast<QImage*>(device);
  const qreal ratio = image.devicePixelRatio();
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied) return false;
  QVarLengthArray<Copy, 2> copies;
  for (std::size_t i = 0; i < patches.size(); ++i) {
    const QImage& from = *patches[i].pixels;
    // Opaque pixels without alpha are the same words with it.
    const bool same = from.format() == image.format() || from.format() == QImage::Format_RGB32;
    if (!same || from.devicePixelRatio() != ratio) return false;
    const auto source = devicePixels(QRect(patches[i].from, patches[i].area.size()), ratio);
    const auto target = devicePixels(places[i], ratio);
    if (!source || !target || !from.rect().contains(*source) || !image.rect().contains(*target)) return false;
    copies.append(Copy{&from, *source, *target});
  }
  for (const Copy& copy : copies) copyPixels(*copy.from, copy.source, image, copy.target.topLeft());
  return true;
}

}  // namespace

void copyPixels(const QImage& from, const QRect& source, QImage& to, QPoint target) {
  constexpr qsizetype bytesPerPixel = 4;
  const qsizetype fromStride = from.bytesPerLine();
  const qsizetype toStride = to.bytesPerLine();
  const uchar* row = from.constBits() + source.y() * fromStride + source.x() * bytesPerPixel;
  uchar* into = to.bits() + target.y() * toStride + target.x() * bytesPerPixel;
  const auto bytes = static_cast<std::size_t>(source.width() * bytesPerPixel);
  for (int y = 0; y < source.height(); ++y, row += fromStride, into += toStride) std::memcpy(into, row, bytes);
}

QImage::Format screenFormat(QWidget& window) {
  QBackingStore* store = window.backingStore();
  QPaintDevice* device = store ? store->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return QImage::Format_RGB32;
  return static_cast<QImage*>(device)->format();
}

bool showNow(QWidget& window, std::span<const PixelPatch> patches) {
  QWindow* handle = window.windowHandle();
  QBackingStore* store = window.backingStore();
  if (patches.empty() || handle == nullptr || !handle->isExposed() || store == nullptr) return false;
  QVarLengthArray<QRect, 2> places;
  QRegion region;
  for (const PixelPatch& patch : patches) {
    const auto place = patch.pixels ? uncovered(patch, window) : std::nullopt;
    if (!place) return false;
    places.append(*place);
    region += *place;
  }
  // As the toolkit's own repaint does: begin, paint, end, then flush.
  store->beginPaint(region);
  const bool copied = copyInto(store->paintDevice(), patches,
                               std::span<const QRect>(places.data(), static_cast<std::size_t>(places.size())));
  store->endPaint();
  if (copied) store->flush(region, handle);
  return copied;
}

}  // namespace pamuroko::ui
