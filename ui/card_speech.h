#pragma once

#include <QString>

#include "form1_state.h"

namespace pamuroko::ui {

// A card's problem as a screen reader should say it: "１２÷３" becomes
// "12 わる 3", " ８÷４" (with an ideographic space) "8 わる 4".
QString spokenProblem(const QString& caption);

// Whether the card can be taken, the core's card status put into kana.
QString cardStatus(const Form1State& state, int index);

}  // namespace pamuroko::ui
