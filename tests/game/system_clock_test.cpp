// The real local clock is the wall clock shifted by the zone in force.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "system_sources.h"

namespace pamuroko {
namespace {

// Puts a zone in force for the scope, and the one before back after it.
class ZoneInForce {
 public:
  explicit ZoneInForce(const char* zone) {
    if (const char* before = std::getenv("TZ")) before_ = before;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneInForce() {
    if (before_)
      setenv("TZ", before_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  ZoneInForce(const ZoneInForce&) = delete;
  ZoneInForce& operator=(const ZoneInForce&) = delete;

 private:
  std::optional<std::string> before_;
};

struct Zone {
  const char* name;
  int offset;  // seconds east of universal time
};

class SystemClockTest : public ::testing::TestWithParam<Zone> {};

TEST_P(SystemClockTest, ReadsTheWallClockInTheZone) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser's zone is the device's, whatever TZ says";
#endif
  const ZoneInForce zone(GetParam().name);
  SystemClock clock;
  // Read twice: the second reading comes from the offset kept by the first.
  for (int reading = 0; reading < 2; ++reading) {
    const std::int64_t before = std::time(nullptr);
    const std::int64_t local = clock.now().seconds;
    const std::int64_t after = std::time(nullptr);
    EXPECT_GE(local, before + GetParam().offset);
    EXPECT_LE(local, after + GetParam().offset);
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, SystemClockTest,
                         ::testing::Values(Zone{"UTC0", 0}, Zone{"JST-9", 9 * 3600},
                                           Zone{"NPT-5:45", 5 * 3600 + 45 * 60}, Zone{"HST10", -10 * 3600}));

}  // namespace
}  // namespace pamuroko
