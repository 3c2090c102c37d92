// Draws the program's icon once more at a size the program itself does not carry, for the
// desktop's icon theme: the same drawing as the icon set, so it stays crisp.
// Usage: qntaro_large_icon <size> <output .png>
#include "pictures/generator/MainIcon.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Text needs a GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("Usage: qntaro_large_icon <size> <output .png>\n", stderr);
        return 2;
    }
    const int size = QString(argv[1]).toInt();
    if (size <= 0 || !DrawMainIcon(size).save(argv[2], "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
