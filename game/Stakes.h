// The stakes a player can choose, in the bet menu's order.
#pragma once

#include <array>
#include <cstdint>

inline constexpr std::array<std::int32_t, 4> Stakes{1, 2, 5, 10};
