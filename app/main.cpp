// Quintaro: Jacks-or-Better video poker.
#include "HelpViewer.h"
#include "MainForm.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The caption of every box the game shows and the program's name in the task bar.
    QApplication::setApplicationDisplayName("Quintaro 2.02a");
    HelpViewer help;
    help.SetHelpFile("Qntaro20.hlp");

    TForm1 Form1; // its creation sets up the table and the start state
    Form1.SetHelpViewer(&help);
    Form1.show();
    const int exitCode = QApplication::exec();

    // Closes a help window the program opened; nothing happens when there is none.
    help.Quit();
    return exitCode;
}
