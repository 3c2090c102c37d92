// Opens the help window at a topic beside a stand-in for the game's window, as the game does,
// so that it can be looked at on a real display. Clicking the stand-in's button ends the
// program, which closes the help with it.
// Usage: qntaro-show-help DIRECTORY FILE_NAME CONTEXT_STRING
#include "platform/HelpViewer.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Quintaro 2.02a");
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DIRECTORY FILE_NAME CONTEXT_STRING\n", argv[0]);
        return 2;
    }

    QPushButton game("Close the game");
    game.setObjectName("standInGame");
    game.setWindowTitle("Quintaro 2.02a");
    game.resize(200, 60);
    const QRect screen = game.screen()->availableGeometry();
    game.move(screen.right() - 220, screen.bottom() - 80);
    QObject::connect(&game, &QPushButton::clicked, &game, &QWidget::close);
    game.show();

    HelpViewer help({QString::fromLocal8Bit(argv[1])});
    help.SetHelpFile(QString::fromLocal8Bit(argv[2]));
    if (!help.JumpToContext(QString::fromLocal8Bit(argv[3]), &game))
        return 1;
    const int status = QApplication::exec();
    help.Quit();
    return status;
}
