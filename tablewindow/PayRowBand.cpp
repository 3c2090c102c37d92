#include "PayRowBand.h"

#include "PayRowLabel.h"
#include "PayRows.h"
#include "TableWidgets.h"
#include "session/TableTexts.h"

#include <algorithm>

namespace {

using namespace TableWidgets;

// The classic rows' tops: Label1 (royal flush) at the bottom up to Label9 (jacks or better).
constexpr int ClassicRowTops[9] = {248, 235, 222, 209, 197, 183, 170, 157, 144};
// The classic rows' spacing and font, which a casino game of nine or ten rows keeps.
constexpr int RowPitch = 13;
constexpr int RowFontPixels = 11;

} // namespace

PayRowBand::PayRowBand(QWidget* table)
    : QObject(table), table_(table), game_(&GameVariants().front())
{
    const PayTable classic = PayTable::Classic();
    for (int row = 9; row >= 1; --row)
        classicRows_[row] = MakeLabel(table, QString("Label%1").arg(row),
                                      PayRowCaption(classic.RowName(row),
                                                    classic.multiplier[std::size_t(row)]),
                                      {245, ClassicRowTops[row - 1]}, {140, 13}, Silver, true,
                                      Qt::AlignRight | Qt::AlignTop);
}

void PayRowBand::ShowGame(const GameVariant& game, int stake)
{
    game_ = &game;
    if (!game.classic && !casinoRows_[1])
        MakeCasinoRows();
    const int rows = game.payTable.Rows();
    // Placed and written before they are shown: a label shown with no size of its own is
    // sized to its text first, and an empty one's size would start the font machinery.
    if (!game.classic) {
        LayOutCasinoRows(rows);
        ShowStake(stake);
    }
    for (QLabel* row : classicRows_) {
        row->setVisible(game.classic);
        SetTextColour(row, Silver);
    }
    for (int row = 1; casinoRows_[1] && row <= MostRows; ++row) {
        casinoRows_[row]->setVisible(!game.classic && row <= rows);
        SetTextColour(casinoRows_[row], Silver);
    }
}

void PayRowBand::ShowStake(int stake)
{
    if (game_->classic)
        return;
    const PayTable& table = game_->payTable;
    for (int row = 1; row <= table.Rows(); ++row) {
        const std::string_view hand = table.RowName(row);
        casinoRows_[row]->SetRow(TranslatedHandName(hand), table.MultiplierAt(row, stake));
    }
}

QLabel* PayRowBand::Row(int row) const
{
    if (row < 1 || row > game_->payTable.Rows())
        return nullptr;
    if (game_->classic)
        return classicRows_[row];
    return casinoRows_[row];
}

QList<QLabel*> PayRowBand::Rows() const
{
    QList<QLabel*> rows;
    for (int row = 1; row <= game_->payTable.Rows(); ++row)
        rows << Row(row);
    return rows;
}

void PayRowBand::MakeCasinoRows()
{
    for (int row = MostRows; row >= 1; --row) {
        auto* label = new PayRowLabel(table_);
        label->setObjectName(QString("PayRow%1").arg(row));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        casinoRows_[row] = label;
    }
}

// As many rows as the band holds at the classic spacing; more come closer together, in a
// smaller font, so that Double Double Bonus's thirteen fit. The rows are centred in the
// band, which puts nine of them where the classic rows are.
void PayRowBand::LayOutCasinoRows(int rows)
{
    const int pitch = std::min(RowPitch, CasinoBand.height() / rows);
    const int fontPixels = pitch >= RowPitch ? RowFontPixels : pitch - 1;
    QFont font = table_->font();
    font.setBold(true);
    font.setPixelSize(fontPixels);
    const int top = CasinoBand.top() + (CasinoBand.height() - rows * pitch) / 2;
    for (int row = 1; row <= rows; ++row) {
        PayRowLabel* label = casinoRows_[row];
        label->setFont(font);
        // Taller than the spacing, so that a descender is not cut: the labels are clear.
        label->setGeometry(CasinoBand.left(), top + (rows - row) * pitch, CasinoBand.width(),
                           pitch + 3);
    }
}
