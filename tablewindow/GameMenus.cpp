#include "GameMenus.h"

#include "app/ProgramTitles.h"
#include "game/GameVariant.h"
#include "game/Stakes.h"
#include "platform/ColumnMenuAction.h"
#include "session/OfferedStakes.h"
#include "session/TableTexts.h"

#include <QActionGroup>
#include <QMenu>

#include <algorithm>

namespace {

struct DeckItemInfo {
    const char* name;
    const char* caption;
    CardBack deck;
};

// Menu order; the second column begins at "&9 - Rhombus".
constexpr DeckItemInfo DeckItemInfos[GameMenus::DeckItemCount] = {
    {"MnuBeach1", QT_TRANSLATE_NOOP("GameMenus", "&1 - Beach"), CardBack::Beach},
    {"MnuCastle1", QT_TRANSLATE_NOOP("GameMenus", "&2 - Castle"), CardBack::Castle},
    {"MnuFishes1", QT_TRANSLATE_NOOP("GameMenus", "&3 - Fishes1"), CardBack::Fishes1},
    {"MnuFishes2", QT_TRANSLATE_NOOP("GameMenus", "&4 - Fishes2"), CardBack::Fishes2},
    {"MnuHand1", QT_TRANSLATE_NOOP("GameMenus", "&5 - Hand"), CardBack::Hand},
    {"MnuLeaves1", QT_TRANSLATE_NOOP("GameMenus", "&6 - Leaves1"), CardBack::Leaves1},
    {"MnuLeaves2", QT_TRANSLATE_NOOP("GameMenus", "&7 - Leaves2"), CardBack::Leaves2},
    {"MnuMusic1", QT_TRANSLATE_NOOP("GameMenus", "&8 - Music"), CardBack::Music},
    {"MnuRhombus1", QT_TRANSLATE_NOOP("GameMenus", "&9 - Rhombus"), CardBack::Rhombus},
    {"MnuDefault1", QT_TRANSLATE_NOOP("GameMenus", "&0 - Default"), CardBack::Default},
    {"MnuRobot1", QT_TRANSLATE_NOOP("GameMenus", "&A - Robot"), CardBack::Robot},
    {"MnuRoses1", QT_TRANSLATE_NOOP("GameMenus", "&B - Roses"), CardBack::Roses},
    {"MnuShell1", QT_TRANSLATE_NOOP("GameMenus", "&C - Shell"), CardBack::Shell},
    {"MnuStandard1", QT_TRANSLATE_NOOP("GameMenus", "&D - Standard1"), CardBack::Standard1},
    {"MnuStandard2", QT_TRANSLATE_NOOP("GameMenus", "&E - Standard2"), CardBack::Standard2},
    {"MnuStandard3", QT_TRANSLATE_NOOP("GameMenus", "&F - Standard3"), CardBack::Standard3},
};
constexpr int RowsPerColumn = 8;

constexpr const char* BetCaptions[4] = {"$&1", "$&2", "$&5", "$1&0"};

// The most coins any casino game takes.
int MostCoins()
{
    int most = 0;
    for (const GameVariant& game : GameVariants())
        most = std::max(most, int(game.payTable.fullStakeCoins));
    return most;
}

QAction* AddCommand(QMenu* menu, const char* name, const QString& caption, const QString& hint)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setStatusTip(hint); // kept with the item, shown nowhere
    return action;
}

void AddSeparator(QMenu* menu, const char* name)
{
    menu->addSeparator()->setObjectName(name);
}

} // namespace

