#pragma once

#include <cctype>
#include <string>

namespace pamuroko::analyse::testing {

// A case's description as GoogleTest's name of the case: letters and digits,
// the rest underscores.
inline std::string testNameOf(std::string description) {
  for (char& c : description)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return description;
}

}  // namespace pamuroko::analyse::testing
