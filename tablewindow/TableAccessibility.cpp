#include "TableAccessibility.h"

#include "PayRowBand.h"
#include "TableWidgets.h"
#include "TableWindow.h"
#include "cardview/CardView.h"
#include "platform/FlatButton.h"
#include "platform/WindowAccessible.h"
#include "session/TableController.h"

#include "platform/AccessibleFactory.h"

#include <QLabel>

TableAccessibility::TableAccessibility(TableWindow* table, const TableController& controller)
    : QObject(table)
{
    InstallAccessibleInterface<TableWindow, WindowAccessible>();
    for (FlatButton* button : table->findChildren<FlatButton*>())
        button->setAccessibleName(button->toolTip());
    const GameEngine& game = controller.Game();
    for (int slot = 1; slot <= 5; ++slot)
        table->findChild<CardView*>(QStringLiteral("Cardz%1").arg(slot))
            ->SetSpokenState([&game, slot] {
                return game.State().inDraw && game.State().held[slot] ? tr("held") : QString();
            });
    table->findChild<CardView*>(QStringLiteral("Cardz%1").arg(TableView::DeckView))
        ->setAccessibleName(tr("Deck"));
    // Its hint says: "Move".
    table->findChild<QLabel*>(QStringLiteral("BarImage1"))
        ->setAccessibleName(tr("Title bar"));
    SpeakPayRows(table->PayRows());
    amounts_.insert(table->findChild<QLabel*>(QStringLiteral("CashLabel1")), tr("Cash"));
    amounts_.insert(table->findChild<QLabel*>(QStringLiteral("PayoutLabel1")),
                    tr("Payout"));
    for (QLabel* amount : amounts_.keys())
        SpeakAmount(amount);
    connect(table, &TableWindow::PayRowLit, this, &TableAccessibility::SpeakPayRow);
    connect(table, &TableWindow::PayRowsShown, this,
            [table] { SpeakPayRows(table->PayRows()); });
    connect(table, &TableWindow::AmountShown, this, &TableAccessibility::SpeakAmount);
}

void TableAccessibility::SpeakPayRow(QLabel* label, bool lit)
{
    label->setAccessibleName(lit ? label->text() + tr(", lit") : label->text());
}

void TableAccessibility::SpeakPayRows(const PayRowBand& rows)
{
    for (QLabel* row : rows.Rows())
        SpeakPayRow(row, row->palette().color(QPalette::WindowText) == TableWidgets::Yellow);
}

// "Cash: $100", "Payout: $0"
void TableAccessibility::SpeakAmount(QLabel* label)
{
    //: What an amount on the table is (%1, "Cash"), then its value (%2, "$100").
    label->setAccessibleName(tr("%1: %2").arg(amounts_.value(label), label->text()));
}
