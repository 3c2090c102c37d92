#include "RuntimeModule.h"

#include "ProgramPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

QString RuntimeModule::FileName(const QString& name)
{
    return QStringLiteral("libqntaro_%1.so").arg(name);
}

QStringList RuntimeModule::Directories(const QString& programDirectory)
{
    return ProgramPlaces(programDirectory, QStringLiteral(QNTARO_MODULE_DIR_FROM_BIN),
                         QStringLiteral(QNTARO_BUILD_MODULE_DIR));
}

QStringList RuntimeModule::Directories()
{
    return Directories(QCoreApplication::applicationDirPath());
}

RuntimeModule::Loaded RuntimeModule::Load(const QString& name, const QStringList& directories)
{
    for (const QString& directory : directories) {
        const QString path = QDir(directory).filePath(FileName(name));
        if (!QFileInfo::exists(path))
            continue;
        // The first place that has it is the one used: a broken installed module is said as
        // such, not passed over for another copy that happens to lie in a build tree.
        QPluginLoader loader(path);
        if (QObject* root = loader.instance())
            return {root, {}};
        return {nullptr, QCoreApplication::translate("RuntimeModule", "The %1 module did not load: %2")
                             .arg(name, loader.errorString())};
    }
    return {nullptr, QCoreApplication::translate("RuntimeModule", "The %1 module is not installed.")
                         .arg(name)};
}
