#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "generator.h"
#include "scene.h"
#include "session.h"

namespace pamuroko::events {
namespace {

std::string differences(const Scene& kept, const Scene& fresh) {
  const SceneChanges changes = compareScenes(kept, fresh);
  std::ostringstream out;
  for (std::size_t w = 0; w < windowCount; ++w) {
    if (changes.windows[w]) out << " window " << w;
    for (std::size_t i : changes.elements[w]) out << " element " << w << ":" << i;
  }
  if (changes.warning) out << " warning";
  if (changes.focus) out << " focus";
  if (changes.timers) out << " timers";
  if (changes.ended) out << " ended";
  return out.str();
}

// The scene kept up to date from each handler's changes is the scene built
// afresh, after every event of random runs in which keys move the focus now
// and then: no element that changed is missed.
class SceneUpdates : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SceneUpdates, MatchAFreshSceneAfterEveryEvent) {
  constexpr std::uint64_t seedsPerBlock = 3;
  for (std::uint64_t seed = GetParam() * seedsPerBlock; seed < (GetParam() + 1) * seedsPerBlock; ++seed) {
    Session session(seed);
    EventGenerator generator(seed);
    std::mt19937_64 keys(seed);
    Focus focus;
    Scene scene = buildScene(session.app(), focus);
    for (int i = 0; i < 6000; ++i) {
      const Event event = generator.next(session);
      if (!session.deliverable(event)) continue;
      const bool form1WasShown = session.app().state().form1Visible;
      session.play(event);
      focus = focusAfterEvent(form1WasShown, session.app(), focus);
      if (event.kind == Kind::press && keys() % 2 == 0) focus.keyboardInUse = false;
      updateScene(scene, session.app(), focus, session.lastChanges());
      Scene fresh = buildScene(session.app(), focus);
      ASSERT_TRUE(scene == fresh) << "seed " << seed << ", event " << i << " (" << describe(event)
                                  << "):" << differences(scene, fresh);
      if (keys() % 4 != 0) continue;
      // A key moves the focus where the scene says it goes.
      focus.target = scene.focus.next[keys() % focusKeyCount];
      focus.keyboardInUse = true;
      updateScene(scene, session.app(), focus, {});
      fresh = buildScene(session.app(), focus);
      ASSERT_TRUE(scene == fresh) << "seed " << seed << ", a key after event " << i << ":" << differences(scene, fresh);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SeedBlocks, SceneUpdates, ::testing::Range<std::uint64_t>(0, 4));

}  // namespace
}  // namespace pamuroko::events
