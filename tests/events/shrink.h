#pragma once

#include <functional>
#include <vector>

#include "event.h"

namespace pamuroko::events {

// Delta debugging: drops ever smaller slices of the list while it still
// fails, until no single event can go.
std::vector<Event> shrink(std::vector<Event> events, const std::function<bool(const std::vector<Event>&)>& fails);

}  // namespace pamuroko::events
