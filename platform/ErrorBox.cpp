#include "ErrorBox.h"

#include "PlatformError.h"

#include <QGuiApplication>
#include <QMessageBox>

void ShowErrorBox(QWidget* owner, const PlatformError& error)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    QString::fromStdString(ErrorBoxText(error)), QMessageBox::Ok, owner);
    // The text may quote a value read from a file: shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
