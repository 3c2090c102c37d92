// The main window's own pictures: the 402 x 302 table and the 380 x 20 title bars.
#pragma once

#include <QImage>

QImage DrawTableBackground();
QImage DrawTitleBar(bool active);
