#include "MainForm.h"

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
#include "WinAbout.h"
#include "GameTexts.h"
#include "MessageDialogs.h"
#include "OrvCardz.h"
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

TForm1::TForm1(QWidget* parent)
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
    FormCreate();
    SetUpAccess();
    LoadStatistics();
}

TForm1::~TForm1() { game_.SetEvents(nullptr); }

void TForm1::CreateControls()
{
    // In stacking order: each control lies above those made before it.
    Image1 = MakeImage(this, "Image1", {0, 0, 402, 302}, PictureSet::WindowPicture("BACKGROUND"));
    // No picture until the first activation: the background's own blue strip shows.
    BarImage1 = MakeImage(this, "BarImage1", {11, 11, 380, 20}, {});
    BarImage1->setToolTip("Move");
    BarImage1->installEventFilter(this);

    BetBtn1 = MakeButton(this, "BetBtn1", {310, 273, 18, 18}, "GLYPH_BET", "Change bet amount");
    MinimizeBtn1 = MakeButton(this, "MinimizeBtn1", {351, 12, 18, 18}, "GLYPH_MINIMIZE",
                              "Minimize");
    connect(MinimizeBtn1, &FlatButton::clicked, this, &TForm1::MinimizeBtn1Click);
    ExitBtn1 = MakeButton(this, "ExitBtn1", {371, 12, 18, 18}, "GLYPH_EXIT", "Close");
    connect(ExitBtn1, &FlatButton::clicked, this, &TForm1::Exit1Click);
    MenuBtn1 = MakeButton(this, "MenuBtn1", {11, 11, 21, 20}, "GLYPH_MENU", "Option menu");
    // The menus are built when one of them is first wanted.
    MenuBtn1->SetDropdownSource([this] { return Menus().OptMenu1; });
    BetBtn1->SetDropdownSource([this] { return Menus().BetMenu1; });

    const auto centre = Qt::AlignCenter;
    const auto leftCentre = Qt::AlignLeft | Qt::AlignVCenter;
    PayoutLabel1 = MakeLabel(this, "PayoutLabel1", "$0", {149, 147}, {48, 22}, clYellowColour,
                             true, centre);
    PayoutLabel1->setWordWrap(true);
    CashLabel1 = MakeLabel(this, "CashLabel1", "$100", {147, 175}, {83, 21}, clLimeColour, true,
                           centre);
    CashLabel1->setToolTip("Your cash");
    for (int row = 9; row >= 1; --row) {
        payRows_[row] = MakeLabel(this, QString("Label%1").arg(row),
                                  PayRowCaptions[std::size_t(row - 1)],
                                  {245, PayRowTops[row - 1]}, {140, 13}, clSilverColour, true,
                                  Qt::AlignRight | Qt::AlignTop);
    }
    BetLabel1 = MakeLabel(this, "BetLabel1", "Bet: $1", {329, 271}, {60, 22}, clYellowColour,
                          true, centre);
    Label10 = MakeLabel(this, "Label10", GameTexts::ClickToDeal, {16, 272}, {286, 22},
                        clWhiteColour, true, leftCentre);

    // They only hold the two bar pictures.
    InactiveImage1 = MakeImage(this, "InactiveImage1", {17, 253, 126, 14},
                               PictureSet::WindowPicture("BAR_INACTIVE"));
    InactiveImage1->hide();
    ActiveImage1 = MakeImage(this, "ActiveImage1", {182, 275, 115, 14},
                             PictureSet::WindowPicture("BAR_ACTIVE"));
    ActiveImage1->hide();

    MakeLabel(this, "Label11", "Payout:", {106, 151}, {}, clWhiteColour, false, leftCentre);
    MakeLabel(this, "Label12", "Cash:", {114, 179}, {}, clWhiteColour, false, leftCentre);
    TitleLabel1 = MakeLabel(this, "TitleLabel1", ProgramTitles::LayoutTitle, {34, 15}, {},
                            clYellowColour, true, leftCentre);
    TitleLabel1->setToolTip("Move");
    TitleLabel1->installEventFilter(this);

    for (int view = 1; view <= ViewCount; ++view) {
        auto* cardz = new TCardz(this);
        cardz->setObjectName(QString("Cardz%1").arg(view));
        const bool deck = view == DeckView;
        cardz->move(deck ? QPoint(15, 155) : QPoint(15 + 75 * (view - 1), 40));
        cardz->SetCard(TCard::cvAce);
        cardz->SetSuit(TCardSuit::csSpades);
        cardz->SetShowDeck(true);
        cardz->SetDeck(deck ? TDecks::dkDefault : TDecks::dk_NIL);
        if (deck) {
            cardz->setToolTip("Deck");
            connect(cardz, &TCardz::Click, this, &TForm1::DeckClick);
        } else {
            connect(cardz, &TCardz::Click, this, [this, view] { game_.CardzClick(view); });
            connect(cardz, &TCardz::MouseMove, this, [this] { game_.CardzMouseMove(); });
        }
        cardz_[view] = cardz;
    }

    AboutLabel1 = MakeButton(this, "AboutLabel1", {155, 203, 67, 64}, "GLYPH_ABOUT",
                             ProgramTitles::AboutHint);
    connect(AboutLabel1, &FlatButton::clicked, this, &TForm1::About1Click);

    WinAbout1 = new TWinAbout(this);
    WinAbout1->setObjectName("WinAbout1");
    WinAbout1->SetIcon(PictureSet::MainIcon());

    TrayIcon1 = new TrayIcon(windowIcon(), this);
    TrayIcon1->setObjectName("TrayIcon1");
    TrayIcon1->SetPopupMenuSource([this] { return Menus().OptMenu1; });
    TrayIcon1->SetDesktopMenuSource([this] { return Menus().DesktopTrayMenu(); });
    TrayIcon1->SetMinimizeToTray(true);
    connect(TrayIcon1, &TrayIcon::Click, this, &TForm1::TrayIcon1Click);
    // With its tray gone, a window hidden into it would be out of the player's reach.
    connect(TrayIcon1, &TrayIcon::TrayGone, this, [this] {
        if (!isVisible())
            TrayIcon1Click();
    });
}

