#include "Money.h"

#include <cstdio>

std::string DollarText(std::int64_t amount)
{
    return "$" + std::to_string(amount);
}

std::string SignedDollarText(std::int64_t amount)
{
    // The size is taken unsigned: the lowest amount has no positive counterpart.
    const std::uint64_t size = amount < 0 ? 0 - std::uint64_t(amount) : std::uint64_t(amount);
    return (amount < 0 ? "-$" : "$") + std::to_string(size);
}

std::string CentsText(double amount)
{
    const int length = std::snprintf(nullptr, 0, "$%.2f", amount);
    std::string text(std::size_t(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "$%.2f", amount);
    return text;
}
