/*
 * Finds the help document on disk, checks that it can be read and shows it in a window made on the
 * first successful jump. Each jump searches again, so a changed file name or a newly added file
 * counts at once. Failures end in a modal box and leave an open help window as it was.
 */
#include "HelpViewer.h"

#include "HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

#ifndef QNTARO_DATA_DIR
#error "QNTARO_DATA_DIR must name the installed data directory"
#endif

QStringList HelpViewer::DefaultSearchDirs()
{
    // Beside the program, then the data directory of the tree it was installed into (an
    // unpacked package finds its own), then where the build says it is installed.
    const QString programDir = QCoreApplication::applicationDirPath();
    // For a program in /opt/game/bin the second entry becomes /opt/game/share/quintaro.
    return {programDir, QDir::cleanPath(programDir + "/../share/quintaro"),
            QStringLiteral(QNTARO_DATA_DIR)};
}

HelpViewer::HelpViewer(QStringList searchDirs) : searchDirs_(std::move(searchDirs)) {}

// Defined here, where HelpWindow is a complete type, as the unique_ptr needs in order to delete
// it.
HelpViewer::~HelpViewer() = default;

void HelpViewer::SetHelpFile(const QString& name)
{
    helpFile_ = name;
}

QString HelpViewer::HelpFile() const
{
    return helpFile_;
}

bool HelpViewer::JumpToContext(const QString& contextString, QWidget* requester)
{
    const QString path = FindHelpFile(helpFile_, searchDirs_);
    if (path.isEmpty()) {
        // Both values go into one arg() call, so a "%2" within the file name is not taken for a
        // placeholder.
        ReportFailure(requester,
                      QCoreApplication::translate("HelpViewer",
                                                  "Cannot find the help file \"%1\".\n\n"
                                                  "It was looked for in:\n%2")
                          .arg(helpFile_, searchDirs_.join('\n')));
        return false;
    }
    // The browser shows an empty page for a file it cannot read; find out first.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFailure(requester,
                      QCoreApplication::translate("HelpViewer",
                                                  "Cannot open the help file \"%1\":\n%2")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    file.close();

    QUrl url = QUrl::fromLocalFile(path);
    // The topic travels as the URL's fragment, which the browser takes as the anchor to scroll to.
    url.setFragment(contextString);
    if (!window_)
        window_ = std::make_unique<HelpWindow>();
    window_->ShowTopic(url);
    return true;
}

void HelpViewer::Quit()
{
    // Leaves the pointer null, so a later jump makes a new window.
    window_.reset();
}

HelpWindow* HelpViewer::Window() const
{
    return window_.get();
}

QString HelpViewer::FindHelpFile(const QString& name, const QStringList& searchDirs)
{
    if (name.isEmpty())
        return {};
    for (const QString& dirPath : searchDirs) {
        // QDir takes an empty path for the current directory, which was not asked for.
        if (dirPath.isEmpty())
            continue;
        const QDir dir(dirPath);
        // Compared one by one: a name filter would read "*" or "?" in the name as wildcards.
        QString sameButCase;
        for (const QString& entry : dir.entryList(QDir::Files, QDir::Name)) {
            if (entry == name)
                return dir.filePath(entry);
            // Only the first match by name order is kept, while the loop goes on looking for an
            // exact one: for "Help.hlp", "HELP.HLP" is remembered but gives way to "Help.hlp".
            if (sameButCase.isEmpty() && entry.compare(name, Qt::CaseInsensitive) == 0)
                sameButCase = entry;
        }
        // Decided per directory: a match in other letter case here wins over an exact one in a
        // later directory.
        if (!sameButCase.isEmpty())
            return dir.filePath(sameButCase);
    }
    return {};
}

void HelpViewer::ReportFailure(QWidget* requester, const QString& text) const
{
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, requester);
    box.setObjectName("helpFailureBox");
    // Window modality blocks only the requester's window and its parents; with no requester there
    // is none to block, so the whole program waits.
    box.setWindowModality(requester ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}
