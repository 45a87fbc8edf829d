/*
 * Moves the program between its menu, game and instructions windows and passes game events on to
 * Form1. A window move checks that its own window is showing, hides it and shows the next, so
 * exactly one is shown until the program ends. Handlers return merged Changes, empty when a move
 * does not apply.
 */
#include "app.h"

#include <optional>
#include <utility>

#include "instructions.h"

namespace pamuroko {

namespace {
Changes windowsChanged() {
  Changes changes;
  changes.windows = true;
  return changes;
}
}  // namespace

Changes App::mnuasobikataClick() {
  if (s_.ended || !s_.mainVisible) return {};
  s_.mainVisible = false;
  return showForm2();
}

Changes App::mnugameClick() {
  if (s_.ended || !s_.mainVisible) return {};
  s_.mainVisible = false;
  return showForm1();
}

// Works from whichever window is showing; once ended is set, nothing here clears it.
Changes App::mnuendClick() {
  if (s_.ended) return {};
  s_.mainVisible = s_.form1Visible = s_.form2Visible = false;
  s_.ended = true;
  return windowsChanged();
}

Changes App::lblmotoClick() {
  if (s_.ended || !s_.form1Visible) return {};
  s_.form1Visible = false;
  Changes changes = form1_.lblmotoClick();
  s_.mainVisible = true;
  changes |= windowsChanged();
  return changes;
}

Changes App::command1Click() {
  if (s_.ended || !s_.form2Visible) return {};
  s_.form2Visible = false;
  s_.mainVisible = true;
  return windowsChanged();
}

Changes App::showForm1() {
  Changes changes = windowsChanged();
  // Loading happens once and before activation, which runs on every showing.
  if (!s_.form1Loaded) {
    s_.form1Loaded = true;
    changes |= form1_.form1Load();
  }
  s_.form1Visible = true;
  // Showing the game window from the menu makes it the active one of the
  // program's windows: a new game starts.
  changes |= form1_.form1Activate();
  return changes;
}

Changes App::showForm2() {
  Changes changes = windowsChanged();
  if (!s_.form2Loaded) {
    s_.form2Loaded = true;
    form2Load();
    changes.instructions = true;
  }
  s_.form2Visible = true;
  changes |= say(spokenInstructions(s_.lbl1Caption));
  return changes;
}

Changes App::lbl5MouseDown(int index, int button) {
  // A copy taken before the press, so that the words can be chosen from both states.
  const Form1State before = form1_.state();
  Changes changes = form1_.lbl5MouseDown(index, button);
  if (std::optional<Text> words = spokenAfterPress(before, form1_.state(), index, button))
    changes |= say(std::move(*words));
  return changes;
}

Changes App::label1Click() {
  const Form1State before = form1_.state();
  Changes changes = form1_.label1Click();
  if (std::optional<Text> words = spokenAfterCancel(before, form1_.state())) changes |= say(std::move(*words));
  return changes;
}

Changes App::timeAsked() {
  if (s_.ended || !s_.form1Visible) return {};
  return say(spokenTime(form1_.state().lbltime.caption));
}

Changes App::say(Text words) {
  // The count rises even when the words repeat, so a second identical utterance still differs from
  // the first.
  said_ = {.text = std::move(words), .count = said_.count + 1};
  Changes changes;
  changes.speech = true;
  return changes;
}

void App::form2Load() {
  // Each line is appended to the text read back from the label.
  const Text newline = u"\r\n";
  const auto& lines = instructionLines();
  // The first line is read unchecked, so there must be at least one; the last line ends in a break
  // too.
  s_.lbl1Caption = Text(lines[0]) + newline;
  for (std::size_t i = 1; i < lines.size(); ++i) s_.lbl1Caption = s_.lbl1Caption + Text(lines[i]) + newline;
}

}  // namespace pamuroko
