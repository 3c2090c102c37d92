// The program's help: a help document named without a directory, looked up beside the
// executable and then in the installed data directory, whatever the letter case of its name,
// and shown at a topic in a help window of the program's own.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class HelpWindow;
class QWidget;

class HelpViewer {
public:
    // The directories searched for the help document, in order: beside the executable,
    // then the program's installed data directory.
    static QStringList DefaultSearchDirs();

    explicit HelpViewer(QStringList searchDirs = DefaultSearchDirs());
    ~HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    // The help document's file name, without a directory ("Qntaro20.hlp").
    void SetHelpFile(const QString& name);
    QString HelpFile() const;

    // Shows the help document at the topic whose anchor is named contextString, in the help
    // window, which opens on first use and is raised on later ones. A topic missing from the
    // document shows its beginning. If the document cannot be found or read, a box owned by
    // requester says so, nothing else changes, and the result is false.
    bool JumpToContext(const QString& contextString, QWidget* requester);

    // Closes and frees the help window, as at the end of the program. No effect when no help
    // window is open.
    void Quit();

    // The help window, or null when there is none (before the first jump and after Quit).
    HelpWindow* Window() const;

    // The path of the file in the first of searchDirs that holds one named name, whatever
    // its letter case; within one directory a file whose name matches exactly is preferred.
    // Empty when none does.
    static QString FindHelpFile(const QString& name, const QStringList& searchDirs);

private:
    void ReportFailure(QWidget* requester, const QString& text) const;

    QStringList searchDirs_;
    QString helpFile_;
    std::unique_ptr<HelpWindow> window_;
};
