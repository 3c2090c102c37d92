// The help window: a text browser with back, forward, contents and a search in the page.
#pragma once

#include <QMainWindow>
#include <QTextDocument>

class QLineEdit;
class QTextBrowser;
class QUrl;

class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Loads the document of url unless it is already shown, scrolls to the anchor named by
    // the url's fragment, and brings the window to the front.
    void ShowTopic(const QUrl& url);

    QTextBrowser* Browser() const { return browser_; }

private:
    void GoToContents();
    void FindInPage(QTextDocument::FindFlags direction);

    QTextBrowser* browser_ = nullptr;
    QLineEdit* findField_ = nullptr;
};
