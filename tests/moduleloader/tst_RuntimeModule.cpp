// The loader of the program's modules: which place it takes a module from, and what it says
// when it cannot load one.
#include "moduleloader/RuntimeModule.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

class RuntimeModuleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void takesTheFirstPlaceThatHasIt_data();
    void takesTheFirstPlaceThatHasIt();
    void loadingAgainGivesTheSameRoot();
    void looksInTheBuildTreeOnlyFromIt_data();
    void looksInTheBuildTreeOnlyFromIt();

private:
    QTemporaryDir scratch_;
    QString empty_;
    QString damaged_;
};

void RuntimeModuleTest::initTestCase()
{
    QVERIFY(scratch_.isValid());
    empty_ = scratch_.filePath(QStringLiteral("empty"));
    damaged_ = scratch_.filePath(QStringLiteral("damaged"));
    QVERIFY(QDir().mkpath(empty_) && QDir().mkpath(damaged_));
    // Text where a library should be: what a cut-off download or a full disk leaves.
    QFile file(QDir(damaged_).filePath(RuntimeModule::FileName(QStringLiteral("probe"))));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
}

void RuntimeModuleTest::takesTheFirstPlaceThatHasIt_data()
{
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QString>("loaded"); // the probe's place, or none
    QTest::addColumn<QString>("whyNot");

    const QString installed = QStringLiteral(QNTARO_PROBE_INSTALLED_DIR);
    const QString build = QStringLiteral(QNTARO_PROBE_BUILD_DIR);
    QTest::newRow("the installed one before the build tree's")
        << QStringList{installed, build} << "installed" << "";
    QTest::newRow("the build tree's when none is installed")
        << QStringList{empty_, build} << "build" << "";
    QTest::newRow("nowhere") << QStringList{empty_} << "" << "The probe module is not installed.";
    QTest::newRow("no places") << QStringList{} << "" << "The probe module is not installed.";
    QTest::newRow("a damaged installed one is said, not passed over")
        << QStringList{damaged_, build} << "" << "The probe module did not load: ";
}

void RuntimeModuleTest::takesTheFirstPlaceThatHasIt()
{
    QFETCH(QStringList, places);
    QFETCH(QString, loaded);
    QFETCH(QString, whyNot);

    const RuntimeModule::Loaded module = RuntimeModule::Load(QStringLiteral("probe"), places);
    QCOMPARE(module.root ? module.root->objectName() : QString(), loaded);
    QVERIFY2(whyNot.isEmpty() ? module.whyNot.isEmpty() : module.whyNot.startsWith(whyNot),
             qPrintable(module.whyNot));
}

void RuntimeModuleTest::loadingAgainGivesTheSameRoot()
{
    const QStringList places{QStringLiteral(QNTARO_PROBE_BUILD_DIR)};
    QObject* first = RuntimeModule::Load(QStringLiteral("probe"), places).root;
    QVERIFY(first);
    QCOMPARE(RuntimeModule::Load(QStringLiteral("probe"), places).root, first);
}

void RuntimeModuleTest::looksInTheBuildTreeOnlyFromIt_data()
{
    QTest::addColumn<QString>("programDirectory");
    QTest::addColumn<QStringList>("directories");

    const QString tree = QStringLiteral(QNTARO_BUILD_TREE);
    const QString built = QStringLiteral(QNTARO_BUILD_MODULE_DIR);
    QTest::newRow("installed") << "/usr/bin" << QStringList{"/usr/lib/quintaro"};
    QTest::newRow("the build's game")
        << tree + "/app" << QStringList{tree + "/lib/quintaro", built};
    QTest::newRow("a test of the build")
        << tree + "/tests/tablewindow/" << QStringList{tree + "/tests/lib/quintaro", built};
    QTest::newRow("a tree whose name only begins like the build's")
        << tree + "-other/app" << QStringList{tree + "-other/lib/quintaro"};
}

void RuntimeModuleTest::looksInTheBuildTreeOnlyFromIt()
{
    QFETCH(QString, programDirectory);
    QFETCH(QStringList, directories);
    QCOMPARE(RuntimeModule::Directories(programDirectory), directories);
}

QTEST_GUILESS_MAIN(RuntimeModuleTest)
#include "tst_RuntimeModule.moc"
