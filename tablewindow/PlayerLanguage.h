// The player's language: the game's translation for the desktop's language (LANG, LC_ALL or
// LC_MESSAGES, as QLocale::system() reads them), and Qt's own for the standard buttons of
// its boxes. With no translation for that language the game stays in English.
#pragma once

class QCoreApplication;

// Loads and installs both translations on `application`, which keeps them.
void InstallPlayerLanguage(QCoreApplication& application);
