/*
 * Turns named pictures into cursors once, at construction; lookups afterwards only read the map.
 */
#include "CursorTable.h"

#include "log/GameLog.h"

#include <QPixmap>

CursorTable::CursorTable(const std::vector<Entry>& entries, const Loader& load)
{
    for (const Entry& entry : entries) {
        const std::optional<Picture> picture = load(entry.name);
        // A missing picture and a null image count alike as failures, and the loop goes on, so one
        // bad entry costs only its own pointer.
        if (picture && !picture->image.isNull())
            cursors_.insert(entry.index, QCursor(QPixmap::fromImage(picture->image),
                                                 picture->hotspot.x(), picture->hotspot.y()));
        else
            qCWarning(lcQuintaro).noquote()
                << "The cursor" << entry.name << "could not be loaded; the arrow shows instead.";
    }
}

QCursor CursorTable::Cursor(int index) const
{
    return cursors_.value(index, QCursor(Qt::ArrowCursor));
}
