#include <gtest/gtest.h>

#include <array>
#include <random>
#include <sstream>
#include <string>

#include "generator.h"
#include "program.h"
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

// What an input owes: the scene the program keeps up to date is the scene
// built afresh from its state, and the frame names just what differs from
// the scene it returned before.
void expectUpToDate(const Scene& before, const Session& session, const Frame& frame, const std::string& after) {
  const Scene& kept = session.program().scene();
  const Scene fresh = buildScene(session.app(), kept.focus.focus);
  ASSERT_TRUE(kept == fresh) << after << ":" << differences(kept, fresh);
  ASSERT_EQ(frame.scene, compareScenes(before, kept)) << after;
}

// After every event of random runs, and of keys that move the focus now and
// then: no element that changed is missed.
class SceneUpdates : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SceneUpdates, MatchAFreshSceneAfterEveryEvent) {
  constexpr std::uint64_t seedsPerBlock = 3;
  constexpr std::array focusKeys{Key::tab, Key::backTab, Key::left, Key::right,
                                 Key::up,  Key::down,    Key::home, Key::end};
  for (std::uint64_t seed = GetParam() * seedsPerBlock; seed < (GetParam() + 1) * seedsPerBlock; ++seed) {
    Session session(seed);
    EventGenerator generator(seed);
    std::mt19937_64 keys(seed);
    for (int i = 0; i < 6000; ++i) {
      const Event event = generator.next(session);
      if (!session.deliverable(event)) continue;
      const std::string what = "seed " + std::to_string(seed) + ", event " + std::to_string(i);
      const Scene before = session.program().scene();
      session.play(event);
      ASSERT_NO_FATAL_FAILURE(
          expectUpToDate(before, session, session.lastFrame(), what + " (" + describe(event) + ")"));
      if (keys() % 4 != 0) continue;
      const Key key = focusKeys[keys() % focusKeys.size()];
      const Scene unmoved = session.program().scene();
      const Frame moved = session.program().key(WindowId::form1, key, keys() % 2 == 0);
      ASSERT_NO_FATAL_FAILURE(expectUpToDate(unmoved, session, moved, "a key after " + what));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SeedBlocks, SceneUpdates, ::testing::Range<std::uint64_t>(0, 4));

}  // namespace
}  // namespace pamuroko::events
