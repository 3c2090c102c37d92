// The application's error box: what a failed operation shows the player.
#pragma once

class PlatformError;
class QString;
class QWidget;

// A modal box with a critical icon, the error's message with a full stop at its end as plain
// text, and the application's title as caption. Returns when the player has closed it.
void ShowErrorBox(QWidget* owner, const PlatformError& error);
// The same box with `text` as it is, such as the error's text in the player's language.
void ShowErrorBox(QWidget* owner, const QString& text);
