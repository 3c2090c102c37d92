// Radio items shown inside a QMenu in columns of a fixed height, set off by vertical bars:
// the column break that QMenu itself has no setting for. The items stay ordinary
// checkable QActions; this action only shows them and lets the player choose one, with
// the mouse or the keyboard (arrows, Enter, and the access keys of the captions).
#pragma once

#include <QList>
#include <QWidgetAction>

class ColumnMenuAction : public QWidgetAction {
    Q_OBJECT

public:
    ColumnMenuAction(const QList<QAction*>& items, int rowsPerColumn, QObject* parent);

    const QList<QAction*>& Items() const { return items_; }
    int RowsPerColumn() const { return rows_; }

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    QList<QAction*> items_;
    int rows_;
};
