// The game's modal boxes: the application title as caption, no icon, centred on the
// screen and modal to their owner window.
#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace MessageDialogs {

enum class Answer { Yes, No, None };

// Yes is the default button (Enter), No the cancel button (Escape). None when the box was
// shut some other way.
Answer AskYesNo(QWidget* owner, const QString& text);

// One OK button.
void ShowMessage(QWidget* owner, const QString& text);

// The same boxes opened without waiting for them: the caller returns to the event loop at
// once, and the box, modal to its owner all the same, hands its answer to `answered` when
// the player closes it (not once `receiver` is gone). The box deletes itself.
void OpenYesNo(QWidget* owner, const QString& text, const QObject* receiver,
               std::function<void(Answer)> answered);
void OpenMessage(QWidget* owner, const QString& text, const QObject* receiver,
                 std::function<void()> closed);

// The game separates box lines with CR alone; the box shows each as a line break.
QString WithLineBreaks(QString text);

} // namespace MessageDialogs
