#include "TableWindow.h"

#include "CursorIndex.h"
#include "CursorTable.h"
#include "ErrorBox.h"
#include "FlatButton.h"
#include "GameMenus.h"
#include "HelpViewer.h"
#include "HoldHint.h"
#include "StatisticsFile.h"
#include "PlatformError.h"
#include "ProgramTitles.h"
#include "SavedGameFile.h"
#include "TrayIcon.h"
#include "AboutBox.h"
#include "GameTexts.h"
#include "MessageDialogs.h"
#include "CardView.h"
#include "PayRows.h"
#include "PictureSet.h"
#include "WindowDrag.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace {

const QColor clYellowColour(255, 255, 0);
const QColor clLimeColour(0, 255, 0);
const QColor clWhiteColour(255, 255, 255);
const QColor clSilverColour(192, 192, 192);

QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

void SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// A transparent text label. Without a size it sizes itself to its text.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint position,
                  QSize fixedSize, const QColor& colour, bool bold, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    QFont font = parent->font();
    font.setBold(bold);
    label->setFont(font);
    SetTextColour(label, colour);
    label->move(position);
    if (fixedSize.isValid())
        label->resize(fixedSize);
    else
        label->adjustSize();
    return label;
}

// A picture drawn unscaled at its top-left corner.
QLabel* MakeImage(QWidget* parent, const QString& name, QRect geometry, const QImage& picture)
{
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setGeometry(geometry);
    if (!picture.isNull())
        image->setPixmap(QPixmap::fromImage(picture));
    return image;
}

FlatButton* MakeButton(QWidget* parent, const QString& name, QRect geometry,
                       const QString& strip, const QString& hint)
{
    auto* button = new FlatButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    static_assert(PictureSet::GlyphCellCount == FlatButton::LookCount);
    button->SetGlyphCells(PictureSet::GlyphCells(strip));
    button->setToolTip(hint);
    return button;
}

// The pay rows' tops: Label1 (royal flush) at the bottom up to Label9 (jacks or better).
constexpr int PayRowTops[9] = {248, 235, 222, 209, 197, 183, 170, 157, 144};

// The program's cursors, in the order they are loaded.
const std::vector<CursorTable::Entry> CursorEntries{
    {CursorIndex::Normal, "PNORMAL"},   {CursorIndex::Hand, "PHAND"},
    {CursorIndex::Info, "PINFO"},       {CursorIndex::Minimize, "PMINIMIZE"},
    {CursorIndex::Move, "PMOVE"},       {CursorIndex::Options, "POPTIONS"},
    {CursorIndex::Exit, "PEXIT"},       {CursorIndex::Nop, "PNOP"},
    {CursorIndex::Bet, "PBET"},         {CursorIndex::Deal, "PDEAL"},
    {CursorIndex::Change, "PCHANGE"},
};

std::optional<CursorTable::Picture> LoadCursorPicture(const QString& name)
{
    const auto cursor = PictureSet::Cursor(name);
    if (!cursor)
        return std::nullopt;
    return CursorTable::Picture{cursor->image, cursor->hotspot};
}

} // namespace

TableWindow::TableWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), game_(*this, clock_, random_)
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
    // A small sans serif by pixel size, so that the layout does not depend on the screen's
    // dots per inch. Liberation Sans in bold fits the pay table's rows in their width.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    setFont(font);
    // Centred on the screen at every start.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen)
        move(screen->geometry().center() - rect().center());
    drag_ = new WindowDrag(this);
    CreateControls();
    SetUpTable();
    SetUpAccess();
    LoadStatistics();
}

TableWindow::~TableWindow() { game_.SetEvents(nullptr); }

