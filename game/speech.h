#pragma once

#include <optional>

#include "form1_state.h"
#include "text.h"

namespace pamuroko {

// What a screen reader says of an event, besides what it says of the focus:
// the last words the program said, and how many times it has spoken, so
// that the same words said again are news again.
struct Utterance {
  Text text;
  int count = 0;
  bool operator==(const Utterance&) const = default;
};

// A count that is not negative, in plain digits, which a speech engine reads.
Text spokenNumber(int n);

// A time the stopwatch shows, "mm:ss", as it is said: "3ぷん 21びょう",
// "21びょう", "3ぷん"; "0びょう" for no time at all.
Text spokenTime(const Text& shown);

// Full-width digits and parentheses as plain ones, which a speech engine
// reads: "（１）" as "(1)".
Text readableDigits(Text text);

// The instructions' text as it is read aloud.
Text spokenInstructions(const Text& caption);

// What is said of a press of the button on the card, from the game window's
// state before and after it; nothing when the press changed nothing the
// player must hear (the warning speaks for itself).
std::optional<Text> spokenAfterPress(const Form1State& before, const Form1State& after, int card, int button);
// What is said of "とりけし": the card given back, if one was chosen.
std::optional<Text> spokenAfterCancel(const Form1State& before, const Form1State& after);

}  // namespace pamuroko
