// The program's icon: a box of playing cards, with a king beside it from 32 x 32 up.
#pragma once

#include <QImage>

QImage DrawMainIcon(int size);
