#pragma once

#include <cstdint>
#include <vector>

#include "scene.h"

namespace pamuroko::web {

// The part of the clock's image an event painted, in device pixels.
struct PaintedArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Writes what changed of the scene as records of 32-bit words, in the
// layout web/interface.h gives (each record its tag, then its fields; the
// block ends with the end tag), and the painted area when there is one.
void writeRecords(std::vector<std::int32_t>& out, const Scene& scene, const SceneChanges& changes, PaintedArea painted);

// Makes `sent` hold what the records told of `scene`.
void adopt(Scene& sent, const Scene& scene, const SceneChanges& changes);

}  // namespace pamuroko::web
