// The core as the page sees it: one program behind a C function for each
// kind of input. Each makes one call into the program and leaves what it
// changed as records (web/records.h) that the page reads straight out of
// memory, or answers 0 when nothing changed. The clock box draws into an
// image here, whose pixels the page shows. The clock and the random draws
// come from the page.
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "buttons.h"
#include "layout.h"
#include "program.h"
#include "records.h"
#include "scene.h"
#include "state_json.h"
#include "still_sources.h"

namespace {

using pamuroko::Frame;
using pamuroko::Program;
using pamuroko::WindowId;

EM_JS(double, pageLocalSeconds, (), { return Module.localSeconds(); });
EM_JS(void, pageReseed, (double seconds), { Module.reseed(seconds); });
EM_JS(double, pageRandom, (), { return Module.random(); });

class PageClock final : public pamuroko::LocalClock {
 public:
  pamuroko::DateTime now() override { return pamuroko::DateTime{static_cast<std::int64_t>(pageLocalSeconds())}; }
};

class PageRandom final : public pamuroko::RandomSource {
 public:
  void reseed(pamuroko::DateTime now) override { pageReseed(static_cast<double>(now.seconds)); }
  double next() override { return pageRandom(); }
};

// A plain generator for the rehearsal below: its deal shuffles as a
// player's does, so that the engine compiles the deal's code as it runs then.
class CountingRandom final : public pamuroko::RandomSource {
 public:
  void reseed(pamuroko::DateTime) override {}
  double next() override {
    step_ = (step_ + 1) % steps;
    return static_cast<double>(step_ * 7919 % steps) / steps;
  }

 private:
  static constexpr int steps = 1000;
  int step_ = 0;
};

struct Page {
  Page(pamuroko::LocalClock& clock, pamuroko::RandomSource& random) : program{clock, random} {}
  Program program;
  std::vector<std::int32_t> records;
  std::string json;
};

PageClock pageClock;
PageRandom pageRandomSource;
std::unique_ptr<Page> page;  // the one the page shows

// The records of what changed of the scene, or none for an empty frame.
const std::int32_t* told(Page& to, const Frame& frame) {
  if (!frame.any()) return nullptr;
  pamuroko::web::writeRecords(to.records, to.program.scene(), frame.scene, frame.clock);
  return to.records.data();
}

const std::int32_t* told(const Frame& frame) { return told(*page, frame); }

WindowId windowOf(int id) { return static_cast<WindowId>(id); }
std::size_t elementAt(int index) { return static_cast<std::size_t>(index); }

}  // namespace

extern "C" {

// Makes the program, the menu window shown; the records of the whole scene.
EMSCRIPTEN_KEEPALIVE const std::int32_t* pamuroko_start() {
  page = std::make_unique<Page>(pageClock, pageRandomSource);
  return told(*page, Frame{pamuroko::compareScenes(pamuroko::Scene{}, page->program.scene()), {}});
}

// Each input: the address of the records of what it changed, or 0.
EMSCRIPTEN_KEEPALIVE const std::int32_t* pamuroko_press(int window, int element, int button) {
  return told(page->program.press(windowOf(window), elementAt(element), button));
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* pamuroko_click(int window, int element) {
  return told(page->program.click(windowOf(window), elementAt(element)));
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* pamuroko_focus_taken(int window, int element) {
  return told(page->program.focusTaken(windowOf(window), elementAt(element)));
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* pamuroko_key(int window, int key, bool repeat) {
  return told(page->program.key(windowOf(window), static_cast<pamuroko::Key>(key), repeat));
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* pamuroko_tick(int timer) {
  return told(page->program.tick(static_cast<pamuroko::Timer>(timer)));
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* pamuroko_close(int window) {
  return told(page->program.close(windowOf(window)));
}

// The clock box shown at a device size and pixel ratio: a blank image with a
// fresh face. Its pixels are at pamuroko_clock_pixels until the next.
EMSCRIPTEN_KEEPALIVE const std::int32_t* pamuroko_clock_shown(int width, int height, double pixelsPerTwip) {
  return told(page->program.clockShown(width, height, pixelsPerTwip));
}

EMSCRIPTEN_KEEPALIVE const std::uint32_t* pamuroko_clock_pixels() { return page->program.clockImage().pixels(); }

// A game started, its clock drawn and ticked, a card pressed, all on a
// program of its own that is then thrown away. The engine compiles the
// core's code as it first runs: run while the page is idle, this spares the
// child's first "ゲーム" that wait.
EMSCRIPTEN_KEEPALIVE void pamuroko_rehearse() {
  pamuroko::StillClock clock;
  CountingRandom random;
  Page scratch(clock, random);
  Program& program = scratch.program;
  using pamuroko::layout::twipsPerDesignPixel;
  namespace elements = pamuroko::elements;
  const auto records = [&](const Frame& frame) { told(scratch, frame); };
  records(program.click(WindowId::main, elements::mnugame));
  records(program.clockShown(pamuroko::layout::pictokei.width / twipsPerDesignPixel,
                             pamuroko::layout::pictokei.height / twipsPerDesignPixel, 1.0 / twipsPerDesignPixel));
  records(program.tick(pamuroko::Timer::timer3));
  records(program.press(WindowId::form1, elements::card(0), pamuroko::buttons::left));
  // The state the browser tests read, which no game calls for.
  scratch.json = pamuroko::web::stateJson(program.app());
}

// The program's state as JSON, for the browser tests; its UTF-8 bytes end
// with a zero.
EMSCRIPTEN_KEEPALIVE const char* pamuroko_state_json() {
  page->json = pamuroko::web::stateJson(page->program.app());
  return page->json.c_str();
}
}
