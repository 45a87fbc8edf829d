#pragma once

#include <cstdint>
#include <string>

namespace pamuroko::analyse {

// A number with a fixed count of decimals, "12.345".
std::string fixed(double value, int decimals);

// A share 0 to 1 as a percentage with a fixed count of decimals, "12.3 %".
std::string percent(double share, int decimals);

// The decimals a 95 % interval of shares needs as percentages: enough to
// give its width two significant digits, and more while an end short of 0 %
// or 100 % would read as 0 or 100; at most nine.
int intervalDecimals(double low, double high);

// An interval of shares as percentages with those decimals, "14.10 to 14.54 %".
std::string percentRange(double low, double high);

// A count and its noun, "1 deal" or "2 deals".
std::string counted(std::uint64_t count, const std::string& noun);

// A number for machines: as many digits as tell it apart, no more.
std::string plainNumber(double value);

}  // namespace pamuroko::analyse
