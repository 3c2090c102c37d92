// The strategy window: the charts of the game dealt in three tiers with their figures, opened
// from the option menu through the charts module, following a change of game, read row by
// row with each figure, and in the player's language.
#include "strategywindow/StrategyChartModel.h"
#include "strategywindow/StrategyWindow.h"

#include "game/GameVariant.h"
#include "session/GameCharts.h"
#include "session/TableController.h"
#include "tablewindow/GameMenus.h"
#include "tablewindow/TableWindow.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

class StrategyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsEachTierWithItsFigures_data();
    void showsEachTierWithItsFigures();
    void opensFromTheOptionMenuAndFollowsTheGame();
    void readsARowWithEachFigure();
    void speaksThePlayersLanguage_data();
    void speaksThePlayersLanguage();
    void cleanup() { translator_.reset(); }

private:
    std::unique_ptr<QTranslator> translator_;
};

void StrategyWindowTest::showsEachTierWithItsFigures_data()
{
    QTest::addColumn<QString>("game");
    for (const GameVariant& game : GameVariants())
        QTest::newRow(game.id.data()) << QString::fromLatin1(game.id.data(), qsizetype(game.id.size()));
}

void StrategyWindowTest::showsEachTierWithItsFigures()
{
    QFETCH(QString, game);
    const GameVariant& variant = *FindGameVariant(game.toStdString());
    const Strategy::KeptCharts* charts = GameCharts::Of(variant);
    QVERIFY(charts); // every game the table deals has its charts
    StrategyWindow window(variant, nullptr);
    QCOMPARE(window.findChild<QTabWidget*>()->count(), 3);
    auto* returns = window.findChild<QLabel*>("ChartReturns");
    for (int tier = 0; tier < 3; ++tier) {
        window.ShowTier(tier);
        const auto& kept = (*charts)[std::size_t(tier)];
        const QAbstractItemModel* model = window.ChartView(tier)->model();
        QCOMPARE(model->rowCount(), int(kept.chart.lines.size()) + 1); // and the rest
        QCOMPARE(model->index(0, StrategyChartModel::LineColumn).data().toString(),
                 GameCharts::LineText(kept.chart.lines.front(), variant.payTable));
        QVERIFY(returns->text().contains(QLocale().toString(100 * kept.figures.chartReturn, 'f', 4)));
        QVERIFY(returns->text().contains(QLocale().toString(100 * kept.figures.perfectReturn, 'f', 4)));
    }
}

void StrategyWindowTest::opensFromTheOptionMenuAndFollowsTheGame()
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    TableWindow table(nullptr, data.filePath("statistics.json"));
    table.show();
    table.Menus().strategy->trigger(); // loads the charts module
    QWidget* window = nullptr;
    QTRY_VERIFY((window = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "StrategyWindow" && widget->isVisible())
                return widget;
        return static_cast<QWidget*>(nullptr);
    }()));
    QVERIFY(window->windowTitle().startsWith("Strategy - Quintaro"));
    // The focus is on the chart, its first line current.
    QTRY_VERIFY(qobject_cast<QTableView*>(QApplication::focusWidget()));
    QCOMPARE(qobject_cast<QTableView*>(QApplication::focusWidget())->currentIndex().row(), 0);
    table.Controller().ChooseGame("deuces-wild");
    QVERIFY(window->windowTitle().startsWith("Strategy - Deuces Wild"));
    const auto* view = window->findChild<QTableView*>();
    QVERIFY(view->model()->index(0, 0).data().toString().contains("deuce"));
    // Into the tray with the table, and back with it.
    table.hide();
    QTRY_VERIFY(!window->isVisible());
    table.show();
    QTRY_VERIFY(window->isVisible());
}

void StrategyWindowTest::readsARowWithEachFigure()
{
    const GameVariant& jacks = *FindGameVariant("jacks-9-6");
    StrategyWindow window(jacks, nullptr);
    const QAbstractItemModel* model = window.ChartView(0)->model();
    const QString line = model->index(1, StrategyChartModel::LineColumn).data().toString();
    const QString spoken = model->index(1, StrategyChartModel::LineColumn).data(Qt::AccessibleTextRole).toString();
    QVERIFY(spoken.startsWith("2. " + line + ": decides "));
    for (const int column : {StrategyChartModel::DecidesColumn, StrategyChartModel::ValueColumn,
                             StrategyChartModel::GivesAwayColumn})
        QVERIFY(spoken.contains(model->index(1, column).data().toString()));
    const int rest = model->rowCount() - 1;
    QVERIFY(model->index(rest, 0).data(Qt::AccessibleTextRole).toString().startsWith("Anything else"));
}

void StrategyWindowTest::speaksThePlayersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("words"); // in some line of the Expert chart
    QTest::newRow("de jacks") << "de" << "jacks-9-6" << "zum Royal Flush";
    QTest::newRow("de deuces") << "de" << "deuces-wild" << "Zwei Zweier: ";
    QTest::newRow("fr jacks") << "fr" << "jacks-9-6" << "pour une quinte royale";
    QTest::newRow("fr deuces") << "fr" << "deuces-wild" << "Deux deux : ";
}

void StrategyWindowTest::speaksThePlayersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, game);
    QFETCH(QString, words);
    translator_ = std::make_unique<QTranslator>();
    QVERIFY(translator_->load(QLocale(language), "quintaro", "_", QNTARO_BUILD_TRANSLATION_DIR));
    QCoreApplication::installTranslator(translator_.get());
    StrategyWindow window(*FindGameVariant(game.toStdString()), nullptr);
    const QAbstractItemModel* model = window.ChartView(2)->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row)
        lines << model->index(row, 0).data().toString();
    QVERIFY2(lines.join('\n').contains(words), qPrintable(lines.join('\n')));
    for (const QString& line : lines)
        QVERIFY2(!line.contains(" to a ") && !line.contains("suited") && !line.contains("Anything"),
                 qPrintable(line)); // no English left
}

QTEST_MAIN(StrategyWindowTest)
#include "tst_StrategyWindow.moc"
