// The table's mouse pointers, loaded from the picture set once for the window.
#pragma once

#include "CursorTable.h"

#include <memory>

std::unique_ptr<CursorTable> MakeTableCursors();
