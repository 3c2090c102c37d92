// Money as the program writes it. Each style has its one place here, so that the table's
// labels, the boxes, the hint and the statistics cannot drift apart.
#pragma once

#include <cstdint>
#include <string>

// Whole dollars as the table's labels show them: "$5", and "$-5" with the minus sign
// after the "$".
std::string DollarText(std::int64_t amount);

// Whole dollars with the sign in front, as a figure of the statistics reads: "$5", "-$5".
std::string SignedDollarText(std::int64_t amount);

// Dollars and cents, for expected values and what a hold gives away: "$3.26", "$-0.50".
std::string CentsText(double amount);
