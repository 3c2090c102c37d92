#include "TableTexts.h"

#include "PlayerMoney.h"
#include "app/ProgramTitles.h"
#include "profile/PlatformError.h"

#include <QCoreApplication>

namespace {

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

QString TranslatedName(const char* context, std::string_view name)
{
    return QCoreApplication::translate(context, QByteArray(name.data(), qsizetype(name.size())));
}

} // namespace

QString TranslatedTableText(const std::string& text)
{
    return QCoreApplication::translate("GameTexts", text.c_str());
}

QString StakeText(qint64 stake)
{
    return QCoreApplication::translate("GameTexts", "Bet: %1").arg(MoneyText(stake));
}

QString HintText(int cardsKept, double perDollar)
{
    const QString worth = CentsMoneyText(perDollar);
    switch (cardsKept) {
    case 0:
        return QCoreApplication::translate("GameTexts",
                                           "Hint: keep no cards, expected return %1 per $1")
            .arg(worth);
    case 1:
        return QCoreApplication::translate("GameTexts",
                                           "Hint: keep 1 card, expected return %1 per $1")
            .arg(worth);
    default:
        // Two to five: a language with more than one plural form among them has each.
        return QCoreApplication::translate("GameTexts",
                                           "Hint: keep %n cards, expected return %1 per $1",
                                           nullptr, cardsKept)
            .arg(worth);
    }
}

QString ErrorText(const PlatformError& error)
{
    const QString subject = QString::fromStdString(error.Subject());
    switch (error.WhatFailed()) {
    case PlatformError::Kind::CannotWrite:
        return QCoreApplication::translate("GameTexts", "Unable to write to %1.").arg(subject);
    case PlatformError::Kind::NotAnInteger:
        return QCoreApplication::translate("GameTexts", "'%1' is not a valid integer value.")
            .arg(subject);
    case PlatformError::Kind::Other: break;
    }
    return QString::fromStdString(ErrorBoxText(error));
}

QStringList HintTexts(int cardsKept, double perDollar, const QString& chartLine, bool departs)
{
    const QString hint = HintText(cardsKept, perDollar);
    const QString line = chartLine.isEmpty()
        ? QCoreApplication::translate("GameTexts", "discard everything")
        : chartLine;
    const QString note = departs
        ? QCoreApplication::translate("GameTexts", "perfect play departs from the chart (%1)").arg(line)
        : QCoreApplication::translate("GameTexts", "chart: %1").arg(line);
    QStringList texts{hint + QStringLiteral(" \u2013 ") + note};
    if (!departs)
        texts << QCoreApplication::translate("GameTexts", "Hint: %1, %2 per $1")
                     .arg(line, CentsMoneyText(perDollar));
    return texts << hint;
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