GameMenus::GameMenus(QWidget* owner) : QObject(owner)
{
    optionMenu = new QMenu(owner);
    optionMenu->setObjectName("OptMenu1");
    newGame = AddCommand(optionMenu, "New1", tr("&New"), tr("New Game"));
    AddSeparator(optionMenu, "Separatore3");
    restoreGame = AddCommand(optionMenu, "Open1", tr("&Restore Game... "), tr("Load Old Game"));
    backupGame = AddCommand(optionMenu, "SaveGame1", tr("&Backup Game"), tr("Save Game"));
    AddSeparator(optionMenu, "Separatore2");

    deckPictureMenu = new QMenu(tr("&Deck Picture"), optionMenu);
    deckPictureMenu->setObjectName("DeckPictureMenu");
    deckPictureItem = optionMenu->addMenu(deckPictureMenu);
    deckPictureItem->setObjectName("DeckPicture1");
    deckPictureItem->setStatusTip(tr("Change Deck Back Picture"));
    deckGroup_ = new QActionGroup(this);
    QList<QAction*> columnItems;
    for (int i = 0; i < DeckItemCount; ++i) {
        auto* item = new QAction(tr(DeckItemInfos[i].caption), this);
        item->setObjectName(DeckItemInfos[i].name);
        item->setCheckable(true);
        item->setData(static_cast<int>(DeckItemInfos[i].deck));
        deckGroup_->addAction(item);
        deckItems[std::size_t(i)] = item;
        columnItems.append(item);
    }
    DeckItem(CardBack::Default)->setChecked(true);
    deckColumns = new ColumnMenuAction(columnItems, RowsPerColumn, deckPictureMenu);
    deckPictureMenu->addAction(deckColumns);

    gameMenu = new QMenu(tr("&Game"), optionMenu);
    gameMenu->setObjectName("GameMenu");
    gameMenuItem = optionMenu->addMenu(gameMenu);
    gameMenuItem->setObjectName("Game1");
    gameMenuItem->setStatusTip(tr("Choose the game dealt"));
    gameGroup_ = new QActionGroup(this);
    const auto games = GameVariants();
    for (std::size_t i = 0; i < games.size(); ++i) {
        QAction* item = gameMenu->addAction(TranslatedGameName(games[i].name));
        item->setObjectName(QString("GameMnu_%1").arg(QString::fromUtf8(games[i].id)));
        item->setCheckable(true);
        item->setData(int(i));
        gameGroup_->addAction(item);
        gameItems.push_back(item);
    }
    gameItems.front()->setChecked(true);

    helpMenu = new QMenu(tr("&Help"), optionMenu);
    helpMenu->setObjectName("HelpMenu");
    helpMenuItem = optionMenu->addMenu(helpMenu);
    helpMenuItem->setObjectName("Bet2");
    helpMenuItem->setStatusTip(tr("Help Menu"));
    helpContents = AddCommand(helpMenu, "Rules1", tr("&Contents"), tr("Contents"));
    AddSeparator(helpMenu, "None1");
    about = AddCommand(helpMenu, "About1", tr("&About..."),
                       TranslatedProgramText(ProgramTitles::AboutHint));
    trainer = AddCommand(optionMenu, "Trainer1", tr("&Trainer"),
                         tr("Question a hold worth less than the best before the draw"));
    trainer->setCheckable(true);
    sound = optionMenu->addAction(tr("S&ound"));
    sound->setObjectName("Sound1");
    sound->setCheckable(true);
    statistics = AddCommand(optionMenu, "Statistics1", tr("&Statistics..."),
                            tr("This session's and all your play's figures"));
    strategy = AddCommand(optionMenu, "Strategy1", tr("Str&ategy..."),
                          tr("The strategy charts of the game dealt"));
    AddSeparator(optionMenu, "Separatore1");
    exitGame = AddCommand(optionMenu, "Exit1", tr("E&xit"),
                          TranslatedProgramText(ProgramTitles::ExitHint));

    stakeMenu = new QMenu(owner);
    stakeMenu->setObjectName("BetMenu1");
    betGroup_ = new QActionGroup(this);
    for (std::size_t i = 0; i < stakeItems.size(); ++i) {
        QAction* item = stakeMenu->addAction(BetCaptions[i]);
        item->setObjectName(QString("BetMnu%1").arg(i + 1));
        item->setCheckable(true);
        item->setData(Stakes[i]);
        betGroup_->addAction(item);
        stakeItems[i] = item;
    }
    for (int coins = 1; coins <= MostCoins(); ++coins) {
        QAction* item = stakeMenu->addAction(QString("$&%1").arg(coins));
        item->setObjectName(QString("CoinMnu%1").arg(coins));
        item->setCheckable(true);
        item->setData(coins);
        item->setVisible(false);
        betGroup_->addAction(item);
        coinItems.push_back(item);
    }
    stakeItems[0]->setChecked(true);
}

QMenu* GameMenus::DesktopTrayMenu()
{
    if (desktopTrayMenu_)
        return desktopTrayMenu_;
    // The items themselves are shared, so their checks, enabled states and handlers are
    // the option menu's; only the submenus are the tray's own.
    desktopTrayMenu_ = new QMenu(optionMenu->parentWidget());
    desktopTrayMenu_->setObjectName("DesktopTrayMenu");
    for (QAction* item : optionMenu->actions()) {
        if (item == deckPictureItem) {
            QMenu* decks = desktopTrayMenu_->addMenu(deckPictureItem->text());
            decks->addActions(QList<QAction*>(deckItems.begin(), deckItems.end()));
        } else if (item == gameMenuItem) {
            QMenu* games = desktopTrayMenu_->addMenu(gameMenuItem->text());
            games->addActions(QList<QAction*>(gameItems.begin(), gameItems.end()));
        } else if (item == helpMenuItem) {
            desktopTrayMenu_->addMenu(helpMenuItem->text())->addActions(helpMenu->actions());
        } else {
            desktopTrayMenu_->addAction(item);
        }
    }
    return desktopTrayMenu_;
}

QAction* GameMenus::DeckItem(CardBack deck) const
{
    for (QAction* item : deckItems)
        if (DeckOf(item) == deck)
            return item;
    return nullptr;
}

CardBack GameMenus::DeckOf(const QAction* item)
{
    return static_cast<CardBack>(item->data().toInt());
}

QAction* GameMenus::StakeItem(int stake) const
{
    for (QAction* item : StakeItems())
        if (item->isVisible() && StakeOf(item) == stake)
            return item;
    return nullptr;
}

int GameMenus::StakeOf(const QAction* item) { return item->data().toInt(); }

QList<QAction*> GameMenus::StakeItems() const { return betGroup_->actions(); }

QAction* GameMenus::GameItem(const GameVariant& game) const
{
    for (QAction* item : gameItems)
        if (&GameOf(item) == &game)
            return item;
    return nullptr;
}

const GameVariant& GameMenus::GameOf(const QAction* item)
{
    return GameVariants()[std::size_t(item->data().toInt())];
}

void GameMenus::ShowGame(const GameVariant& game)
{
    if (QAction* item = GameItem(game))
        item->setChecked(true);
    const std::vector<std::int32_t> offered = OfferedStakes(game);
    const auto isOffered = [&offered](int stake) {
        return std::find(offered.begin(), offered.end(), stake) != offered.end();
    };
    for (QAction* item : stakeItems)
        item->setVisible(game.classic && isOffered(StakeOf(item)));
    for (QAction* item : coinItems)
        item->setVisible(!game.classic && isOffered(StakeOf(item)));
}

void GameMenus::CheckStake(int stake)
{
    if (QAction* item = StakeItem(stake))
        item->setChecked(true);
}

void GameMenus::EnableCommands(bool session, bool betweenHands)
{
    for (QAction* item : {newGame, restoreGame, backupGame})
        item->setEnabled(session);
    gameMenuItem->setEnabled(betweenHands);
    gameGroup_->setEnabled(betweenHands);
    betGroup_->setEnabled(betweenHands);
}
