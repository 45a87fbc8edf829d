#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace pamuroko::events {

// Delta debugging: drops ever smaller slices of the list while it still
// fails, until no single event can go.
// fails(list) tells whether a list still breaks.
template <typename Event, typename Fails>
std::vector<Event> shrink(std::vector<Event> events, const Fails& fails) {
  std::size_t slices = 2;
  while (!events.empty()) {
    const std::size_t size = (events.size() + slices - 1) / slices;
    bool dropped = false;
    for (std::size_t start = 0; start < events.size(); start += size) {
      std::vector<Event> rest(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(start));
      rest.insert(rest.end(), events.begin() + static_cast<std::ptrdiff_t>(std::min(start + size, events.size())),
                  events.end());
      if (fails(rest)) {
        events = std::move(rest);
        slices = std::max<std::size_t>(slices - 1, 2);
        dropped = true;
        break;
      }
    }
    if (dropped) continue;
    if (size == 1) break;
    slices = std::min(slices * 2, events.size());
  }
  return events;
}

}  // namespace pamuroko::events
