#include "TableTexts.h"

#include "ProgramTitles.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace {

// The texts pieced together with amounts or cards, in the English of the code that makes
// them (game/GameEngine.cpp, TrainerQuestion.cpp, BestHoldHint.cpp, and the saved game's
// errors in platform/IniFile.cpp and StrToInt.cpp), with %1, %2 ... where
// the pieces go, those for a hold of no cards before the others, since a language may say
// them in a sentence of its own. A piece that is itself one of these ("2 cards") is
// translated in turn.
constexpr const char* PatternContext = "GameTexts";
constexpr const char* Patterns[] = {
    QT_TRANSLATE_NOOP("GameTexts", "Bet: %1"),
    QT_TRANSLATE_NOOP("GameTexts",
                      "Sorry... but you don't have %1.\r\rChange your bet, then try again."),
    QT_TRANSLATE_NOOP("GameTexts", "Current Payout: %1\r\rWould you like to double it?"),
    QT_TRANSLATE_NOOP("GameTexts", "Hint: keep no cards, expected return %1 per $1"),
    QT_TRANSLATE_NOOP("GameTexts", "Hint: keep %1, expected return %2 per $1"),
    QT_TRANSLATE_NOOP("GameTexts", "1 card"),
    QT_TRANSLATE_NOOP("GameTexts", "%1 cards"),
    QT_TRANSLATE_NOOP("GameTexts",
                      "Your hold is worth %1 per $1.\rThe best hold keeps no cards: %2 per $1.\r"
                      "This hold gives away %3 at your %4 stake.\r\rDraw anyway?"),
    QT_TRANSLATE_NOOP("GameTexts",
                      "Your hold is worth %1 per $1.\rThe best hold keeps %2: %3 per $1.\r"
                      "This hold gives away %4 at your %5 stake.\r\rDraw anyway?"),
    QT_TRANSLATE_NOOP("GameTexts", "Unable to write to %1."),
    QT_TRANSLATE_NOOP("GameTexts", "'%1' is not a valid integer value."),
};

// ProgramTitles' texts that the player reads, marked here for lupdate, which does not read
// the header CMake makes: they must stay as they are there.
constexpr const char* ProgramTexts[] = {
    QT_TRANSLATE_NOOP("ProgramTitles", "About Quintaro 2.0"),
    QT_TRANSLATE_NOOP("ProgramTitles", "Exit Quintaro 2.0"),
    QT_TRANSLATE_NOOP("ProgramTitles", "Copyright \u00a9 2026 the Quintaro developers"),
};
static_assert(std::string_view(ProgramTexts[0]) == ProgramTitles::AboutHint
                  && std::string_view(ProgramTexts[1]) == ProgramTitles::ExitHint
                  && std::string_view(ProgramTexts[2]) == ProgramTitles::CopyrightNotice,
              "The program's texts above follow ProgramTitles.h");

const QRegularExpression& Placeholder()
{
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    return placeholder;
}

struct Pattern {
    const char* source;
    QRegularExpression match; // the whole text, each placeholder a capture
};

std::vector<Pattern> MakePatterns()
{
    std::vector<Pattern> patterns;
    for (const char* source : Patterns) {
        const QString text = QString::fromUtf8(source);
        QString expression;
        qsizetype literalStart = 0;
        for (const QRegularExpressionMatch& at : Placeholder().globalMatch(text)) {
            expression += QRegularExpression::escape(
                              text.mid(literalStart, at.capturedStart() - literalStart))
                + QStringLiteral("(.+?)");
            literalStart = at.capturedEnd();
        }
        expression += QRegularExpression::escape(text.mid(literalStart));
        patterns.push_back({source, QRegularExpression(
                                        QRegularExpression::anchoredPattern(expression))});
    }
    return patterns;
}

// `translated` with its %1, %2 ... replaced by `pieces` in one pass, so that a piece is
// never read for placeholders of its own.
QString Filled(const QString& translated, const QStringList& pieces)
{
    QString filled;
    qsizetype literalStart = 0;
    for (const QRegularExpressionMatch& at : Placeholder().globalMatch(translated)) {
        const qsizetype piece = at.captured(1).toInt() - 1;
        filled += translated.mid(literalStart, at.capturedStart() - literalStart);
        filled += piece < pieces.size() ? pieces[piece] : at.captured();
        literalStart = at.capturedEnd();
    }
    return filled + translated.mid(literalStart);
}

QString Translated(const QString& text)
{
    static const std::vector<Pattern> patterns = MakePatterns();
    for (const Pattern& pattern : patterns) {
        const QRegularExpressionMatch match = pattern.match.match(text);
        if (!match.hasMatch())
            continue;
        QStringList pieces = match.capturedTexts().mid(1);
        for (QString& piece : pieces)
            piece = Translated(piece);
        return Filled(QCoreApplication::translate(PatternContext, pattern.source), pieces);
    }
    // A fixed text of the engine, marked in game/GameTexts.h; any other stays as it is.
    return QCoreApplication::translate(PatternContext, text.toUtf8().constData());
}

QString TranslatedName(const char* context, std::string_view name)
{
    return QCoreApplication::translate(context, QByteArray(name.data(), qsizetype(name.size())));
}

} // namespace

QString TranslatedTableText(const std::string& text)
{
    return Translated(QString::fromStdString(text));
}

QString TranslatedHandName(std::string_view name) { return TranslatedName("HandNames", name); }

QString TranslatedGameName(std::string_view name) { return TranslatedName("GameNames", name); }

QString TranslatedProgramText(const char* text)
{
    return QCoreApplication::translate("ProgramTitles", text);
}

QString PayRowCaption(std::string_view hand, qint64 perCoin)
{
    return QStringLiteral("%1 - %2 : 1").arg(TranslatedHandName(hand)).arg(perCoin);
}
