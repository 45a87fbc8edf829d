#pragma once

#include <cstdint>
#include <string>

namespace pamuroko::analyse {

// A number with a fixed count of decimals, "12.345".
std::string fixed(double value, int decimals);

// A share 0 to 1 as a percentage with a fixed count of decimals, "12.3 %".
std::string percent(double share, int decimals);

// Two shares 0 to 1 as percentages, "14.1013 to 14.5355 %", with at least
// four decimals and more while an end short of 0 or 1 would read as 0 or 100.
std::string percentRange(double low, double high);

// A count and its noun, "1 deal" or "2 deals".
std::string counted(std::uint64_t count, const std::string& noun);

}  // namespace pamuroko::analyse
