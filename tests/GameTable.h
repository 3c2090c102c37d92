// A game's pay table by its id, for tests that name games as the simulator does.
#pragma once

#include "game/GameVariant.h"

#include <QString>
#include <QtGlobal>

inline const PayTable& GameTable(const QString& id)
{
    const GameVariant* game = FindGameVariant(id.toStdString());
    Q_ASSERT(game);
    return game->payTable;
}
