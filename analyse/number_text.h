#pragma once

#include <cstdint>
#include <string>

namespace pamuroko::analyse {

// A number with a fixed count of decimals, "12.345".
std::string fixed(double value, int decimals);

// A share 0 to 1 as a percentage with a fixed count of decimals, "12.3 %".
std::string percent(double share, int decimals);

// A count and its noun, "1 deal" or "2 deals".
std::string counted(std::uint64_t count, const std::string& noun);

}  // namespace pamuroko::analyse
