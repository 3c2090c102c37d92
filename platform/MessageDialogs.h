// The game's modal boxes: the application title as caption, no icon, centred on the
// screen and modal to their owner window.
#pragma once

#include <QString>

class QWidget;

namespace MessageDialogs {

enum class Answer { Yes, No, None };

// Yes is the default button (Enter), No the cancel button (Escape). None when the box was
// shut some other way.
Answer AskYesNo(QWidget* owner, const QString& text);

// One OK button.
void ShowMessage(QWidget* owner, const QString& text);

// The game separates box lines with CR alone; the box shows each as a line break.
QString WithLineBreaks(QString text);

} // namespace MessageDialogs
