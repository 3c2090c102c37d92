#include "HelpWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace {

// The help document's title, which the window shows in the player's language with the word
// that the document itself is in English.
[[maybe_unused]] constexpr const char* HelpDocumentTitle =
    QT_TRANSLATE_NOOP("HelpWindow", "Quintaro Help");

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent)
{
    // Help stays open beside the game but must not keep the program running once the
    // game's window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Help"));
    resize(660, 620);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName("helpBrowser");
    browser_->setOpenExternalLinks(true);
    setCentralWidget(browser_);

    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->toggleViewAction()->setEnabled(false);

    QAction* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"),
                                   browser_, &QTextBrowser::backward);
    back->setObjectName("backAction");
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);

    QAction* forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                                      tr("&Forward"), browser_, &QTextBrowser::forward);
    forward->setObjectName("forwardAction");
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    QAction* contents = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon),
                                       tr("&Contents"), this, &HelpWindow::GoToContents);
    contents->setObjectName("contentsAction");
    contents->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));

    bar->addSeparator();
    bar->addWidget(new QLabel(tr("Find:"), bar));
    findField_ = new QLineEdit(bar);
    findField_->setObjectName("findField");
    findField_->setClearButtonEnabled(true);
    findField_->setPlaceholderText(tr("Search this page"));
    findField_->setMaximumWidth(200);
    bar->addWidget(findField_);
    connect(findField_, &QLineEdit::returnPressed, this, [this] { FindInPage({}); });
    // Typing searches on from where the last match began, so the match grows with the word.
    connect(findField_, &QLineEdit::textEdited, this, [this] {
        QTextCursor cursor = browser_->textCursor();
        cursor.setPosition(cursor.selectionStart());
        browser_->setTextCursor(cursor);
        FindInPage({});
    });

    QAction* next = bar->addAction(style()->standardIcon(QStyle::SP_ArrowDown), tr("Next"),
                                   this, [this] { FindInPage({}); });
    next->setObjectName("findNextAction");
    next->setShortcut(QKeySequence::FindNext);
    QAction* previous = bar->addAction(style()->standardIcon(QStyle::SP_ArrowUp),
                                       tr("Previous"), this,
                                       [this] { FindInPage(QTextDocument::FindBackward); });
    previous->setObjectName("findPreviousAction");
    previous->setShortcut(QKeySequence::FindPrevious);

    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, [this] {
        findField_->setFocus(Qt::ShortcutFocusReason);
        findField_->selectAll();
    });
    addAction(find);
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        // A title with a translation says that the document is in English.
        setWindowTitle(title.isEmpty() ? tr("Help") : tr(title.toUtf8().constData()));
    });
    // Made now, so that the first "not on this page" does not shrink the page.
    statusBar();
}

void HelpWindow::ShowTopic(const QUrl& url)
{
    // The help document is HTML whatever its file name ends in.
    browser_->setSource(url, QTextDocument::HtmlResource);
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void HelpWindow::GoToContents()
{
    // The contents stand at the beginning of the document.
    browser_->setSource(browser_->source().adjusted(QUrl::RemoveFragment),
                        QTextDocument::HtmlResource);
}

void HelpWindow::FindInPage(QTextDocument::FindFlags direction)
{
    const QString text = findField_->text();
    statusBar()->clearMessage();
    if (text.isEmpty())
        return;
    if (browser_->find(text, direction))
        return;
    // Go round: on from the other end of the page.
    const QTextCursor before = browser_->textCursor();
    browser_->moveCursor(direction.testFlag(QTextDocument::FindBackward) ? QTextCursor::End
                                                                         : QTextCursor::Start);
    if (browser_->find(text, direction))
        return;
    browser_->setTextCursor(before);
    statusBar()->showMessage(tr("\"%1\" is not on this page.").arg(text));
}
