#include "number_text.h"

#include <cstdio>

namespace pamuroko::analyse {

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string percent(double share, int decimals) { return fixed(100 * share, decimals) + " %"; }

}  // namespace pamuroko::analyse
