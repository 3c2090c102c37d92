#include "MainForm.h"

#include "GameTexts.h"
#include "MessageDialogs.h"
#include "OrvCardz.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

namespace {

QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, QRect geometry,
                  QColor colour, bool bold, Qt::Alignment alignment)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    QFont font = label->font();
    font.setPointSize(8);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

struct PayRowLayout {
    const char* caption;
    int top;
};

// Label1 (royal flush) at the bottom up to Label9 (jacks or better) at the top.
constexpr PayRowLayout PayRowLayouts[9] = {
    {"Royal flush - 500 : 1", 248},   {"Straight flush - 200 : 1", 235},
    {"Four of a kind - 100 : 1", 222}, {"Full house - 50 : 1", 209},
    {"Flush - 20 : 1", 197},          {"Straight - 10 : 1", 183},
    {"Three of a kind - 5 : 1", 170}, {"Two pair - 3 : 1", 157},
    {"Jacks or better - 2 : 1", 144},
};

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), game_(*this, clock_, random_)
{
    setObjectName("Form1");
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    QPalette table = palette();
    table.setColor(QPalette::Window, QColor(0, 100, 40));
    setPalette(table);
    CreateControls();
    FormCreate();
}

void TForm1::CreateControls()
{
    const QColor yellow(255, 255, 0), lime(0, 255, 0), white(255, 255, 255),
        silver(192, 192, 192);
    const auto centre = Qt::AlignCenter;
    const auto leftCentre = Qt::AlignLeft | Qt::AlignVCenter;

    // The title and the two captions size themselves to their text.
    MakeLabel(this, "TitleLabel1", "Quintaro 2.02", {34, 15, 85, 13}, yellow, true, leftCentre)
        ->adjustSize();
    PayoutLabel1 = MakeLabel(this, "PayoutLabel1", "$0", {149, 147, 48, 22}, yellow, true, centre);
    CashLabel1 = MakeLabel(this, "CashLabel1", "$100", {147, 175, 83, 21}, lime, true, centre);
    for (int row = 1; row <= 9; ++row) {
        const PayRowLayout& layout = PayRowLayouts[row - 1];
        payRows_[row] = MakeLabel(this, ("Label" + std::to_string(row)).c_str(), layout.caption,
                                  {245, layout.top, 140, 13}, silver, true,
                                  Qt::AlignRight | Qt::AlignTop);
    }
    BetLabel1 = MakeLabel(this, "BetLabel1", "Bet: $1", {329, 271, 60, 22}, yellow, true, centre);
    Label10 = MakeLabel(this, "Label10", "Click on the deck to deal.", {16, 272, 286, 22}, white,
                        true, leftCentre);
    MakeLabel(this, "Label11", "Payout:", {106, 151, 36, 13}, white, false, leftCentre)->adjustSize();
    MakeLabel(this, "Label12", "Cash:", {114, 179, 27, 13}, white, false, leftCentre)->adjustSize();

    BetBtn1 = new QToolButton(this);
    BetBtn1->setObjectName("BetBtn1");
    BetBtn1->setGeometry(310, 273, 18, 18);
    BetBtn1->setText("$");
    BetBtn1->setToolTip("Change bet amount");

    for (int view = 1; view <= 6; ++view) {
        auto* cardz = new TCardz(this);
        cardz->setObjectName(QString("Cardz%1").arg(view));
        const bool deck = view == 6;
        cardz->move(deck ? QPoint(15, 155) : QPoint(15 + 75 * (view - 1), 40));
        cardz->SetShowDeck(true);
        cardz->SetDeck(deck ? TDecks::dkDefault : TDecks::dk_NIL);
        if (deck) {
            cardz->setToolTip("Deck");
            connect(cardz, &TCardz::Click, this, [this] { game_.Cardz6Click(); });
        } else {
            connect(cardz, &TCardz::Click, this, [this, view] { game_.CardzClick(view); });
            connect(cardz, &TCardz::MouseMove, this, [this] { game_.CardzMouseMove(); });
        }
        cardz_[view] = cardz;
    }
}

void TForm1::FormCreate()
{
    game_.ExeDir = GetExeDir();
    auto* title = findChild<QLabel*>("TitleLabel1");
    title->setText("Quintaro 2.02b");
    title->adjustSize();
    for (int slot = 1; slot <= 5; ++slot)
        cardz_[slot]->setToolTip(GameTexts::SlotHints[slot - 1]);
    game_.StartUp();
}

std::string TForm1::GetExeDir()
{
    return (QCoreApplication::applicationDirPath() + "/").toStdString();
}

void TForm1::SetCardzCard(int view, TCard card) { cardz_[view]->SetCard(card); }
void TForm1::SetCardzSuit(int view, TCardSuit suit) { cardz_[view]->SetSuit(suit); }
void TForm1::SetCardzShowDeck(int view, bool showDeck) { cardz_[view]->SetShowDeck(showDeck); }
void TForm1::SetCardzDeck(int view, TDecks deck) { cardz_[view]->SetDeck(deck); }

void TForm1::SetCardzHint(int view, const std::string& hint)
{
    cardz_[view]->setToolTip(ToQString(hint));
}

void TForm1::SetCardzCursor(int, int)
{
    // The program's own cursors are installed together with the window's real look.
}

void TForm1::SetPayRowColour(int row, LabelColour colour)
{
    QPalette palette = payRows_[row]->palette();
    palette.setColor(QPalette::WindowText, QColor(colour.red, colour.green, colour.blue));
    payRows_[row]->setPalette(palette);
}

void TForm1::SetStatusCaption(const std::string& text) { Label10->setText(ToQString(text)); }
void TForm1::SetCashCaption(const std::string& text) { CashLabel1->setText(ToQString(text)); }
void TForm1::SetPayoutCaption(const std::string& text) { PayoutLabel1->setText(ToQString(text)); }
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
