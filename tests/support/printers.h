#pragma once

#include <ostream>

#include "form1_state.h"

namespace pamuroko {

// How GoogleTest shows the selection state in a failed expectation.
inline void PrintTo(Joutai joutai, std::ostream* out) {
  switch (joutai) {
    case Joutai::none:
      *out << "none (0)";
      return;
    case Joutai::waitingForFirst:
      *out << "waitingForFirst (1)";
      return;
    case Joutai::waitingForSecond:
      *out << "waitingForSecond (2)";
      return;
  }
  *out << static_cast<int>(joutai);
}

}  // namespace pamuroko
