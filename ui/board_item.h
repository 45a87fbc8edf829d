#pragma once

#include <QAccessible>
#include <QString>

#include "label_look.h"
#include "layout.h"

namespace pamuroko::ui {

// One thing the game window's board shows or tells, as the board draws it:
// the scene's element in the toolkit's types.
struct BoardItem {
  enum class Kind {
    card,          // a label that takes presses with any button
    shadow,        // a filled rectangle; presses go through it
    label,         // a label that takes no presses
    button,        // a label that is clicked with the left button
    clock,         // the clock box: the core's image; presses go through it
    notification,  // told, never drawn
  };
  Kind kind = Kind::label;
  int id = -1;  // the card's index, or which button or label it is
  Rect box;     // twips
  bool drawn = true;
  LabelLook look;
  FontSpec font;
  QString caption;
  // What assistive technology is told.
  QAccessible::Role role = QAccessible::NoRole;
  QString name;
  QString description;
  bool shown = false;  // in the accessibility tree, as showing
  bool focusable = false;
  bool operator==(const BoardItem&) const = default;
};

}  // namespace pamuroko::ui
