// The application's error box: what a failed operation shows the player.
#pragma once

#include <QString>

class QWidget;

// A modal box with a critical icon, the text as given and the application's title as
// caption. Returns when the player has closed it.
void ShowErrorBox(QWidget* owner, const QString& text);
