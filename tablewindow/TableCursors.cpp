#include "TableCursors.h"

#include "game/CursorIndex.h"
#include "pictures/PictureSet.h"

namespace {

// The program's cursors, in the order they are loaded.
const std::vector<CursorTable::Entry> CursorEntries{
    {CursorIndex::Normal, "PNORMAL"},   {CursorIndex::Hand, "PHAND"},
    {CursorIndex::Info, "PINFO"},       {CursorIndex::Minimize, "PMINIMIZE"},
    {CursorIndex::Move, "PMOVE"},       {CursorIndex::Options, "POPTIONS"},
    {CursorIndex::Exit, "PEXIT"},       {CursorIndex::Nop, "PNOP"},
    {CursorIndex::Bet, "PBET"},         {CursorIndex::Deal, "PDEAL"},
    {CursorIndex::Change, "PCHANGE"},
};

std::optional<CursorTable::Picture> LoadCursorPicture(const QString& name)
{
    const auto cursor = PictureSet::Cursor(name);
    if (!cursor)
        return std::nullopt;
    return CursorTable::Picture{cursor->image, cursor->hotspot};
}

} // namespace

std::unique_ptr<CursorTable> MakeTableCursors()
{
    return std::make_unique<CursorTable>(CursorEntries, LoadCursorPicture);
}
