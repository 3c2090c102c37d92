// The summary lines' JSON arrays, such as the counts or odds of the ten hand categories.
#pragma once

#include <ostream>

// Writes `[v1,v2,...]` with the stream's current number format.
template <typename Values>
void WriteJsonArray(std::ostream& out, const Values& values)
{
    out << '[';
    const char* separator = "";
    for (const auto& value : values) {
        out << separator << value;
        separator = ",";
    }
    out << ']';
}