GameMenus& TForm1::Menus()
{
    CreateMenus();
    return *menus_;
}

void TForm1::CreateMenus()
{
    if (menus_)
        return;
    menus_ = new GameMenus(this);
    connect(menus_->New1, &QAction::triggered, this, &TForm1::New1Click);
    connect(menus_->Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(menus_->SaveGame1, &QAction::triggered, this, &TForm1::SaveGame1Click);
    for (QAction* item : menus_->DeckItems)
        connect(item, &QAction::triggered, this, [this, item] { ChangeDeckClick(item); });
    connect(menus_->Rules1, &QAction::triggered, this, &TForm1::Rules1Click);
    connect(menus_->About1, &QAction::triggered, this, &TForm1::About1Click);
    connect(menus_->Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    menus_->Trainer1->setChecked(statistics_->Trainer());
    connect(menus_->Trainer1, &QAction::toggled, this, &TForm1::SetTrainer);
    connect(menus_->Statistics1, &QAction::triggered, this, &TForm1::Statistics1Click);
    connect(menus_->BetItems[0], &QAction::triggered, this, &TForm1::BetMnu1Click);
    connect(menus_->BetItems[1], &QAction::triggered, this, &TForm1::BetMnu2Click);
    connect(menus_->BetItems[2], &QAction::triggered, this, &TForm1::BetMnu3Click);
    connect(menus_->BetItems[3], &QAction::triggered, this, &TForm1::BetMnu4Click);
}

void TForm1::FormCreate()
{
    savedGame_.ExeDir = GetExeDir();
    using namespace ProgramTitles;
    TitleLabel1->setText(WindowTitle);
    TitleLabel1->adjustSize();
    WinAbout1->AppTitle = WindowTitle;
    WinAbout1->Caption = QString(WindowTitle) + " - " + CopyrightNotice;
    WinAbout1->Text = CopyrightNotice;
    TrayIcon1->SetHint(QString(WindowTitle) + " - " + CopyrightNotice);
    LoadCursors();
    for (int slot = 1; slot <= 5; ++slot)
        cardz_[slot]->setToolTip(GameTexts::SlotHints[slot - 1]);
    game_.StartUp();
    // The look also follows the program as a whole gaining or losing the focus.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    FormActivate();
                else
                    FormDeactivate();
            });
}

void TForm1::LoadCursors()
{
    cursors_ = std::make_unique<CursorTable>(CursorEntries, LoadCursorPicture);
    // Every control without a cursor of its own shows the window's.
    SetControlCursor(this, CursorIndex::Normal);
    SetControlCursor(MenuBtn1, CursorIndex::Options);
    SetControlCursor(BetBtn1, CursorIndex::Bet);
    SetControlCursor(TitleLabel1, CursorIndex::Move);
    SetControlCursor(AboutLabel1, CursorIndex::Info);
    SetControlCursor(BarImage1, CursorIndex::Move);
    SetControlCursor(MinimizeBtn1, CursorIndex::Minimize);
    SetControlCursor(ExitBtn1, CursorIndex::Exit);
    for (int slot = 1; slot <= 5; ++slot)
        SetControlCursor(cardz_[slot], CursorIndex::Nop);
    SetControlCursor(cardz_[DeckView], CursorIndex::Deal);
}

void TForm1::SetControlCursor(QWidget* control, int cursorIndex)
{
    control->setProperty(CursorIndexProperty, cursorIndex);
    control->setCursor(cursors_->Cursor(cursorIndex));
}

