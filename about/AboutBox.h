// AboutBox: the program's About box. Set the caption, the title line, the text and the
// icon, then Execute() shows it modal to the owner's window.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class AboutBox : public QObject {
    Q_OBJECT

public:
    explicit AboutBox(QObject* owner = nullptr);

    QIcon Icon() const { return icon_; }
    // Copies the picture; a null icon empties it, and the box then shows the standard one.
    void SetIcon(const QIcon& icon) { icon_ = icon; }

    QString AppTitle;  // the box's first line
    QString Text;      // below the lines about the system
    QString Caption;   // the box's window caption

    // Shows the box and returns when it is closed: 1 once it was shown.
    int Execute();

    // The lines about the system the box shows under the title.
    static QString SystemLines();

private:
    QIcon icon_;
};
