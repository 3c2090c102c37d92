// The program's table of mouse pointers, by small fixed index. Controls take their
// pointer from it by index; an index with no cursor gives the standard arrow.
#pragma once

#include <QCursor>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CursorTable {
public:
    struct Picture {
        QImage image;
        QPoint hotspot;
    };
    using Loader = std::function<std::optional<Picture>(const QString& name)>;
    struct Entry {
        int index;
        QString name;
    };

    // Loads every entry once, in the order given. A cursor that cannot be loaded leaves
    // its index empty.
    CursorTable(const std::vector<Entry>& entries, const Loader& load);

    bool Contains(int index) const { return cursors_.contains(index); }
    // The cursor at `index`, or the standard arrow where the index is empty.
    QCursor Cursor(int index) const;

private:
    QMap<int, QCursor> cursors_;
};
