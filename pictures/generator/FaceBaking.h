// The faces the table draws its text from, baked from the font engine's own drawing.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

// The characters the table's faces hold: Latin-1, which the program's languages are written
// in, and the punctuation and signs their translations may use.
QString TableCharacters();

// `font`'s glyphs for those of `characters` it has, each as the font engine draws it on its
// own, in BakedFace's stored form.
QByteArray BakeFace(const QFont& font, const QString& characters);
