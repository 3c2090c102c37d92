// The table's keys: 1 to 5 the cards, Space and Enter the deck, H the hint, F1 the help, F10
// the option menu and B the bet menu. Plain keys only, and one action per press however
// long the key is held; any other key goes on to the window.
#pragma once

#include <QObject>

#include <functional>

class FlatButton;
class QWidget;
class TableController;

class TableKeys : public QObject {
public:
    // Takes the keys pressed on `table`; `showHelp` opens the help.
    TableKeys(QWidget* table, TableController& game, FlatButton* menuButton,
              FlatButton* stakeButton, std::function<void()> showHelp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the key was the table's.
    bool Press(int key);

    TableController& game_;
    FlatButton* menuButton_;
    FlatButton* stakeButton_;
    std::function<void()> showHelp_;
};
