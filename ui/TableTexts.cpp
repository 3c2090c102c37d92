#include "TableTexts.h"

#include "ProgramTitles.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>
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

// Where a placeholder (%1 ... %9) starts at `at` in `text`, its number; else 0.
int PlaceholderAt(const QString& text, qsizetype at)
{
    if (at + 1 >= text.size() || text[at] != u'%')
        return 0;
    const char16_t digit = text[at + 1].unicode();
    return digit >= u'1' && digit <= u'9' ? digit - u'0' : 0;
}

// A pattern's text cut at its placeholders: literals.size() == placeholders + 1. Matched by
// hand rather than as a regular expression: the matcher is a few lines, and a regular
// expression engine's start (its library's pages and each pattern's compilation) cost the
// window's first paint time and memory for texts that are mostly English and unchanged.
struct Pattern {
    const char* source;
    QStringList literals;
};

Pattern MakePattern(const char* source)
{
    const QString text = QString::fromUtf8(source);
    Pattern pattern{source, {}};
    qsizetype literalStart = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (PlaceholderAt(text, at) != 0) {
            pattern.literals << text.mid(literalStart, at - literalStart);
            literalStart = at + 2;
            ++at;
        }
    }
    pattern.literals << text.mid(literalStart);
    return pattern;
}

// Whether `text` from `position` on matches the pattern's literals from `next` on, each
// placeholder before them standing for one character or more, the fewest first; the
// pieces the placeholders stood for are appended to `pieces`.
bool MatchesFrom(const QStringList& literals, qsizetype next, const QString& text,
                 qsizetype position, QStringList& pieces)
{
    if (next == literals.size())
        return position == text.size();
    const QString& literal = literals[next];
    for (qsizetype end = position + 1; end <= text.size() - literal.size(); ++end) {
        if (!QStringView(text).sliced(end).startsWith(literal))
            continue;
        pieces << text.mid(position, end - position);
        if (MatchesFrom(literals, next + 1, text, end + literal.size(), pieces))
            return true;
        pieces.removeLast();
    }
    return false;
}

// The pieces `text` holds where the pattern has placeholders, or nothing when it does not
// match the pattern.
std::optional<QStringList> Match(const Pattern& pattern, const QString& text)
{
    const QString& first = pattern.literals.front();
    QStringList pieces;
    if (!text.startsWith(first) || !MatchesFrom(pattern.literals, 1, text, first.size(), pieces))
        return std::nullopt;
    return pieces;
}

std::vector<Pattern> MakePatterns()
{
    std::vector<Pattern> patterns;
    for (const char* source : Patterns)
        patterns.push_back(MakePattern(source));
    return patterns;
}

// `translated` with its %1, %2 ... replaced by `pieces` in one pass, so that a piece is
// never read for placeholders of its own.
QString Filled(const QString& translated, const QStringList& pieces)
{
    QString filled;
    qsizetype literalStart = 0;
    for (qsizetype at = 0; at < translated.size(); ++at) {
        const int number = PlaceholderAt(translated, at);
        if (number == 0)
            continue;
        filled += QStringView(translated).sliced(literalStart, at - literalStart);
        filled += number <= pieces.size() ? pieces[number - 1] : translated.mid(at, 2);
        literalStart = at + 2;
        ++at;
    }
    filled += QStringView(translated).sliced(literalStart);
    return filled;
}

QString Translated(const QString& text)
{
    static const std::vector<Pattern> patterns = MakePatterns();
    for (const Pattern& pattern : patterns) {
        std::optional<QStringList> pieces = Match(pattern, text);
        if (!pieces)
            continue;
        for (QString& piece : *pieces)
            piece = Translated(piece);
        return Filled(QCoreApplication::translate(PatternContext, pattern.source), *pieces);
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
