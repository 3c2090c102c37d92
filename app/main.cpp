// Quintaro: Jacks-or-Better video poker.
#include "CommandLine.h"
#include "SessionBusWarmUp.h"
#include "app/ProgramTitles.h"
#include "platform/HelpViewer.h"
#include "tablewindow/PlayerLanguage.h"
#include "tablewindow/TableWindow.h"

#include <QApplication>

#include <malloc.h>

#include <cstdio>
#include <sstream>

int main(int argc, char* argv[])
{
    // --version and --help are answered before anything needs a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Not through std::cout: <iostream> sets up the standard streams at every start, and a
    // string stream sets up the C++ locale; both cost the window memory for an answer it
    // rarely gives.
    if (arguments.size() > 1) {
        std::ostringstream answer;
        if (const std::optional<int> status = HandleCommandLine(arguments, answer)) {
            std::fputs(answer.str().c_str(), stdout);
            return *status;
        }
    }

    // One malloc arena for all the program's threads: an arena per thread keeps apart memory
    // that the others could have reused.
    mallopt(M_ARENA_MAX, 1);
    // Qt joins the screen readers' bus (AT-SPI) at start only if a reader is on by then,
    // and does not hear of one turned on later: asked to join whenever the bus is there, the
    // window is found by a reader started at any time, as toolkits on the desktop do.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication application(argc, argv);
    const SessionBusWarmUp busWarmUp;
    // The player's data directory (~/.local/share/quintaro) and the menu entry go by these.
    QApplication::setApplicationName("quintaro");
    QGuiApplication::setDesktopFileName("io.github.quintaro.Quintaro");
    // The caption of every box the game shows and the program's name in the task bar.
    QApplication::setApplicationDisplayName(ProgramTitles::ApplicationTitle);
    InstallPlayerLanguage(application);
    HelpViewer help;
    help.SetHelpFile("Qntaro20.hlp");

    TableWindow table; // its creation sets up the table and the start state
    table.SetHelpViewer(&help);
    // Qt ends the program on its last window closed only when that window was on view; the
    // game's window may be hidden into the tray when Exit is chosen from the tray's menu.
    QObject::connect(&table, &TableWindow::Closed, &application, &QCoreApplication::quit);
    table.show();
    const int exitCode = QApplication::exec();

    // Closes a help window the program opened; nothing happens when there is none.
    help.Quit();
    return exitCode;
}
