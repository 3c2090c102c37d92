// Answers the program's boxes as they open, as a player would: Yes or No from a script
// (No once the script runs out), OK to messages. Records the text of every box, and how the
// box shows it. Given a window, it answers only that window's boxes, so that two tables in
// one test each keep to their own script.
#pragma once

#include "session/TableController.h"

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <QtTest>

#include <deque>

class BoxAnswerer : public QObject {
public:
    std::deque<QMessageBox::StandardButton> answers;
    QStringList texts;
    QList<Qt::TextFormat> formats;

    explicit BoxAnswerer(const QWidget* owner = nullptr)
    {
        connect(&timer_, &QTimer::timeout, this, [this, owner] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || (owner && (!box->parentWidget() || box->parentWidget()->window() != owner)))
                return;
            texts << box->text();
            formats << box->textFormat();
            QMessageBox::StandardButton answer = QMessageBox::Ok;
            if (box->button(QMessageBox::Yes)) {
                answer = answers.empty() ? QMessageBox::No : answers.front();
                if (!answers.empty())
                    answers.pop_front();
            }
            box->button(answer)->click();
        });
        timer_.start(10);
    }

private:
    QTimer timer_;
};

// Waits until the game no longer waits in one of its boxes: the answerer has answered every
// box the last command opened, and the game has gone on from each, as a player's answers
// would take it.
inline void WaitForTheBoxes(const TableController& table)
{
    QVERIFY2(QTest::qWaitFor([&table] { return !table.BoxOpen(); }), "a box left unanswered");
}