std::string TForm1::GetExeDir()
{
    return (QCoreApplication::applicationDirPath() + "/").toStdString();
}

void TForm1::FormActivate()
{
    BarImage1->setPixmap(ActiveImage1->pixmap());
    SetTextColour(TitleLabel1, clYellowColour);
}

void TForm1::FormDeactivate()
{
    BarImage1->setPixmap(InactiveImage1->pixmap());
    SetTextColour(TitleLabel1, clSilverColour);
}

void TForm1::changeEvent(QEvent* event)
{
    // The window becoming or ceasing to be the program's active window, for instance
    // while one of its message boxes is open.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            FormActivate();
        else
            FormDeactivate();
    }
    QWidget::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The second press of a double click drags as well, as a quick grab of the bar does.
    if ((watched == BarImage1 || watched == TitleLabel1)
        && (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick)) {
        BarImage1MouseDown(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::BarImage1MouseDown(QWidget* sender, const QMouseEvent& event)
{
    drag_->Start(sender, event);
}

void TForm1::MinimizeBtn1Click()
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

void TForm1::TrayIcon1Click()
{
    // Back in the normal state also after a minimize that the window system started.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
}

void TForm1::Exit1Click() { close(); }

void TForm1::New1Click() { game_.NewGame(); }

// Backup and restore report a file that cannot be written or a value that is not a number
// in the error box, with a full stop; what was done before the failure stays done.
void TForm1::Open1Click()
{
    try {
        ReadINIFile(game_, savedGame_, [this](int item) {
            Menus().BetItems[std::size_t(item - 1)]->setChecked(true);
        });
    } catch (const PlatformError& error) {
        ShowErrorBox(this, error);
    }
}

void TForm1::SaveGame1Click()
{
    try {
        SaveINIFile(game_, savedGame_);
    } catch (const PlatformError& error) {
        ShowErrorBox(this, error);
    }
}

void TForm1::ChangeDeckClick(QAction* sender)
{
    sender->setChecked(true);
    game_.ChangeDeck(GameMenus::DeckOf(sender));
}

void TForm1::Rules1Click()
{
    if (!help_)
        return;
    help_->SetHelpFile("Qntaro20.HLP");
    help_->JumpToContext("IDH_110", this);
}

void TForm1::About1Click() { WinAbout1->Execute(); }

void TForm1::BetMnuClick(int item)
{
    QAction* betItem = Menus().BetItems[std::size_t(item - 1)];
    betItem->setChecked(true);
    game_.ChangeBet(GameMenus::Stakes[std::size_t(item - 1)]);
}

void TForm1::SetCardzCard(int view, TCard card) { cardz_[view]->SetCard(card); }
void TForm1::SetCardzSuit(int view, TCardSuit suit) { cardz_[view]->SetSuit(suit); }
void TForm1::SetCardzShowDeck(int view, bool showDeck) { cardz_[view]->SetShowDeck(showDeck); }
void TForm1::SetCardzDeck(int view, TDecks deck) { cardz_[view]->SetDeck(deck); }

void TForm1::SetCardzHint(int view, const std::string& hint)
{
    cardz_[view]->setToolTip(ToQString(hint));
}

void TForm1::SetCardzCursor(int view, int cursorIndex)
{
    SetControlCursor(cardz_[view], cursorIndex);
}

void TForm1::SetPayRowColour(int row, LabelColour colour)
{
    SetTextColour(payRows_[row], QColor(colour.red, colour.green, colour.blue));
    SpeakPayRow(row, colour == clYellow);
}

void TForm1::SetStatusCaption(const std::string& text)
{
    if (statusNoticeShown_)
        statusBehindNotice_ = ToQString(text);
    else
        Label10->setText(ToQString(text));
}

void TForm1::SetCashCaption(const std::string& text)
{
    CashLabel1->setText(ToQString(text));
    SpeakAmount(CashLabel1, "Cash");
}

void TForm1::SetPayoutCaption(const std::string& text)
{
    PayoutLabel1->setText(ToQString(text));
    SpeakAmount(PayoutLabel1, "Payout");
}
void TForm1::SetBetCaption(const std::string& text) { BetLabel1->setText(ToQString(text)); }
void TForm1::SetBetButtonEnabled(bool enabled) { BetBtn1->setEnabled(enabled); }

BoxAnswer TForm1::AskQuestion(const std::string& text)
{
    switch (MessageDialogs::AskYesNo(this, ToQString(text))) {
    case MessageDialogs::Answer::Yes: return BoxAnswer::Yes;
    case MessageDialogs::Answer::No: return BoxAnswer::No;
    case MessageDialogs::Answer::None: break;
    }
    return BoxAnswer::None;
}

void TForm1::ShowMessage(const std::string& text)
{
    MessageDialogs::ShowMessage(this, ToQString(text));
}

void TForm1::CloseWindow() { close(); }
