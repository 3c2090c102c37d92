// Draws the pictures that software centres show of the game, from its real windows,
// offscreen: the table with a hand dealt, and the statistics window after some hands, all
// from a fixed deal.
// Usage: qntaro_store_screenshots DIRECTORY   (writes table.png and statistics.png there)
#include "app/ProgramTitles.h"
#include "session/TableController.h"
#include "statswindow/StatisticsWindow.h"
#include "tablewindow/GameMenus.h"
#include "tablewindow/TableWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdint>
#include <cstdio>

namespace {

// The shuffles' first seed: the last deal holds three sixes, which the hint keeps and the
// pay table lights.
constexpr std::uint64_t FixedDealSeed = 1;

// The boxes of a hand (the double-up's offer after a win) are declined, as by a player who
// keeps the win: the pictures show the table, not a box.
void DeclineBoxes()
{
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        QAbstractButton* no = box->button(QMessageBox::No);
        (no ? no : box->button(QMessageBox::Ok))->click();
    }
}

// Deals or draws, and waits while a box of the hand is open (DeclineBoxes answers it): the
// table takes no command before the answer.
void DealOrDraw(TableController& game)
{
    game.DealOrDraw();
    while (game.BoxOpen())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool Save(QWidget& window, const QDir& directory, const char* name)
{
    const QString path = directory.filePath(QString::fromLatin1(name));
    if (window.grab().save(path))
        return true;
    std::fprintf(stderr, "qntaro_store_screenshots: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: qntaro_store_screenshots DIRECTORY\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A new player's figures, not those of whoever builds the package.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quintaro"));
    QApplication::setApplicationDisplayName(ProgramTitles::ApplicationTitle);
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    directory.mkpath(QStringLiteral("."));

    TableWindow table;
    table.show();
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, &DeclineBoxes);
    boxes.start(10);
    TableController& game = table.Controller();
    // The same hands on every build, so that the pictures installed with the game are the
    // copies the AppStream description points to (tools/update-store-screenshots).
    game.SeedShufflesFrom(FixedDealSeed);
    // Some hands, each held the best way, so that the statistics have figures to show.
    for (int hand = 0; hand < 40; ++hand) {
        DealOrDraw(game);
        game.ShowBestHold();
        DealOrDraw(game);
    }
    DealOrDraw(game);
    game.ShowBestHold();
    QApplication::processEvents();
    const bool tableSaved = Save(table, directory, "table.png");

    table.Menus().statistics->trigger();
    StatisticsWindow* statistics = table.StatisticsShown();
    if (!statistics) {
        std::fputs("qntaro_store_screenshots: the statistics window did not open\n", stderr);
        return 1;
    }
    // The best play's column is worked out off the window's thread.
    while (!statistics->BestPlayShown())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return tableSaved && Save(*statistics, directory, "statistics.png") ? 0 : 1;
}
