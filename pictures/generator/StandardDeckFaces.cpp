#include "StandardDeckFaces.h"

#include "CardCanvas.h"

#include <array>

namespace {

// The deck names each card "<rank>_<suit>", e.g. "1_spade", "10_heart", "queen_club".
QString ElementId(int cardCode)
{
    static const std::array<const char*, 4> suits{"heart", "diamond", "club", "spade"};
    static const std::array<const char*, 13> ranks{
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};
    const int index = cardCode - 1;
    return QString("%1_%2").arg(ranks[index % 13], suits[index / 13]);
}

} // namespace

StandardDeckFaces::StandardDeckFaces(const QString& svgzPath)
    : deck_(svgzPath)
{
}

bool StandardDeckFaces::IsValid() const
{
    return deck_.isValid();
}

QImage StandardDeckFaces::Face(int cardCode, int scale)
{
    const QString id = ElementId(cardCode);
    if (!deck_.elementExists(id))
        return {};
    // Each card element, edge included, is exactly 71 x 96 in the deck's own units.
    return PaintCard(scale, [&](QPainter& painter) {
        deck_.render(&painter, id, QRectF(0, 0, CardWidth, CardHeight));
    });
}
