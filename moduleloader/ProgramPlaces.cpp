/*
 * Builds the ordered list by comparing the cleaned program directory with the build tree.
 */
#include "ProgramPlaces.h"

#include <QDir>

QStringList ProgramPlaces(const QString& programDirectory, const QString& installedFromProgram,
                          const QString& inBuildTree)
{
    QStringList places{QDir::cleanPath(QDir(programDirectory).filePath(installedFromProgram))};
    const QString buildTree = QStringLiteral(QNTARO_BUILD_TREE);
    const QString program = QDir::cleanPath(programDirectory);
    // The added slash keeps /src/build-old from passing as part of /src/build.
    if (program == buildTree || program.startsWith(buildTree + QLatin1Char('/')))
        places << inBuildTree;
    return places;
}
