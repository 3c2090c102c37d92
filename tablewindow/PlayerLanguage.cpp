#include "PlayerLanguage.h"

#include "moduleloader/ProgramPlaces.h"
#include "session/PlayerMoney.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Whether a translation of `name` for the player's language was found in `directory`.
bool Install(QCoreApplication& application, const QString& name, const QString& directory)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(), name, QStringLiteral("_"), directory))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

} // namespace

void InstallPlayerLanguage(QCoreApplication& application)
{
    // Installed with the game, or made by its build (see tablewindow/CMakeLists.txt).
    for (const QString& directory :
         ProgramPlaces(QCoreApplication::applicationDirPath(),
                       QStringLiteral(QNTARO_TRANSLATIONS_FROM_BIN),
                       QStringLiteral(QNTARO_BUILD_TRANSLATION_DIR)))
        if (Install(application, QStringLiteral("quintaro"), directory)) {
            SetMoneyLanguage(QLocale()); // the translation's language, and its money
            break;
        }
    // The boxes' Yes, No and OK; Debian's qt6-translations-l10n has them.
    Install(application, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
