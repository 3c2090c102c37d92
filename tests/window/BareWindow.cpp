// A bare Qt window of the game window's size: the yardstick for the game's start-up time
// and memory, and another program to take the focus in the display tests.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.resize(402, 302);
    window.show();
    return QApplication::exec();
}
