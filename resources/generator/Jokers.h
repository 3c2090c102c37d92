// The two jokers, drawn to sit beside the Standard deck's faces: a jester's head.
#pragma once

#include <QImage>

QImage redJoker(int scale);
QImage blackJoker(int scale);
