#include "MessageDialogs.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace MessageDialogs {
namespace {

// A box ready to be shown, modal to its owner window.
void SetUp(QMessageBox& box, QWidget* owner, const QString& text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
           QMessageBox::StandardButton escapeButton)
{
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(QGuiApplication::applicationDisplayName());
    box.setText(WithLineBreaks(text));
    box.setStandardButtons(buttons);
    box.setTextFormat(Qt::PlainText); // shown as it is, never as markup
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    box.setWindowModality(Qt::WindowModal);
    box.adjustSize();
    // On the middle of the screen, not of the owner.
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    box.move(screen->availableGeometry().center() - box.rect().center());
}

void SetUpYesNo(QMessageBox& box, QWidget* owner, const QString& text)
{
    SetUp(box, owner, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
          QMessageBox::No);
}

void SetUpMessage(QMessageBox& box, QWidget* owner, const QString& text)
{
    SetUp(box, owner, text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

Answer AnswerOf(const QMessageBox& box)
{
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::None;
    }
}

// Shows the box without a nested event loop; `closed` hears of its closing.
void Open(QMessageBox* box, const QObject* receiver, std::function<void(const QMessageBox&)> closed)
{
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QDialog::finished, receiver,
                     [box, closed = std::move(closed)] { closed(*box); });
    box->open();
}

} // namespace

Answer AskYesNo(QWidget* owner, const QString& text)
{
    QMessageBox box(owner);
    SetUpYesNo(box, owner, text);
    box.exec();
    return AnswerOf(box);
}

void ShowMessage(QWidget* owner, const QString& text)
{
    QMessageBox box(owner);
    SetUpMessage(box, owner, text);
    box.exec();
}

void OpenYesNo(QWidget* owner, const QString& text, const QObject* receiver,
               std::function<void(Answer)> answered)
{
    auto* box = new QMessageBox(owner);
    SetUpYesNo(*box, owner, text);
    Open(box, receiver,
         [answered = std::move(answered)](const QMessageBox& box) { answered(AnswerOf(box)); });
}

void OpenMessage(QWidget* owner, const QString& text, const QObject* receiver,
                 std::function<void()> closed)
{
    auto* box = new QMessageBox(owner);
    SetUpMessage(*box, owner, text);
    Open(box, receiver, [closed = std::move(closed)](const QMessageBox&) { closed(); });
}

QString WithLineBreaks(QString text)
{
    return text.replace(QChar('\r'), QChar('\n'));
}

} // namespace MessageDialogs
