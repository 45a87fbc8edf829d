#pragma once

#include <cstdint>
#include <vector>

#include "pixel_canvas.h"
#include "scene.h"

namespace pamuroko::web {

// Writes what changed of the scene as records of 32-bit words, in the
// layout web/interface.h gives (each record its tag, then its fields; the
// block ends with the end tag), and the part of the clock's image the input
// painted, in device pixels, when there is one.
void writeRecords(std::vector<std::int32_t>& out, const Scene& scene, const SceneChanges& changes,
                  const PixelCanvas::Area& painted);

}  // namespace pamuroko::web
