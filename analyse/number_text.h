#pragma once

#include <string>

namespace pamuroko::analyse {

// A number with a fixed count of decimals, "12.345".
std::string fixed(double value, int decimals);

// A share 0 to 1 as a percentage with a fixed count of decimals, "12.3 %".
std::string percent(double share, int decimals);

}  // namespace pamuroko::analyse
