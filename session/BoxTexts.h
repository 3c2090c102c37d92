// The words of the game's boxes (see GameBox) in the player's language, amounts in its money.
// Lines are separated by CR alone, as the box shows them (MessageDialogs::WithLineBreaks).
#pragma once

#include "game/GameBox.h"

#include <QString>

QString BoxText(const GameBox& box);