void TableWindow::CreateControls()
{
    // In stacking order: each control lies above those made before it.
    background_ = MakeImage(this, "Image1", {0, 0, 402, 302}, PictureSet::WindowPicture("BACKGROUND"));
    // No picture until the first activation: the background's own blue strip shows.
    titleBar_ = MakeImage(this, "BarImage1", {11, 11, 380, 20}, {});
    titleBar_->setToolTip("Move");
    titleBar_->installEventFilter(this);

    stakeButton_ = MakeButton(this, "BetBtn1", {310, 273, 18, 18}, "GLYPH_BET", "Change bet amount");
    minimizeButton_ = MakeButton(this, "MinimizeBtn1", {351, 12, 18, 18}, "GLYPH_MINIMIZE",
                              "Minimize");
    connect(minimizeButton_, &FlatButton::clicked, this, &TableWindow::HideIntoTray);
    closeButton_ = MakeButton(this, "ExitBtn1", {371, 12, 18, 18}, "GLYPH_EXIT", "Close");
    connect(closeButton_, &FlatButton::clicked, this, &TableWindow::ExitGame);
    menuButton_ = MakeButton(this, "MenuBtn1", {11, 11, 21, 20}, "GLYPH_MENU", "Option menu");
    // The menus are built when one of them is first wanted.
    menuButton_->SetDropdownSource([this] { return Menus().optionMenu; });
    stakeButton_->SetDropdownSource([this] { return Menus().stakeMenu; });

    const auto centre = Qt::AlignCenter;
    const auto leftCentre = Qt::AlignLeft | Qt::AlignVCenter;
    payout_ = MakeLabel(this, "PayoutLabel1", "$0", {149, 147}, {48, 22}, clYellowColour,
                             true, centre);
    payout_->setWordWrap(true);
    cash_ = MakeLabel(this, "CashLabel1", "$100", {147, 175}, {83, 21}, clLimeColour, true,
                           centre);
    cash_->setToolTip("Your cash");
    for (int row = 9; row >= 1; --row) {
        payRows_[row] = MakeLabel(this, QString("Label%1").arg(row),
                                  PayRowCaptions[std::size_t(row - 1)],
                                  {245, PayRowTops[row - 1]}, {140, 13}, clSilverColour, true,
                                  Qt::AlignRight | Qt::AlignTop);
    }
    stake_ = MakeLabel(this, "BetLabel1", "Bet: $1", {329, 271}, {60, 22}, clYellowColour,
                          true, centre);
    status_ = MakeLabel(this, "Label10", GameTexts::ClickToDeal, {16, 272}, {286, 22},
                        clWhiteColour, true, leftCentre);

    // They only hold the two bar pictures.
    inactiveBarPicture_ = MakeImage(this, "InactiveImage1", {17, 253, 126, 14},
                               PictureSet::WindowPicture("BAR_INACTIVE"));
    inactiveBarPicture_->hide();
    activeBarPicture_ = MakeImage(this, "ActiveImage1", {182, 275, 115, 14},
                             PictureSet::WindowPicture("BAR_ACTIVE"));
    activeBarPicture_->hide();

    MakeLabel(this, "Label11", "Payout:", {106, 151}, {}, clWhiteColour, false, leftCentre);
    MakeLabel(this, "Label12", "Cash:", {114, 179}, {}, clWhiteColour, false, leftCentre);
    title_ = MakeLabel(this, "TitleLabel1", ProgramTitles::LayoutTitle, {34, 15}, {},
                            clYellowColour, true, leftCentre);
    title_->setToolTip("Move");
    title_->installEventFilter(this);

    for (int view = 1; view <= ViewCount; ++view) {
        auto* cardz = new CardView(this);
        cardz->setObjectName(QString("Cardz%1").arg(view));
        const bool deck = view == DeckView;
        cardz->move(deck ? QPoint(15, 155) : QPoint(15 + 75 * (view - 1), 40));
        cardz->SetCard(Card::Ace);
        cardz->SetSuit(Suit::Spades);
        cardz->SetShowsBack(true);
        cardz->SetBack(deck ? CardBack::Default : CardBack::Empty);
        if (deck) {
            cardz->setToolTip("Deck");
            connect(cardz, &CardView::Click, this, &TableWindow::DeckClick);
        } else {
            connect(cardz, &CardView::Click, this, [this, view] { game_.ChooseCard(view); });
            connect(cardz, &CardView::MouseMove, this, [this] { game_.PointerOverCards(); });
        }
        cardz_[view] = cardz;
    }

    aboutButton_ = MakeButton(this, "AboutLabel1", {155, 203, 67, 64}, "GLYPH_ABOUT",
                             ProgramTitles::AboutHint);
    connect(aboutButton_, &FlatButton::clicked, this, &TableWindow::ShowAbout);

    aboutBox_ = new AboutBox(this);
    aboutBox_->setObjectName("WinAbout1");
    aboutBox_->SetIcon(PictureSet::MainIcon());

    tray_ = new TrayIcon(windowIcon(), this);
    tray_->setObjectName("TrayIcon1");
    tray_->SetPopupMenuSource([this] { return Menus().optionMenu; });
    tray_->SetDesktopMenuSource([this] { return Menus().DesktopTrayMenu(); });
    tray_->SetMinimizeToTray(true);
    connect(tray_, &TrayIcon::Click, this, &TableWindow::ComeBackFromTray);
    // With its tray gone, a window hidden into it would be out of the player's reach.
    connect(tray_, &TrayIcon::TrayGone, this, [this] {
        if (!isVisible())
            ComeBackFromTray();
    });
}

