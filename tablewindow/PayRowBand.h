// The pay table on the felt, right of the payout and the cash: the classic game's nine rows
// as the window has always laid them out (Label9 at the top down to Label1, the royal flush),
// or the rows of a casino game in a band of their own over the same place, up to fifteen
// of them, the royal flush at the bottom too. The casino rows are made when a casino game
// is first shown, so that the classic window holds exactly its own controls.
#pragma once

#include "game/GameVariant.h"
#include "game/OneBasedArray.h"

#include <QList>
#include <QObject>
#include <QRect>

class PayRowLabel;
class QLabel;
class QWidget;

class PayRowBand : public QObject {
    Q_OBJECT

public:
    // The casino rows fit between the cards above and the status line below.
    static constexpr QRect CasinoBand{240, 138, 145, 130};
    static constexpr int MostRows = PayTable::MaxCategories - 1;

    // Makes the classic rows on `table`, above the controls made before them.
    explicit PayRowBand(QWidget* table);

    // Shows the rows of `game`, none of them lit, with what they pay at `stake`.
    void ShowGame(const GameVariant& game, int stake);
    // What the casino rows pay at `stake`: a royal flush pays less below the full stake.
    void ShowStake(int stake);
    // The label of row `row` (the hand category) of the game shown, or none for a row the
    // game does not have.
    QLabel* Row(int row) const;
    // The labels of the game shown, row 1 first.
    QList<QLabel*> Rows() const;

private:
    void MakeCasinoRows();
    void LayOutCasinoRows(int rows);

    QWidget* table_;
    const GameVariant* game_;
    OneBasedArray<QLabel*, 9> classicRows_{};
    OneBasedArray<PayRowLabel*, MostRows> casinoRows_{};
};
