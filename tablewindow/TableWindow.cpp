#include "TableWindow.h"

#include "ControlCursors.h"
#include "GameMenus.h"
#include "ModuleWindowOpener.h"
#include "PayRowBand.h"
#include "PictureLabel.h"
#include "StatusLine.h"
#include "TableAccessibility.h"
#include "TableKeys.h"
#include "TableTray.h"
#include "TableWidgets.h"
#include "TitleBar.h"
#include "about/AboutBox.h"
#include "app/ProgramTitles.h"
#include "cardview/CardView.h"
#include "game/CursorIndex.h"
#include "game/GameTexts.h"
#include "pictures/PictureSet.h"
#include "pictures/TableFont.h"
#include "platform/ErrorBox.h"
#include "platform/FirstExposure.h"
#include "platform/FlatButton.h"
#include "platform/HelpViewer.h"
#include "platform/MessageDialogs.h"
#include "profile/PlatformError.h"
#include "session/BoxTexts.h"
#include "session/PlayerMoney.h"
#include "session/GameCharts.h"
#include "session/TableController.h"
#include "session/TableSound.h"
#include "session/TableTexts.h"
#include "stats/StatisticsFile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace {

using namespace TableWidgets;


QString AmountText(std::int32_t amount, AmountStyle style)
{
    return style == AmountStyle::Money ? MoneyText(amount) : QString::number(amount);
}

// A caption longer than its place beside its amount's box, as a translated one may be, moves
// to the left, into the room between the deck and the box; the English ones stay where they
// are, four pixels or more before the box.
void KeepBefore(const QLabel* amount, QLabel* caption)
{
    const int gap = 4;
    caption->move(std::min(caption->x(), amount->x() - gap - caption->width()), caption->y());
}

} // namespace

TableWindow::TableWindow(QWidget* parent, const QString& statisticsPath)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName("Form1");
    setWindowTitle(QGuiApplication::applicationDisplayName());
    // The icon's two small pictures only: the window system is handed every picture of the
    // window's icon at start-up, and the large ones cost time and memory for nothing here.
    const QIcon programIcon = PictureSet::MainIcon();
    QIcon windowIcon;
    for (const int size : {16, 32})
        windowIcon.addPixmap(programIcon.pixmap(size));
    setWindowIcon(windowIcon);
    setFixedSize(ClientWidth, ClientHeight);
    // Its labels draw the table's face from the faces baked for it, so that the first frame
    // waits for none of the font machinery.
    setFont(TableFont());
    // Centred on the screen at every start.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // The window takes the keys itself: no control of the table takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    cursors_ = new ControlCursors(this);
    CreateControls();
    titleBarBehaviour_ =
        new TitleBar(this, titleBar_, title_, activeBarPicture_, inactiveBarPicture_);
    SetControlCursors();
    controller_ = new TableController(
        *this, statisticsPath.isEmpty() ? StatisticsFile::DefaultPath() : statisticsPath, this);
    new TableKeys(this, *controller_, menuButton_, stakeButton_, [this] { ShowHelpContents(); });
    const auto sayWhyNot = [this](const QString& whyNot) { statusLine_->ShowNotice({whyNot, {}}); };
    statistics_ = MakeStatisticsOpener(*controller_, this, sayWhyNot, statisticsWindow_);
    strategy_ = MakeStrategyOpener(*controller_, this, sayWhyNot);
    tray_ = new TableTray(this, [this] { return Menus().optionMenu; },
                          [this] { return Menus().DesktopTrayMenu(); });
    new TableAccessibility(this, *controller_);
    auto* sound = new TableSound(*controller_, this);
    FirstExposure::AfterShown(this, [sound] { sound->TableShown(); });
    ConnectController();
    controller_->Start();
}

TableWindow::~TableWindow() = default;

