// Quintaro: Jacks-or-Better video poker.
#include "MainForm.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The title every box carries as its caption and the taskbar shows.
    QApplication::setApplicationDisplayName("Quintaro 2.02a");

    TForm1 form;
    // Centred on the screen at every start.
    form.move(form.screen()->availableGeometry().center() - form.rect().center());
    form.show();
    return QApplication::exec();
}
