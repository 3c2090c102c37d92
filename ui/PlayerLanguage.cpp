#include "PlayerLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void Install(QCoreApplication& application, const QString& name, const QString& directory)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(), name, QStringLiteral("_"), directory))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void InstallPlayerLanguage(QCoreApplication& application)
{
    // Built into the program (see ui/CMakeLists.txt), so that a build tree plays in the
    // player's language as the installed game does.
    Install(application, QStringLiteral("quintaro"), QStringLiteral(":/i18n"));
    // The boxes' Yes, No and OK; Debian's qt6-translations-l10n has them.
    Install(application, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
