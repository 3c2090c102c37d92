#include "ErrorBox.h"

#include "profile/PlatformError.h"

#include <QGuiApplication>
#include <QMessageBox>

void ShowErrorBox(QWidget* owner, const PlatformError& error)
{
    ShowErrorBox(owner, QString::fromStdString(ErrorBoxText(error)));
}

void ShowErrorBox(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, owner);
    // The text may quote a value read from a file: shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
