#include "MessageDialogs.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace MessageDialogs {
namespace {

QMessageBox::StandardButton Run(QWidget* owner, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton,
                                QMessageBox::StandardButton escapeButton)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                    WithLineBreaks(text), buttons, owner);
    box.setTextFormat(Qt::PlainText); // shown as it is, never as markup
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    box.setWindowModality(Qt::WindowModal);
    box.adjustSize();
    // On the middle of the screen, not of the owner.
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    box.move(screen->availableGeometry().center() - box.rect().center());
    box.exec();
    return box.standardButton(box.clickedButton());
}

} // namespace

Answer AskYesNo(QWidget* owner, const QString& text)
{
    switch (Run(owner, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                QMessageBox::No)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::None;
    }
}

void ShowMessage(QWidget* owner, const QString& text)
{
    Run(owner, text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

QString WithLineBreaks(QString text)
{
    return text.replace(QChar('\r'), QChar('\n'));
}

} // namespace MessageDialogs