void TableWindow::CreateControls()
{
    // In stacking order: each control lies above those made before it.
    auto* background = new PictureLabel(PictureSet::WindowPicture("BACKGROUND"), this);
    background->setObjectName("Image1");
    background->setGeometry(0, 0, ClientWidth, ClientHeight);
    // No picture until the first activation: the background's own blue strip shows.
    titleBar_ = MakeImage(this, "BarImage1", {11, 11, 380, 20}, {});
    titleBar_->setToolTip(tr("Move"));

    stakeButton_ = MakeButton(this, "BetBtn1", {310, 273, 18, 18}, "GLYPH_BET",
                              tr("Change bet amount"));
    minimizeButton_ = MakeButton(this, "MinimizeBtn1", {351, 12, 18, 18}, "GLYPH_MINIMIZE",
                                 tr("Minimize"));
    closeButton_ = MakeButton(this, "ExitBtn1", {371, 12, 18, 18}, "GLYPH_EXIT", tr("Close"));
    connect(closeButton_, &FlatButton::clicked, this, &TableWindow::close);
    menuButton_ = MakeButton(this, "MenuBtn1", {11, 11, 21, 20}, "GLYPH_MENU", tr("Option menu"));
    // The menus are built when one of them is first wanted.
    menuButton_->SetDropdownSource([this] { return Menus().optionMenu; });
    stakeButton_->SetDropdownSource([this] { return Menus().stakeMenu; });

    const auto centre = Qt::AlignCenter;
    const auto leftCentre = Qt::AlignLeft | Qt::AlignVCenter;
    payout_ = MakeLabel(this, "PayoutLabel1", MoneyText(0), {149, 147}, {48, 22}, Yellow, true,
                        centre);
    payout_->setWordWrap(true);
    cash_ = MakeLabel(this, "CashLabel1", MoneyText(100), {147, 175}, {83, 21}, Lime, true,
                      centre);
    cash_->setToolTip(tr("Your cash"));
    payRows_ = new PayRowBand(this);
    stake_ = MakeLabel(this, "BetLabel1", StakeText(1), {329, 271}, {60, 22},
                       Yellow, true, centre);
    statusLine_ = new StatusLine(MakeLabel(this, "Label10",
                                           TranslatedTableText(GameTexts::ClickToDeal),
                                           {16, 272}, {286, 22}, White, true, leftCentre));

    // They only hold the two bar pictures.
    inactiveBarPicture_ = MakeImage(this, "InactiveImage1", {17, 253, 126, 14},
                                    PictureSet::WindowPicture("BAR_INACTIVE"));
    inactiveBarPicture_->hide();
    activeBarPicture_ = MakeImage(this, "ActiveImage1", {182, 275, 115, 14},
                                  PictureSet::WindowPicture("BAR_ACTIVE"));
    activeBarPicture_->hide();

    KeepBefore(payout_, MakeLabel(this, "Label11", tr("Payout:"), {106, 151}, {}, White, false,
                                  leftCentre));
    KeepBefore(cash_, MakeLabel(this, "Label12", tr("Cash:"), {114, 179}, {}, White, false,
                                leftCentre));
    title_ = MakeLabel(this, "TitleLabel1", ProgramTitles::WindowTitle, {34, 15}, {},
                       Yellow, true, leftCentre);
    title_->setToolTip(tr("Move"));

    for (int view = 1; view <= ViewCount; ++view) {
        auto* card = new CardView(this);
        card->setObjectName(QString("Cardz%1").arg(view));
        const bool deck = view == DeckView;
        card->move(deck ? QPoint(15, 155) : QPoint(15 + 75 * (view - 1), 40));
        card->SetCard(Card::Ace);
        card->SetSuit(Suit::Spades);
        card->SetShowsBack(true);
        card->SetBack(deck ? CardBack::Default : CardBack::Empty);
        card->setToolTip(deck ? tr("Deck") : TranslatedTableText(GameTexts::SlotHints[view - 1]));
        cards_[view] = card;
    }

    aboutButton_ = MakeButton(this, "AboutLabel1", {155, 203, 67, 64}, "GLYPH_ABOUT",
                              TranslatedProgramText(ProgramTitles::AboutHint));
    aboutBox_ = new AboutBox(this);
    aboutBox_->setObjectName("WinAbout1");
    aboutBox_->SetIcon(PictureSet::MainIcon());
    aboutBox_->AppTitle = ProgramTitles::WindowTitle;
    const QString copyright = TranslatedProgramText(ProgramTitles::CopyrightNotice);
    aboutBox_->Caption = QString(ProgramTitles::WindowTitle) + " - " + copyright;
    aboutBox_->Text = copyright;
    connect(aboutButton_, &FlatButton::clicked, aboutBox_, &AboutBox::Execute);
}

