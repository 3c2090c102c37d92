// A bare Qt window of the game window's size: the yardstick for the game's start-up time
// and memory, and another program to take the focus in the display tests. With --text it
// shows one line of text, so that the start-up benchmark can tell what text alone costs.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.resize(402, 302);
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        (new QLabel(QStringLiteral("Click the deck to deal"), &window))->move(16, 272);
    window.show();
    return QApplication::exec();
}
