/*
 * Builds a fresh QFont on each call, with only the weight left open.
 */
#include "TableFont.h"

QFont TableFont(bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setBold(bold);
    return font;
}
