// The table's mouse pointers, loaded from the picture set once for the window.
#pragma once

#include "platform/CursorTable.h"

#include <memory>

std::unique_ptr<CursorTable> MakeTableCursors();
