// The About box shows what it is given, modal to its owner's window.
#include "about/AboutBox.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QtTest>

namespace {
// Runs `check` on the box once it is open, then closes it.
void WhenTheBoxOpens(std::function<void(QDialog*)> check)
{
    QTimer::singleShot(0, [check] {
        QDialog* box = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "AboutBox" && widget->isVisible())
                box = qobject_cast<QDialog*>(widget);
        QVERIFY(box);
        check(box);
        box->accept();
    });
}
} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void showsCaptionTitleTextAndSystem();
    void belongsToTheOwnersWindowEvenWhenHidden();
    void withoutAWidgetOwnerHasNoParent();
};

void AboutBoxTest::showsCaptionTitleTextAndSystem()
{
    AboutBox about;
    about.Caption = "Quintaro 2.02b - Copyright \u00a9 2026 the Quintaro developers";
    about.AppTitle = "Quintaro 2.02b";
    about.Text = "Copyright \u00a9 2026 the Quintaro developers";
    QPixmap red(32, 32);
    red.fill(Qt::red);
    about.SetIcon(QIcon(red));
    WhenTheBoxOpens([&](QDialog* box) {
        QCOMPARE(box->windowTitle(), about.Caption);
        QCOMPARE(box->findChild<QLabel*>("AboutTitle")->text(), about.AppTitle);
        QCOMPARE(box->findChild<QLabel*>("AboutText")->text(), about.Text);
        const QString system = box->findChild<QLabel*>("AboutSystem")->text();
        QVERIFY(system.contains(QString("Qt ") + qVersion()));
        QVERIFY(system.contains(QSysInfo::prettyProductName()));
        const QImage icon = box->findChild<QLabel*>("AboutIcon")->pixmap().toImage();
        QCOMPARE(icon.pixelColor(16, 16), QColor(Qt::red));
    });
    QCOMPARE(about.Execute(), 1);
}

void AboutBoxTest::belongsToTheOwnersWindowEvenWhenHidden()
{
    QWidget window;
    auto* inner = new QWidget(&window);
    AboutBox about(inner);
    WhenTheBoxOpens([&](QDialog* box) {
        QCOMPARE(box->parentWidget(), &window);
        QVERIFY(box->isModal());
        QVERIFY(!window.isVisible());
        // An icon never given falls back to the standard one.
        QVERIFY(!box->findChild<QLabel*>("AboutIcon")->pixmap().isNull());
    });
    QCOMPARE(about.Execute(), 1);
}

void AboutBoxTest::withoutAWidgetOwnerHasNoParent()
{
    QObject owner;
    AboutBox about(&owner);
    WhenTheBoxOpens([](QDialog* box) { QCOMPARE(box->parentWidget(), nullptr); });
    QCOMPARE(about.Execute(), 1);
}

QTEST_MAIN(AboutBoxTest)
#include "tst_AboutBox.moc"
