// The core as the page sees it: a few C functions over one App and the
// keyboard focus. Every event runs its handler, brings the scene up to date
// and leaves what changed of it as records (web/records.h) that the page
// reads straight out of memory. The clock box draws into an image here,
// whose pixels the page shows. The clock and the random draws come from the
// page.
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "interface.h"
#include "keyboard_focus.h"
#include "pixel_canvas.h"
#include "records.h"
#include "scene.h"
#include "state_json.h"

namespace {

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

// A clock that stands still and a plain generator, for the rehearsal below.
class StillClock final : public pamuroko::LocalClock {
 public:
  pamuroko::DateTime now() override { return {}; }
};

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
  Page(pamuroko::LocalClock& clock, pamuroko::RandomSource& random) : app{clock, random, canvas} {}
  pamuroko::PixelCanvas canvas;
  pamuroko::App app;
  pamuroko::Focus focus;
  pamuroko::Scene scene = pamuroko::buildScene(app, focus);
  // The scene as the page has been told it; at first nothing.
  pamuroko::Scene sent;
  bool told = false;
  std::vector<std::int32_t> records;
  std::string json;
};

PageClock pageClock;
PageRandom pageRandomSource;
std::unique_ptr<Page> program;  // the one the page shows

// The focus as the page reports it moving: a key, a click, the keyboard
// or the mouse taken up.
void moveFocus(Page& page, pamuroko::web::Event event, int index, int card) {
  using pamuroko::web::Event;
  pamuroko::Focus& focus = page.focus;
  switch (event) {
    case Event::focusKey:
      if (index < 0 || index >= static_cast<int>(pamuroko::focusKeyCount)) return;
      focus.target = page.scene.focus.next[static_cast<std::size_t>(index)];
      focus.keyboardInUse = true;
      return;
    case Event::focusTaken: {
      const auto holder = static_cast<pamuroko::FocusHolder>(index);
      if (holder == pamuroko::FocusHolder::card && (card < 0 || card >= pamuroko::cardCount)) return;
      if (holder != pamuroko::FocusHolder::card && holder != pamuroko::FocusHolder::label1 &&
          holder != pamuroko::FocusHolder::lblmoto && holder != pamuroko::FocusHolder::window)
        return;
      focus.target = {holder, holder == pamuroko::FocusHolder::card ? card : -1};
      return;
    }
    case Event::keyboardUsed:
      focus.keyboardInUse = true;
      return;
    case Event::pointerDown:
      focus.keyboardInUse = false;
      return;
    default:
      return;
  }
}

pamuroko::Changes dispatch(Page& page, int event, int index, int button) {
  using pamuroko::web::Event;
  pamuroko::App& app = page.app;
  switch (static_cast<Event>(event)) {
    case Event::mnuasobikataClick:
      return app.mnuasobikataClick();
    case Event::mnugameClick:
      return app.mnugameClick();
    case Event::mnuendClick:
      return app.mnuendClick();
    case Event::lblmotoClick:
      return app.lblmotoClick();
    case Event::command1Click:
      return app.command1Click();
    case Event::lbl5MouseDown:
      return app.lbl5MouseDown(index, button);
    case Event::label1Click:
      return app.label1Click();
    case Event::timer1Tick:
      return app.form1().timer1Tick();
    case Event::timer2Tick:
      return app.form1().timer2Tick();
    case Event::timer3Tick:
      return app.form1().timer3Tick();
    case Event::pictokeiPaint:
      return app.form1().pictokeiPaint();
    case Event::gameKey:
      if (index < 0 || index >= static_cast<int>(pamuroko::gameKeyCount)) return {};
      return pamuroko::gameKeyPressed(app, page.focus.target, static_cast<pamuroko::GameKey>(index));
    case Event::focusKey:
    case Event::focusTaken:
    case Event::keyboardUsed:
    case Event::pointerDown:
      moveFocus(page, static_cast<Event>(event), index, button);
      break;
    case Event::none:
      break;
  }
  return {};
}

// Runs one event's handler to completion and leaves the records of what it
// changed of the scene. The first event tells the whole scene.
void run(Page& page, int event, int index, int button) {
  const bool form1WasShown = page.app.state().form1Visible;
  const pamuroko::Changes changes = dispatch(page, event, index, button);
  page.focus = pamuroko::focusAfterEvent(form1WasShown, page.app, page.focus);
  const pamuroko::ScenePart rewritten = pamuroko::updateScene(page.scene, page.app, page.focus, changes);
  const pamuroko::PixelCanvas::Area painted = page.canvas.commit();
  // Only what was worked out again can differ from what the page was told.
  const pamuroko::SceneChanges changed = page.told ? pamuroko::compareScenes(page.sent, page.scene, rewritten)
                                                   : pamuroko::compareScenes(page.sent, page.scene);
  page.told = true;
  pamuroko::web::writeRecords(page.records, page.scene, changed, painted);
  pamuroko::web::adopt(page.sent, page.scene, changed);
}

}  // namespace

extern "C" {

// Makes the program; the menu window is the one shown.
EMSCRIPTEN_KEEPALIVE void pamuroko_start() { program = std::make_unique<Page>(pageClock, pageRandomSource); }

// Runs one event; the address of the records of what it changed.
EMSCRIPTEN_KEEPALIVE const std::int32_t* pamuroko_event(int event, int index, int button) {
  run(*program, event, index, button);
  return program->records.data();
}

// A game started, its clock drawn and ticked, a card pressed, all on a
// program of its own that is then thrown away. The engine compiles the
// core's code as it first runs: run while the page is idle, this spares the
// child's first "ゲーム" that wait.
EMSCRIPTEN_KEEPALIVE void pamuroko_rehearse() {
  using pamuroko::web::Event;
  StillClock clock;
  CountingRandom random;
  Page scratch(clock, random);
  using pamuroko::layout::twipsPerDesignPixel;
  scratch.canvas.reset(pamuroko::layout::pictokei.width / twipsPerDesignPixel,
                       pamuroko::layout::pictokei.height / twipsPerDesignPixel, 1.0 / twipsPerDesignPixel,
                       pamuroko::layout::defaultBackground);
  for (const Event event : {Event::none, Event::mnugameClick, Event::pictokeiPaint, Event::timer3Tick})
    run(scratch, static_cast<int>(event), 0, 0);
  run(scratch, static_cast<int>(Event::lbl5MouseDown), 0, 1);
  // The state the browser tests read, which no game calls for.
  scratch.json = pamuroko::web::stateJson(scratch.app);
}

// A blank clock image of the given device size, drawn at the given device
// pixels a twip; the address of its pixels.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* pamuroko_clock_reset(int width, int height, double pixelsPerTwip,
                                                               int background) {
  program->canvas.reset(width, height, pixelsPerTwip, static_cast<pamuroko::Colour>(background));
  return program->canvas.pixels();
}

// The program's state as JSON, for the browser tests; its UTF-8 bytes end
// with a zero.
EMSCRIPTEN_KEEPALIVE const char* pamuroko_state_json() {
  program->json = pamuroko::web::stateJson(program->app);
  return program->json.c_str();
}
}
