/*
 * Turns the program's state and keyboard focus into a Scene of plain values and finds which values
 * differ between two scenes. buildScene lays down the fixed parts, which also size the element
 * lists, then fills the rest with one helper per part. updateScene reruns only the helpers whose
 * inputs may have changed and names them in a ScenePart. Both handle the warning and the time
 * before the board, because a card's visibility depends on what is drawn above it. compareScenes
 * can use that ScenePart to narrow its search, and adoptChanges copies the differences into the
 * older scene.
 */
#include "scene.h"

#include <bitset>
#include <optional>
#include <utility>

#include "card_status.h"
#include "card_visibility.h"
#include "problems.h"

namespace pamuroko {

namespace {

// Every word of the windows that the state does not hold.
namespace words {
const Text mainCaption = u"ぱむろこ";
const Text form1Caption = u"ぱむろこゲーム";
const Text form2Caption = u"あそびかた";
const Text mnuasobikata = u"あそびかた";
const Text mnugame = u"ゲーム";
const Text mnuend = u"おわり";
const Text label1 = u"とりけし";
const Text lblmoto = u"もとにもどす";
const Text command1 = u"わかりました";
const Text stopwatch = u"ストップウオッチ";
// The clock's spoken value while the time label has no caption, so that a screen reader still has
// a time to read.
const Text noTime = u"00:00";
const Text divides = u" わる ";
const Text takeable = u"えらべます";
const Text chosen = u"えらんでいます";
const Text covered = u"うえにカードがあるので、えらべません";
const Text blocked = u"りょうがわにカードがあるので、えらべません";
}  // namespace words

// Only a button gets its accessible values here. A label keeps the defaults, Role::none and out of
// the tree, unless the caller sets them afterwards, as sceneFrames does for the instructions text.
Element labelElement(ElementKind kind, const Rect& box, const LabelColours& colours, const FontSpec& font,
                     Text caption) {
  Element e;
  e.kind = kind;
  e.box = box;
  e.fill = colours.background;
  e.textColour = colours.text;
  e.bordered = true;
  e.font = font;
  e.caption = std::move(caption);
  if (kind == ElementKind::button) {
    // The name is copied from e.caption because the parameter has already been moved from.
    e.accessible = {
        .role = Role::button, .name = e.caption, .description = {}, .value = {}, .inTree = true, .focusable = true};
  }
  return e;
}

// The accessible part keeps its defaults, so a shadow is drawn but never reported to assistive
// technology.
Element shadowElement(const Rect& box, bool visible, int card) {
  Element e;
  e.kind = ElementKind::shadow;
  e.card = card;
  e.box = box;
  e.fill = layout::shadowColour;
  e.textColour = layout::shadowColour;
  e.font = layout::cardFont;
  e.drawn = visible;
  return e;
}

// The holder is tested as well as the number, since target.card names a card only while a card
// holds the focus; the label targets made in focusHolderOf carry -1.
bool focusedOn(const Focus& focus, int card) {
  return focus.target.holder == FocusHolder::card && focus.target.card == card;
}

// Builds one card without looking at its neighbours in the list. inTree and focusable are
// therefore only placeholders: sceneSight must run afterwards, or no card could be reached.
Element cardElement(const Form1State& s, int card) {
  const Card& c = s.card(card);
  Element e;
  e.kind = ElementKind::card;
  e.card = card;
  e.box = cardRect(s, card);
  e.fill = c.background;
  e.textColour = c.textColour;
  e.bordered = true;
  e.caption = c.caption;
  e.font = layout::cardFont;
  e.drawn = c.visible;
  e.accessible = {.role = Role::button,
                  .name = spokenProblem(c.caption),
                  .description = spokenStatus(cardStatus(s, card)),
                  .value = {},
                  .inTree = false,
                  .focusable = false};
  return e;
}

// A card is in the tree when it is on the board (not taken, not flying off)
// and some part of it shows in the window: inside the client area, not under
// what is drawn above it. The focus moves among the cards on the board, and
// the card that holds it stays reachable while a flying card passes over it.
void sceneSight(std::vector<Element>& list, const std::bitset<cardCount>& onTheBoard, const Focus& focus) {
  // Element boxes are measured from the client area's corner, so the visible area starts at 0, 0
  // and not at the window's place on the screen.
  const Rect client{0, 0, layout::form1Client.width, layout::form1Client.height};
  std::vector<Rect> above;
  // Walks from the top of the stack down, so `above` holds just the drawn boxes that lie over the
  // element at hand. The test comes before the decrement: a list of 3 gives 2, 1, 0, and an empty
  // list gives nothing instead of wrapping the unsigned index.
  for (std::size_t at = list.size(); at-- > 0;) {
    Element& e = list[at];
    if (e.kind == ElementKind::card) {
      // A card that holds the focus but is no longer drawn gets no exception, and drops out of the
      // tree once it is off the board.
      const bool focused = focusedOn(focus, e.card) && e.drawn;
      const bool shows = onTheBoard.test(cardSlot(e.card)) && partUncovered(e.box, client, above);
      e.accessible.inTree = shows || focused;
      // Wider than inTree: a card on the board that lies wholly under others is not reported, yet
      // the focus may still move to it.
      e.accessible.focusable = onTheBoard.test(cardSlot(e.card)) || focused;
    }
    // Added only after the element itself was judged, or each card would count as covered by its
    // own box. Undrawn elements hide nothing; drawn shadows, labels and the clock box do count.
    if (e.drawn) above.push_back(e.box);
  }
}

// Replaces whole elements, which also resets the tree and focus flags of the cards. The labels and
// the clock, in the other slots of the list, are left alone.
void sceneCards(std::vector<Element>& out, const Form1State& s) {
  for (int i = 0; i < cardCount; ++i) {
    out[elements::card(i)] = cardElement(s, i);
    out[elements::bottomShadow(i)] = shadowElement(bottomShadowRect(s, i), s.bottomShadow(i).visible, i);
    out[elements::rightShadow(i)] = shadowElement(rightShadowRect(s, i), s.rightShadow(i).visible, i);
  }
}

// Run this before sceneBoard: the warning label is stacked above card 0 (place 4 over place 0), so
// whether it is drawn can decide whether that card is seen.
void sceneWarning(Scene& scene, const Form1State& s) {
  Element& e = scene.window(WindowId::form1).elements[elements::lbltyuui];
  e.caption = s.lbltyuui.caption;
  e.drawn = s.lbltyuui.visible;
  scene.warning = warningAnnouncement(s);
}

// The same caption serves twice, as the label's drawn text and as the clock's accessible value.
// Only the value falls back to 00:00; an empty label stays empty on the screen.
void sceneTime(Scene& scene, const Form1State& s) {
  auto& list = scene.window(WindowId::form1).elements;
  list[elements::lbltime].caption = s.lbltime.caption;
  list[elements::lbltime].drawn = s.lbltime.visible;
  list[elements::pictokei].drawn = s.pictokeiVisible;
  list[elements::pictokei].accessible.value = s.lbltime.caption.empty() ? words::noTime : s.lbltime.caption;
}

// The intervals are fixed and only the enabled flags follow the state. The order is that of
// Scene::timers.
void sceneTimers(Scene& scene, const Form1State& s) {
  scene.timers = {{{intervals::timer1Ms, s.timer1Enabled},
                   {intervals::timer2Ms, s.timer2Enabled},
                   {intervals::timer3Ms, s.timer3Enabled}}};
}

// Touches only what varies about a window; captions, frames and backgrounds stay as sceneFrames
// set them.
void sceneWindows(Scene& scene, const AppState& a) {
  scene.window(WindowId::main).shown = a.mainVisible;
  scene.window(WindowId::form1).shown = a.form1Visible;
  scene.window(WindowId::form2).shown = a.form2Visible;
  scene.ended = a.ended;
}

// The text drawn and the text spoken are separate: the name goes through spokenInstructions, so
// both must be set whenever the caption changes.
void sceneInstructions(Scene& scene, const AppState& a) {
  Element& e = scene.window(WindowId::form2).elements[elements::lbl1];
  e.caption = a.lbl1Caption;
  e.accessible.name = spokenInstructions(a.lbl1Caption);
}

// Needs the card elements already up to date, because the ring copies its box from the list. It
// starts from a fresh FocusScene, so when the window itself holds the focus no old ring or element
// is left over.
void sceneFocus(Scene& scene, const Form1State& s, const std::bitset<cardCount>& seen, const Focus& focus) {
  FocusScene f;
  f.focus = focus;
  const auto& list = scene.window(WindowId::form1).elements;
  if (const std::optional<std::size_t> element = focusedElement(focus.target)) {
    f.element = *element;
    // The ring's place in the stack, chosen below, depends on the holder. Card 0 has its shadows
    // above it, at places 1 and 2, so its ring follows place 2. Another card tops its own shadows:
    // card 1 is at place 8, over 6 and 7, so its ring follows 8. A label's ring follows the last
    // element and nothing covers it.
    f.ring = list[*element].box;
    f.ringShown = focus.keyboardInUse && list[*element].drawn;
    // Right above the card and its own shadows: the cards above it in the
    // pile still lie over its ring, as they lie over the card.
    if (focus.target.holder != FocusHolder::card)
      f.ringAfter = elements::form1Count - 1;
    else
      f.ringAfter = focus.target.card == 0 ? elements::bottomShadow(0) : *element;
  }
  // The moves are worked out over the cards on the board, whether or not they are covered, to
  // match the focusable flag set in sceneSight.
  f.next = focusMoves(s, cardsInReadingOrder(seen), focus.target);
  scene.focus = f;
}

// The cards, their shadows and the focus among them, which cards can be
// seen worked out once.
void sceneBoard(Scene& scene, const Form1State& s, const Focus& focus) {
  // Despite its name this marks the cards on the board; what can really be seen of them is settled
  // in sceneSight. The three calls below keep their order: sight needs the new boxes, and the
  // focus needs the finished elements.
  std::bitset<cardCount> seen;
  for (int i = 0; i < cardCount; ++i) seen.set(cardSlot(i), onBoard(s, i));
  auto& list = scene.window(WindowId::form1).elements;
  sceneCards(list, s);
  sceneSight(list, seen, focus);
  sceneFocus(scene, s, seen, focus);
}

// The parts that never change.
void sceneFrames(Scene& scene) {
  // Has to run before the other helpers, which index into the element lists without checking; the
  // resize calls here make those places exist.
  WindowScene& main = scene.window(WindowId::main);
  main.caption = words::mainCaption;
  main.frame = layout::mainClient;
  main.menuBarHeight = layout::menuBarHeight;
  main.elements.resize(elements::mainCount);
  for (const auto& [at, caption] :
       {std::pair{elements::mnuasobikata, &words::mnuasobikata}, std::pair{elements::mnugame, &words::mnugame},
        std::pair{elements::mnuend, &words::mnuend}}) {
    Element& item = main.elements[at];
    item.kind = ElementKind::menuItem;
    // The menu bar lies above the client area; the toolkit lays its items out.
    item.box = {0, -layout::menuBarHeight, 0, layout::menuBarHeight};
    item.filled = false;
    item.caption = *caption;
    item.font = layout::menuFont;
    item.accessible = {
        .role = Role::menuItem, .name = *caption, .description = {}, .value = {}, .inTree = true, .focusable = true};
  }

  WindowScene& form1 = scene.window(WindowId::form1);
  form1.caption = words::form1Caption;
  form1.frame = layout::form1Client;
  auto& list = form1.elements;
  // The places of the cards and shadows hold default elements until sceneCards fills them.
  list.resize(elements::form1Count);
  list[elements::label1] =
      labelElement(ElementKind::button, layout::label1, layout::label1Colours, layout::label1Font, words::label1);
  list[elements::lbltyuui] =
      labelElement(ElementKind::label, layout::lbltyuui, layout::lbltyuuiColours, layout::form1Font, {});
  list[elements::lbltyuui].alignment = Alignment::left;
  list[elements::lbltyuui].wraps = true;
  list[elements::lblmoto] =
      labelElement(ElementKind::button, layout::lblmoto, layout::lblmotoColours, layout::form1Font, words::lblmoto);
  // The clock tells the time; its label is for the eyes.
  list[elements::lbltime] =
      labelElement(ElementKind::label, layout::lbltime, layout::lbltimeColours, layout::lbltimeFont, {});
  Element& clock = list[elements::pictokei];
  clock.kind = ElementKind::clockBox;
  clock.box = layout::pictokei;
  clock.fill = layout::defaultBackground;
  clock.filled = false;
  clock.textColour = layout::form1ForeColour;
  clock.font = layout::form1Font;
  clock.accessible = {.role = Role::clock,
                      .name = words::stopwatch,
                      .description = {},
                      .value = {},
                      .inTree = true,
                      .focusable = false};

  WindowScene& form2 = scene.window(WindowId::form2);
  form2.caption = words::form2Caption;
  form2.frame = layout::form2Client;
  form2.background = layout::form2BackColour;
  form2.elements.resize(elements::form2Count);
  Element& text = form2.elements[elements::lbl1];
  // Assigns the whole element, so the alignment, wrapping, line pitch and accessible values must
  // be set after it. The caption and the spoken name stay empty until sceneInstructions.
  text = labelElement(ElementKind::label, layout::lbl1, layout::lbl1Colours, layout::lbl1Font, {});
  text.alignment = Alignment::left;
  text.wraps = true;
  text.linePitch = layout::lbl1LinePitch;
  text.accessible = {
      .role = Role::text, .name = {}, .description = {}, .value = {}, .inTree = true, .focusable = false};
  form2.elements[elements::command1] =
      labelElement(ElementKind::button, layout::command1, {layout::defaultBackground, colours::black},
                   layout::command1Font, words::command1);
  // A push button draws its own frame.
  form2.elements[elements::command1].bordered = false;
}

}  // namespace

// A card's number is turned into its place in the list: card 3 gives 6 + 3 * 2 + 2 = 14. The
// number is not checked, so a target held by a card must name a real one.
std::optional<std::size_t> focusedElement(FocusTarget target) {
  switch (target.holder) {
    case FocusHolder::card:
      return elements::card(target.card);
    case FocusHolder::label1:
      return elements::label1;
    case FocusHolder::lblmoto:
      return elements::lblmoto;
    case FocusHolder::window:
      break;
  }
  return std::nullopt;
}

// Relies on the focusable flags of an up-to-date scene instead of asking the state again. The
// bounds test comes first, so a place past the end, which stands for the background, gives none.
std::optional<FocusTarget> focusHolderOf(const WindowScene& form1, std::size_t element) {
  if (element >= form1.elements.size() || !form1.elements[element].accessible.focusable) return std::nullopt;
  if (element == elements::label1) return FocusTarget{FocusHolder::label1, -1};
  if (element == elements::lblmoto) return FocusTarget{FocusHolder::lblmoto, -1};
  // The kind is tested because shadows carry a card number too.
  if (form1.elements[element].kind == ElementKind::card) return focusOnCard(form1.elements[element].card);
  return std::nullopt;
}

// A caption that problemOf cannot read as a problem is spoken unchanged.
Text spokenProblem(const Text& caption) {
  const std::optional<Problem> problem = problemOf(caption);
  if (!problem) return caption;
  return spokenNumber(problem->dividend) + words::divides + spokenNumber(problem->divisor);
}

Text spokenStatus(CardStatus status) {
  switch (status) {
    case CardStatus::takeable:
      return words::takeable;
    // A card off the board is out of the tree; it keeps the words it had
    // while its pair flew.
    case CardStatus::chosen:
    case CardStatus::flying:
    case CardStatus::gone:
      return words::chosen;
    case CardStatus::covered:
      return words::covered;
    case CardStatus::blockedOnBothSides:
      return words::blocked;
  }
  // Reached only by a value that none of the cases handles.
  return {};
}

// Does not look at whether the label is visible, which would make `spoken` flip with each blink
// and the warning be said again. The text is filled in even while nothing is to be spoken.
Announcement warningAnnouncement(const Form1State& state) {
  // The blink first shows the warning at its first tick and ends with the
  // timer: tenmetu counts the ticks in between.
  return {.spoken = state.timer2Enabled && state.tenmetu > 0, .text = state.lbltyuui.caption};
}

Scene buildScene(const App& app, const Focus& focus) {
  Scene scene;
  sceneFrames(scene);
  const Form1State& s = app.form1().state();
  // The labels and the clock first: the cards' sight hangs on them too.
  sceneWarning(scene, s);
  sceneTime(scene, s);
  sceneBoard(scene, s, focus);
  sceneTimers(scene, s);
  sceneWindows(scene, app.state());
  sceneInstructions(scene, app.state());
  scene.speech = app.said();
  return scene;
}

// The scene passed in must match the state before the handler ran; a part not marked is trusted to
// be right already. When only the time label changed, for example, just sceneTime runs and the
// cards are left as they are.
ScenePart updateScene(Scene& scene, const App& app, const Focus& focus, const Changes& changes) {
  const Form1State& s = app.form1().state();
  ScenePart part;
  // Timers count here because the announcement reads timer2Enabled, not only the label.
  part.warning = changes.warningLabel || changes.timers || changes.windows;
  part.time = changes.timeLabel || changes.windows;
  // What a card looks like and says hangs on the cards above it, its flags,
  // whether its pair flies and what is drawn over it.
  part.board = changes.cards.any() || changes.bottomShadows.any() || changes.rightShadows.any() || changes.timers ||
               changes.windows || changes.warningLabel || !(scene.focus.focus == focus);
  part.timers = changes.timers;
  part.windows = changes.windows;
  part.instructions = changes.instructions;
  part.speech = changes.speech;
  // All parts are decided before the first is redone: the board's test compares the new focus with
  // the one in the scene, which sceneBoard overwrites. From here the order is buildScene's, with
  // the board after the labels it depends on.
  if (part.warning) sceneWarning(scene, s);
  if (part.time) sceneTime(scene, s);
  if (part.board) sceneBoard(scene, s, focus);
  if (part.timers) sceneTimers(scene, s);
  if (part.windows) sceneWindows(scene, app.state());
  if (part.instructions) sceneInstructions(scene, app.state());
  if (part.speech) scene.speech = app.said();
  return part;
}

bool SceneChanges::any() const {
  for (std::size_t w = 0; w < windowCount; ++w)
    if (windows[w] || !elements[w].empty()) return true;
  // `warning` is the announcement alone; a change in the warning label's look is counted among the
  // elements above.
  return warning || speech || focus || timers || ended;
}

namespace {

// Appends the places in from..to, `to` excluded, where b differs from a. A place that a lacks
// counts as different: with 2 elements in a and 3 in b, place 2 is listed. Places that only a has
// are not reported.
void compareElements(const std::vector<Element>& a, const std::vector<Element>& b, std::size_t from, std::size_t to,
                     std::vector<std::size_t>& out) {
  for (std::size_t i = from; i < to && i < b.size(); ++i)
    if (i >= a.size() || !(a[i] == b[i])) out.push_back(i);
}

// Leaves the elements out, since they are compared one by one and reported by place.
bool windowDiffers(const WindowScene& a, const WindowScene& b) {
  return a.caption != b.caption || !(a.frame == b.frame) || a.background != b.background ||
         a.menuBarHeight != b.menuBarHeight || a.shown != b.shown;
}

}  // namespace

// Leaves `shown` equal to `scene` only if `changes` came from comparing these two. Copying just
// the listed elements spares the rest of the strings.
void adoptChanges(Scene& shown, const Scene& scene, const SceneChanges& changes) {
  for (std::size_t w = 0; w < windowCount; ++w) {
    WindowScene& to = shown.windows[w];
    const WindowScene& from = scene.windows[w];
    if (changes.windows[w]) {
      to.caption = from.caption;
      to.frame = from.frame;
      to.background = from.background;
      to.menuBarHeight = from.menuBarHeight;
      to.shown = from.shown;
    }
    // Resized before the copies so that every listed place exists, and so that elements `scene` no
    // longer has are dropped. Places added here are on the list, because compareElements reports
    // what the older scene lacked.
    to.elements.resize(from.elements.size());
    for (std::size_t i : changes.elements[w]) to.elements[i] = from.elements[i];
  }
  if (changes.warning) shown.warning = scene.warning;
  if (changes.speech) shown.speech = scene.speech;
  if (changes.focus) shown.focus = scene.focus;
  if (changes.timers) shown.timers = scene.timers;
  if (changes.ended) shown.ended = scene.ended;
}

SceneChanges compareScenes(const Scene& before, const Scene& after) {
  SceneChanges changes;
  for (std::size_t w = 0; w < windowCount; ++w) {
    changes.windows[w] = windowDiffers(before.windows[w], after.windows[w]);
    compareElements(before.windows[w].elements, after.windows[w].elements, 0, after.windows[w].elements.size(),
                    changes.elements[w]);
  }
  changes.warning = !(before.warning == after.warning);
  changes.speech = !(before.speech == after.speech);
  changes.focus = !(before.focus == after.focus);
  changes.timers = before.timers != after.timers;
  changes.ended = before.ended != after.ended;
  return changes;
}

// Gives the same answer as the full comparison only when the scenes agree outside `parts`; a
// difference elsewhere goes unnoticed.
SceneChanges compareScenes(const Scene& before, const Scene& after, const ScenePart& parts) {
  SceneChanges changes;
  const auto& a = before.window(WindowId::form1).elements;
  const auto& b = after.window(WindowId::form1).elements;
  auto& out = changes.elements[windowSlot(WindowId::form1)];
  if (parts.board) {
    // Covers the whole window, the warning and the time included, so those are compared on their
    // own only in the other branch; doing both would list a place twice.
    compareElements(a, b, 0, elements::form1Count, out);
  } else {
    if (parts.warning) compareElements(a, b, elements::lbltyuui, elements::lbltyuui + 1, out);
    // Runs to the end of the list, which takes in the time label and the clock box. It follows the
    // warning's place, 4, so the indices stay ascending.
    if (parts.time) compareElements(a, b, elements::lbltime, elements::form1Count, out);
  }
  if (parts.instructions)
    compareElements(before.window(WindowId::form2).elements, after.window(WindowId::form2).elements, 0,
                    elements::form2Count, changes.elements[windowSlot(WindowId::form2)]);
  if (parts.windows) {
    for (std::size_t w = 0; w < windowCount; ++w)
      changes.windows[w] = windowDiffers(before.windows[w], after.windows[w]);
    changes.ended = before.ended != after.ended;
  }
  changes.warning = parts.warning && !(before.warning == after.warning);
  changes.speech = parts.speech && !(before.speech == after.speech);
  // The focus goes with the board because sceneBoard is what rewrites it. In these four lines an
  // unmarked part is false without its values being compared.
  changes.focus = parts.board && !(before.focus == after.focus);
  changes.timers = parts.timers && before.timers != after.timers;
  return changes;
}

}  // namespace pamuroko
