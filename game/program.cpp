#include "program.h"

#include <optional>

#include "buttons.h"
#include "keyboard_focus.h"

namespace pamuroko {

namespace {

std::optional<FocusKey> focusKeyOf(Key key) {
  switch (key) {
    case Key::tab:
      return FocusKey::tab;
    case Key::backTab:
      return FocusKey::backTab;
    case Key::left:
      return FocusKey::left;
    case Key::right:
      return FocusKey::right;
    case Key::up:
      return FocusKey::up;
    case Key::down:
      return FocusKey::down;
    case Key::home:
      return FocusKey::home;
    case Key::end:
      return FocusKey::end;
    case Key::press:
    case Key::pressRight:
    case Key::cancel:
    case Key::time:
      break;
  }
  return std::nullopt;
}

// A key's press of the button on what holds the focus, as a press or a
// click there does: a card is pressed with that button; "とりけし" and
// "もとにもどす" are clicked, by the left button alone.
Changes pressFocused(App& app, FocusTarget target, int button) {
  switch (target.holder) {
    case FocusHolder::card:
      return app.lbl5MouseDown(target.card, button);
    case FocusHolder::label1:
      return button == buttons::left ? app.label1Click() : Changes{};
    case FocusHolder::lblmoto:
      return button == buttons::left ? app.lblmotoClick() : Changes{};
    case FocusHolder::window:
      break;
  }
  return {};
}

// What a key that does not move the focus does on the game window.
Changes gameAction(App& app, FocusTarget target, Key key) {
  switch (key) {
    case Key::press:
      return pressFocused(app, target, buttons::left);
    case Key::pressRight:
      return pressFocused(app, target, buttons::right);
    case Key::cancel:
      return app.label1Click();
    case Key::time:
      return app.timeAsked();
    case Key::tab:
    case Key::backTab:
    case Key::left:
    case Key::right:
    case Key::up:
    case Key::down:
    case Key::home:
    case Key::end:
      break;
  }
  return {};
}

}  // namespace

Program::Program(LocalClock& clock, RandomSource& random, PixelCanvas::Word word)
    : clock_(&clock),
      random_(&random),
      canvas_(word),
      app_(clock, random, canvas_),
      current_(buildScene(app_, focus_)),
      scene_(current_) {}

bool Program::shown(WindowId window) const { return !scene_.ended && scene_.window(window).shown; }

Frame Program::press(WindowId window, std::size_t element, int button) {
  if (window != WindowId::form1 || !shown(window)) return {};
  const WindowScene& form1 = scene_.window(window);
  focus_.keyboardInUse = false;
  if (element >= form1.elements.size() || !takesPresses(form1.elements[element])) return after({});
  if (const std::optional<FocusTarget> holder = focusHolderOf(form1, element)) focus_.target = *holder;
  const Element& pressed = form1.elements[element];
  return after(pressed.kind == ElementKind::card ? app_.lbl5MouseDown(pressed.card, button) : Changes{});
}

Frame Program::click(WindowId window, std::size_t element) {
  if (!shown(window)) return {};
  const auto& list = scene_.window(window).elements;
  if (element >= list.size() || !list[element].drawn) return {};
  switch (window) {
    case WindowId::main:
      if (element == elements::mnuasobikata) return after(app_.mnuasobikataClick());
      if (element == elements::mnugame) return after(app_.mnugameClick());
      if (element == elements::mnuend) return after(app_.mnuendClick());
      break;
    case WindowId::form1:
      if (element == elements::label1) return after(app_.label1Click());
      if (element == elements::lblmoto) return after(app_.lblmotoClick());
      break;
    case WindowId::form2:
      if (element == elements::command1) return after(app_.command1Click());
      break;
  }
  return {};
}

Frame Program::focusTaken(WindowId window, std::size_t element) {
  if (window != WindowId::form1 || !shown(window)) return {};
  const std::optional<FocusTarget> holder = focusHolderOf(scene_.window(window), element);
  if (!holder) return {};
  focus_.target = *holder;
  return after({});
}

Frame Program::key(WindowId window, Key key, bool repeat) {
  if (!shown(window)) return {};
  switch (window) {
    case WindowId::form1:
      return gameKey(key, repeat);
    case WindowId::form2:
      // Whatever holds the focus, Enter and Escape answer "わかりました".
      if ((key == Key::press || key == Key::cancel) && !repeat) return after(app_.command1Click());
      break;
    case WindowId::main:
      break;
  }
  return {};
}

Frame Program::gameKey(Key key, bool repeat) {
  // The keyboard is in use: the ring shows where the focus ends up, in the
  // same pass as the key acts.
  focus_.keyboardInUse = true;
  if (const std::optional<FocusKey> move = focusKeyOf(key)) {
    focus_.target = scene_.focus.next[focusKeySlot(*move)];
    return after({});
  }
  return after(repeat ? Changes{} : gameAction(app_, focus_.target, key));
}

Frame Program::tick(Timer timer) {
  const auto slot = static_cast<std::size_t>(timer);
  // A tick queued before its timer stopped is not the game's any more.
  if (scene_.ended || !scene_.timers[slot].enabled) return {};
  Form1& form1 = app_.form1();
  switch (timer) {
    case Timer::timer1:
      return after(form1.timer1Tick());
    case Timer::timer2:
      return after(form1.timer2Tick());
    case Timer::timer3:
      return after(form1.timer3Tick());
  }
  return {};
}

Frame Program::close(WindowId window) {
  if (!shown(window)) return {};
  switch (window) {
    case WindowId::main:
      return after(app_.mainClose());
    case WindowId::form1:
      return after(app_.form1Close());
    case WindowId::form2:
      return after(app_.form2Close());
  }
  return {};
}

Frame Program::clockShown(int width, int height, double pixelsPerTwip) {
  // Shown again at the size it had, the image keeps its face: drawn once
  // more over itself, it changes no pixel.
  const bool fresh = width != canvas_.width() || height != canvas_.height() || pixelsPerTwip != clockPixelsPerTwip_;
  if (fresh) {
    canvas_.reset(width, height, pixelsPerTwip, scene_.window(WindowId::form1).elements[elements::pictokei].fill);
    clockPixelsPerTwip_ = pixelsPerTwip;
  }
  Frame frame = after(app_.form1().pictokeiPaint());
  // The blank around the face is new too.
  if (fresh) frame.clock = {0, 0, width, height};
  return frame;
}

void Program::replaceGameState(const Form1State& state) {
  app_.form1() = Form1(*clock_, *random_, canvas_, state);
  current_ = buildScene(app_, focus_);
  scene_ = current_;
}

Frame Program::after(const Changes& handled) {
  focus_ = focusAfterEvent(form1Shown_, app_, focus_);
  form1Shown_ = app_.state().form1Visible;
  Frame frame;
  // What the handler drew goes into the clock's image now; a drawing that
  // changed no pixel paints nothing.
  frame.clock = canvas_.commit();
  Changes changes = handled;
  changes.clockBox = false;
  // Most stopwatch ticks change nothing the windows show.
  if (changes == Changes{} && focus_ == current_.focus.focus) return frame;
  const ScenePart rewritten = updateScene(current_, app_, focus_, changes);
  // Only what was worked out again can differ from the scene returned.
  frame.scene = compareScenes(scene_, current_, rewritten);
  adoptChanges(scene_, current_, frame.scene);
  return frame;
}

}  // namespace pamuroko