void TableWindow::ConnectController()
{
    TableController* game = controller_;
    for (int slot = 1; slot <= 5; ++slot) {
        connect(cards_[slot], &CardView::Click, game, [game, slot] { game->ChooseCard(slot); });
        connect(cards_[slot], &CardView::MouseMove, game, &TableController::PointerOverCards);
    }
    connect(cards_[DeckView], &CardView::Click, game, &TableController::DealOrDraw);
    connect(minimizeButton_, &FlatButton::clicked, tray_, &TableTray::HideTable);
    connect(game, &TableController::NoticeRaised, statusLine_, &StatusLine::ShowNotice);
    connect(game, &TableController::NewHandDealing, statusLine_, &StatusLine::ReleaseNotice);
    connect(game, &TableController::CommandFailed, this,
            [this](const PlatformError& error) {
                ShowErrorBox(this, ErrorText(error));
            });
    connect(game, &TableController::GameChanged, this, &TableWindow::ShowGame);
    connect(game, &TableController::StakeChanged, this, &TableWindow::ShowStake);
    connect(game, &TableController::CommandsChanged, this, &TableWindow::ShowCommandsOpen);
    connect(game, &TableController::HintGiven, this,
            [this](int cardsKept, double perDollar, const QString& chartLine, bool departs) {
                statusLine_->SetText(chartLine.isEmpty() && !departs && !GameCharts::Of(controller_->Variant())
                                         ? QStringList{HintText(cardsKept, perDollar)}
                                         : HintTexts(cardsKept, perDollar, chartLine, departs));
            });
}

void TableWindow::ShowGame(const GameVariant& game)
{
    payRows_->ShowGame(game, controller_->Game().State().bet);
    emit PayRowsShown();
    const QString name = TranslatedGameName(game.name);
    title_->setText(game.classic ? QString(ProgramTitles::WindowTitle)
                                 : ProgramTitles::WindowTitle + (" - " + name));
    title_->adjustSize();
    // Ending in the program's name, so that the window system does not add it once more.
    const QString program = QGuiApplication::applicationDisplayName();
    setWindowTitle(game.classic ? program : name + " - " + program);
}

void TableWindow::ShowStake(int stake)
{
    payRows_->ShowStake(stake);
    emit PayRowsShown();
}

GameMenus& TableWindow::Menus()
{
    if (menus_)
        return *menus_;
    menus_ = new GameMenus(this);
    TableController* game = controller_;
    connect(menus_->newGame, &QAction::triggered, game, &TableController::NewGame);
    connect(menus_->restoreGame, &QAction::triggered, game, &TableController::RestoreGame);
    connect(menus_->backupGame, &QAction::triggered, game, &TableController::BackUpGame);
    for (QAction* item : menus_->deckItems)
        connect(item, &QAction::triggered, game,
                [game, item] { game->ChooseDeckBack(GameMenus::DeckOf(item)); });
    for (QAction* item : menus_->StakeItems())
        connect(item, &QAction::triggered, game,
                [game, item] { game->ChooseStake(GameMenus::StakeOf(item)); });
    for (QAction* item : menus_->gameItems)
        connect(item, &QAction::triggered, game, [game, item, menus = menus_] {
            game->ChooseGame(GameMenus::GameOf(item).id);
            // A choice the game refused leaves the game dealt checked.
            menus->GameItem(game->Variant())->setChecked(true);
        });
    menus_->ShowGame(game->Variant());
    menus_->CheckStake(game->Game().State().bet);
    ShowCommandsOpen();
    connect(game, &TableController::GameChanged, menus_, &GameMenus::ShowGame);
    connect(game, &TableController::StakeChanged, menus_, &GameMenus::CheckStake);
    connect(menus_->helpContents, &QAction::triggered, this, &TableWindow::ShowHelpContents);
    connect(menus_->about, &QAction::triggered, aboutBox_, &AboutBox::Execute);
    connect(menus_->exitGame, &QAction::triggered, this, &TableWindow::close);
    menus_->trainer->setChecked(game->TrainerOn());
    connect(menus_->trainer, &QAction::toggled, game, &TableController::SetTrainer);
    connect(game, &TableController::TrainerChanged, menus_->trainer, &QAction::setChecked);
    menus_->sound->setChecked(game->SoundOn());
    connect(menus_->sound, &QAction::toggled, game, &TableController::SetSound);
    connect(game, &TableController::SoundChanged, menus_->sound, &QAction::setChecked);
    connect(menus_->statistics, &QAction::triggered, statistics_, &ModuleWindowOpener::Show);
    connect(menus_->strategy, &QAction::triggered, strategy_, &ModuleWindowOpener::Show);
    return *menus_;
}