GameMenus& TableWindow::Menus()
{
    CreateMenus();
    return *menus_;
}

void TableWindow::CreateMenus()
{
    if (menus_)
        return;
    menus_ = new GameMenus(this);
    connect(menus_->newGame, &QAction::triggered, this, &TableWindow::StartNewGame);
    connect(menus_->restoreGame, &QAction::triggered, this, &TableWindow::RestoreGame);
    connect(menus_->backupGame, &QAction::triggered, this, &TableWindow::BackUpGame);
    for (QAction* item : menus_->deckItems)
        connect(item, &QAction::triggered, this, [this, item] { ChooseDeckBack(item); });
    connect(menus_->helpContents, &QAction::triggered, this, &TableWindow::ShowHelpContents);
    connect(menus_->about, &QAction::triggered, this, &TableWindow::ShowAbout);
    connect(menus_->exitGame, &QAction::triggered, this, &TableWindow::ExitGame);
    menus_->trainer->setChecked(statistics_->Trainer());
    connect(menus_->trainer, &QAction::toggled, this, &TableWindow::SetTrainer);
    connect(menus_->statistics, &QAction::triggered, this, &TableWindow::ShowStatistics);
    connect(menus_->stakeItems[0], &QAction::triggered, this, &TableWindow::BetMnu1Click);
    connect(menus_->stakeItems[1], &QAction::triggered, this, &TableWindow::BetMnu2Click);
    connect(menus_->stakeItems[2], &QAction::triggered, this, &TableWindow::BetMnu3Click);
    connect(menus_->stakeItems[3], &QAction::triggered, this, &TableWindow::BetMnu4Click);
}

void TableWindow::SetUpTable()
{
    savedGame_.ExeDir = ExecutableDirectory();
    using namespace ProgramTitles;
    title_->setText(WindowTitle);
    title_->adjustSize();
    aboutBox_->AppTitle = WindowTitle;
    aboutBox_->Caption = QString(WindowTitle) + " - " + CopyrightNotice;
    aboutBox_->Text = CopyrightNotice;
    tray_->SetHint(QString(WindowTitle) + " - " + CopyrightNotice);
    LoadCursors();
    for (int slot = 1; slot <= 5; ++slot)
        cardz_[slot]->setToolTip(GameTexts::SlotHints[slot - 1]);
    game_.StartUp();
    // The look also follows the program as a whole gaining or losing the focus.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    ShowActiveTitleBar();
                else
                    ShowInactiveTitleBar();
            });
}

void TableWindow::LoadCursors()
{
    cursors_ = std::make_unique<CursorTable>(CursorEntries, LoadCursorPicture);
    // Every control without a cursor of its own shows the window's.
    SetControlCursor(this, CursorIndex::Normal);
    SetControlCursor(menuButton_, CursorIndex::Options);
    SetControlCursor(stakeButton_, CursorIndex::Bet);
    SetControlCursor(title_, CursorIndex::Move);
    SetControlCursor(aboutButton_, CursorIndex::Info);
    SetControlCursor(titleBar_, CursorIndex::Move);
    SetControlCursor(minimizeButton_, CursorIndex::Minimize);
    SetControlCursor(closeButton_, CursorIndex::Exit);
    for (int slot = 1; slot <= 5; ++slot)
        SetControlCursor(cardz_[slot], CursorIndex::Nop);
    SetControlCursor(cardz_[DeckView], CursorIndex::Deal);
}

void TableWindow::SetControlCursor(QWidget* control, int cursorIndex)
{
    control->setProperty(CursorIndexProperty, cursorIndex);
    control->setCursor(cursors_->Cursor(cursorIndex));
}

std::string TableWindow::ExecutableDirectory()
{
    return (QCoreApplication::applicationDirPath() + "/").toStdString();
}

void TableWindow::ShowActiveTitleBar()
{
    titleBar_->setPixmap(activeBarPicture_->pixmap());
    SetTextColour(title_, clYellowColour);
}

void TableWindow::ShowInactiveTitleBar()
{
    titleBar_->setPixmap(inactiveBarPicture_->pixmap());
    SetTextColour(title_, clSilverColour);
}

void TableWindow::changeEvent(QEvent* event)
{
    // The window becoming or ceasing to be the program's active window, for instance
    // while one of its message boxes is open.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            ShowActiveTitleBar();
        else
            ShowInactiveTitleBar();
    }
    QWidget::changeEvent(event);
}

void TableWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The second press of a double click drags as well, as a quick grab of the bar does.
    if ((watched == titleBar_ || watched == title_)
        && (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick)) {
        StartDrag(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TableWindow::StartDrag(QWidget* sender, const QMouseEvent& event)
{
    drag_->Start(sender, event);
}

void TableWindow::HideIntoTray()
{
    // With no tray to come back from, the window goes to the taskbar as any other would.
    if (!TrayIcon::TrayAvailable()) {
        showMinimized();
        return;
    }
    // Only hidden: a minimized state set on the hidden window would reach the window
    // manager, which would then map the window iconified when it comes back.
    hide();
}

void TableWindow::ComeBackFromTray()
{
    // Back in the normal state also after a minimize that the window system started.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
}

void TableWindow::ExitGame() { close(); }

void TableWindow::StartNewGame() { game_.NewGame(); }

// Backup and restore report a file that cannot be written or a value that is not a number
// in the error box, with a full stop; what was done before the failure stays done.
void TableWindow::RestoreGame()
{
    try {
        ReadINIFile(game_, savedGame_, [this](int item) {
            Menus().stakeItems[std::size_t(item - 1)]->setChecked(true);
        });
    } catch (const PlatformError& error) {
        ShowErrorBox(this, error);
    }
}

void TableWindow::BackUpGame()
{
    try {
        SaveINIFile(game_, savedGame_);
    } catch (const PlatformError& error) {
        ShowErrorBox(this, error);
    }
}

void TableWindow::ChooseDeckBack(QAction* sender)
{
    sender->setChecked(true);
    game_.ChangeDeck(GameMenus::DeckOf(sender));
}

void TableWindow::ShowHelpContents()
{
    if (!help_)
        return;
    help_->SetHelpFile("Qntaro20.HLP");
    help_->JumpToContext("IDH_110", this);
}

void TableWindow::ShowAbout() { aboutBox_->Execute(); }

void TableWindow::ChooseStake(int item)
{
    QAction* betItem = Menus().stakeItems[std::size_t(item - 1)];
    betItem->setChecked(true);
    game_.ChangeBet(GameMenus::Stakes[std::size_t(item - 1)]);
}

void TableWindow::SetCardValue(int view, Card card) { cardz_[view]->SetCard(card); }
void TableWindow::SetCardSuit(int view, Suit suit) { cardz_[view]->SetSuit(suit); }
void TableWindow::SetCardShowsBack(int view, bool showDeck) { cardz_[view]->SetShowsBack(showDeck); }
void TableWindow::SetCardBack(int view, CardBack deck) { cardz_[view]->SetBack(deck); }

void TableWindow::SetCardHint(int view, const std::string& hint)
{
    cardz_[view]->setToolTip(ToQString(hint));
}

void TableWindow::SetCardCursor(int view, int cursorIndex)
{
    SetControlCursor(cardz_[view], cursorIndex);
}

void TableWindow::SetPayRowColour(int row, LabelColour colour)
{
    SetTextColour(payRows_[row], QColor(colour.red, colour.green, colour.blue));
    SpeakPayRow(row, colour == clYellow);
}

void TableWindow::SetStatusCaption(const std::string& text)
{
    if (statusNoticeShown_)
        statusBehindNotice_ = ToQString(text);
    else
        status_->setText(ToQString(text));
}

void TableWindow::SetCashCaption(const std::string& text)
{
    cash_->setText(ToQString(text));
    SpeakAmount(cash_, "Cash");
}

void TableWindow::SetPayoutCaption(const std::string& text)
{
    payout_->setText(ToQString(text));
    SpeakAmount(payout_, "Payout");
}
void TableWindow::SetBetCaption(const std::string& text) { stake_->setText(ToQString(text)); }
void TableWindow::SetBetButtonEnabled(bool enabled) { stakeButton_->setEnabled(enabled); }

BoxAnswer TableWindow::AskQuestion(const std::string& text)
{
    switch (MessageDialogs::AskYesNo(this, ToQString(text))) {
    case MessageDialogs::Answer::Yes: return BoxAnswer::Yes;
    case MessageDialogs::Answer::No: return BoxAnswer::No;
    case MessageDialogs::Answer::None: break;
    }
    return BoxAnswer::None;
}

void TableWindow::ShowMessage(const std::string& text)
{
    MessageDialogs::ShowMessage(this, ToQString(text));
}

void TableWindow::CloseWindow() { close(); }
