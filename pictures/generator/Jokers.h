// The two jokers, drawn to sit beside the Standard deck's faces: a jester's head.
#pragma once

#include <QImage>

QImage RedJoker(int scale);
QImage BlackJoker(int scale);
