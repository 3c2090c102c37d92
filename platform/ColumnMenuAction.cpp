/*
 * Hands the items and the column height to a new grid for each container that asks for one.
 */
#include "ColumnMenuAction.h"

#include "ColumnMenuGrid.h"

ColumnMenuAction::ColumnMenuAction(const QList<QAction*>& items, int rowsPerColumn, QObject* parent)
    : QWidgetAction(parent), items_(items), rows_(rowsPerColumn)
{
}

QWidget* ColumnMenuAction::createWidget(QWidget* parent)
{
    return new ColumnMenuGrid(items_, rows_, parent);
}
