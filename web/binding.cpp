// The core as the page sees it: a few C functions over one App. Every event
// runs its handler and leaves a snapshot of the state and of what changed in
// one block of 32-bit words that the page reads straight out of memory. The
// clock box draws into an image here, whose pixels the page shows. The clock
// and the random draws come from the page.
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app.h"
#include "keyboard_focus.h"
#include "pixel_canvas.h"
#include "snapshot.h"
#include "spoken_text.h"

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

struct Page {
  PageClock clock;
  PageRandom random;
  pamuroko::PixelCanvas canvas;
  pamuroko::App app{clock, random, canvas};
  std::vector<std::int32_t> snapshot;
  pamuroko::web::CardSight cardSight;
  pamuroko::Text spokenInstructions;
};

std::unique_ptr<Page> page;

pamuroko::Changes dispatch(int event, int index, int button) {
  using pamuroko::web::Event;
  pamuroko::App& app = page->app;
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
      return app.form1().lbl5MouseDown(index, button);
    case Event::label1Click:
      return app.form1().label1Click();
    case Event::timer1Tick:
      return app.form1().timer1Tick();
    case Event::timer2Tick:
      return app.form1().timer2Tick();
    case Event::timer3Tick:
      return app.form1().timer3Tick();
    case Event::pictokeiPaint:
      return app.form1().pictokeiPaint();
    case Event::none:
      break;
  }
  return {};
}

}  // namespace

extern "C" {

// Makes the program; the menu window is the one shown.
EMSCRIPTEN_KEEPALIVE void pamuroko_start() { page = std::make_unique<Page>(); }

// Runs one event's handler to completion; the address of the snapshot after it.
EMSCRIPTEN_KEEPALIVE const std::int32_t* pamuroko_event(int event, int index, int button) {
  const pamuroko::Changes changes = dispatch(event, index, button);
  const pamuroko::PixelCanvas::Area painted = page->canvas.commit();
  pamuroko::web::writeSnapshot(page->snapshot, page->cardSight, page->app, changes,
                               {painted.left, painted.top, painted.right, painted.bottom});
  return page->snapshot.data();
}

// Where the keyboard focus goes among the cards: a card, or -1 for none.
// The questions are numbered as web/core.js numbers them.
EMSCRIPTEN_KEEPALIVE int pamuroko_focus(int question, int from, int direction) {
  const pamuroko::Form1State& s = page->app.form1().state();
  if (question > 1 && (from < 0 || from >= pamuroko::cardCount)) return -1;
  std::optional<int> card;
  switch (question) {
    case 0:
      card = pamuroko::firstCard(s);
      break;
    case 1:
      card = pamuroko::lastCard(s);
      break;
    case 2:
      card = pamuroko::nextCard(s, from);
      break;
    case 3:
      card = pamuroko::previousCard(s, from);
      break;
    case 4:
      card = pamuroko::cardReplacing(s, from);
      break;
    case 5:
      if (direction < 0 || direction > 3) return -1;
      card = pamuroko::cardInDirection(s, from, static_cast<pamuroko::Direction>(direction));
      break;
    default:
      break;
  }
  return card.value_or(-1);
}

// A blank clock image of the given device size, drawn at the given device
// pixels a twip; the address of its pixels.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* pamuroko_clock_reset(int width, int height, double pixelsPerTwip,
                                                               int background) {
  page->canvas.reset(width, height, pixelsPerTwip, static_cast<pamuroko::Colour>(background));
  return page->canvas.pixels();
}

// The game window's design layout.
EMSCRIPTEN_KEEPALIVE const std::int32_t* pamuroko_layout() {
  static std::vector<std::int32_t> words;
  pamuroko::web::writeLayout(words);
  return words.data();
}

// The instructions text as UTF-16 code units, and its length.
EMSCRIPTEN_KEEPALIVE const char16_t* pamuroko_instructions() { return page->app.state().lbl1Caption.data(); }
EMSCRIPTEN_KEEPALIVE int pamuroko_instructions_length() {
  return static_cast<int>(page->app.state().lbl1Caption.size());
}

// The instructions as they read aloud, the hand-made breaks joined; the
// address of its UTF-16 code units. Its length comes after.
EMSCRIPTEN_KEEPALIVE const char16_t* pamuroko_spoken_instructions() {
  page->spokenInstructions = pamuroko::spokenText(page->app.state().lbl1Caption);
  return page->spokenInstructions.data();
}
EMSCRIPTEN_KEEPALIVE int pamuroko_spoken_instructions_length() {
  return static_cast<int>(page->spokenInstructions.size());
}
}