TrayIcon& TableWindow::Tray() { return tray_->Icon(); }
const CursorTable& TableWindow::Cursors() { return cursors_->Cursors(); }
const WindowDrag& TableWindow::Drag() const { return titleBarBehaviour_->Drag(); }
StatisticsWindow* TableWindow::StatisticsShown() const { return statisticsWindow_; }

void TableWindow::SetControlCursors()
{
    // Every control without a cursor of its own shows the window's.
    cursors_->Set(this, CursorIndex::Normal);
    cursors_->Set(menuButton_, CursorIndex::Options);
    cursors_->Set(stakeButton_, CursorIndex::Bet);
    cursors_->Set(title_, CursorIndex::Move);
    cursors_->Set(aboutButton_, CursorIndex::Info);
    cursors_->Set(titleBar_, CursorIndex::Move);
    cursors_->Set(minimizeButton_, CursorIndex::Minimize);
    cursors_->Set(closeButton_, CursorIndex::Exit);
    for (int slot = 1; slot <= 5; ++slot)
        cursors_->Set(cards_[slot], CursorIndex::Nop);
    cursors_->Set(cards_[DeckView], CursorIndex::Deal);
}

void TableWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

void TableWindow::ShowHelpContents()
{
    if (!help_)
        return;
    help_->SetHelpFile("Qntaro20.HLP");
    help_->JumpToContext("IDH_110", this);
}

void TableWindow::SetCardValue(int view, Card card) { cards_[view]->SetCard(card); }
void TableWindow::SetCardSuit(int view, Suit suit) { cards_[view]->SetSuit(suit); }
void TableWindow::SetCardShowsBack(int view, bool showsBack) { cards_[view]->SetShowsBack(showsBack); }
void TableWindow::SetCardBack(int view, CardBack back) { cards_[view]->SetBack(back); }

void TableWindow::SetCardHint(int view, const std::string& hint)
{
    cards_[view]->setToolTip(TranslatedTableText(hint));
}

void TableWindow::SetCardCursor(int view, int cursorIndex)
{
    cursors_->Set(cards_[view], cursorIndex);
}

// The new game's rows are cleared before the window shows them, while the old game's are
// on view; a row the game shown does not have is left alone, and every row of a game
// comes in silver.
void TableWindow::SetPayRowColour(int row, LabelColour colour)
{
    QLabel* label = payRows_->Row(row);
    if (!label)
        return;
    SetTextColour(label, QColor(colour.red, colour.green, colour.blue));
    emit PayRowLit(label, colour == clYellow);
}

void TableWindow::SetStatusCaption(const std::string& text)
{
    statusLine_->SetText(TranslatedTableText(text));
}

void TableWindow::SetCash(std::int32_t amount, AmountStyle style)
{
    cash_->setText(AmountText(amount, style));
    emit AmountShown(cash_);
}

void TableWindow::SetPayout(std::int32_t amount, AmountStyle style)
{
    payout_->setText(AmountText(amount, style));
    emit AmountShown(payout_);
}

void TableWindow::SetStake(std::int32_t stake) { stake_->setText(StakeText(stake)); }
void TableWindow::ShowCommandsOpen()
{
    // Called from the controller's constructor on, through the engine's first calls.
    if (!controller_)
        return;
    stakeButton_->setEnabled(controller_->BetweenHands());
    if (menus_)
        menus_->EnableCommands(!controller_->BoxOpen(), controller_->BetweenHands());
}

// The answer comes back through the event loop; the controller refuses every other command
// of the game until it does, so the tray's menu, which the box does not block, cannot
// change the hand under it.
void TableWindow::OpenBox(const GameBox& box)
{
    TableController* game = controller_;
    const QString text = BoxText(box);
    if (!box.IsQuestion()) {
        MessageDialogs::OpenMessage(this, text, game, [game] { game->Answer(BoxAnswer::None); });
        return;
    }
    MessageDialogs::OpenYesNo(this, text, game, [game](MessageDialogs::Answer answer) {
        game->Answer(answer == MessageDialogs::Answer::Yes  ? BoxAnswer::Yes
                     : answer == MessageDialogs::Answer::No ? BoxAnswer::No
                                                            : BoxAnswer::None);
    });
}

void TableWindow::CloseWindow() { close(); }
