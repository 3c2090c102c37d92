// Any bytes as the statistics file: the reader gives a file's figures, a later version's
// preferences or "damaged", and the figures it gives are ones the game can go on with: the
// statistics window can show them (known games, rows of their pay tables, a costliest hold of
// real cards) and the next save writes them so that they read back the same. Reading holds
// no more heap than a fixed multiple of the file's size.
#include "FuzzCheck.h"
#include "HeapPeak.h"
#include "game/GameVariant.h"
#include "stats/StatisticsJson.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

// Reading holds Qt's JSON, a 16-byte element for each value and containers that grow by
// doubling: 10 to 30 bytes for each byte of a flat file, measured. Brackets nested deep cost
// some 130 bytes a level, and Qt refuses a file nested deeper than 1024 levels: a fixed cost.
// A reading that grew with the square of the file would pass both bounds by far at the
// fuzzer's 16 KiB.
constexpr std::size_t HeapPerByte = 64;
constexpr std::size_t HeapFixed = 256 * 1024;

void CheckShowable(const GameVariant& game, const PlayFigures& figures)
{
    const PayTable& payTable = game.payTable;
    FUZZ_CHECK(figures.bestFinalHand >= 0 && figures.bestFinalHand <= payTable.Rows());
    for (std::size_t i = std::size_t(payTable.Categories()); i < figures.finalHands.size(); ++i)
        FUZZ_CHECK(figures.finalHands[i] == 0);
    FUZZ_CHECK(figures.costliest.held <= 0b11111 && figures.costliest.best <= 0b11111);
    if (figures.costliest.cost > 0) // the window names its cards
        for (const CardCode card : figures.costliest.dealt)
            FUZZ_CHECK(card >= 1 && card <= payTable.DeckCards());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Not copied: Qt reads the fuzzer's own buffer, which ends where the input does.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    StatisticsReading reading;
    const std::size_t heap = HeapPeak::During([&] { reading = ReadStatisticsJson(bytes); });
    FUZZ_CHECK(heap <= HeapPerByte * size + HeapFixed);

    const StoredStatistics& statistics = reading.statistics;
    FUZZ_CHECK(FindGameVariant(statistics.preferences.game) != nullptr);
    switch (reading.kind) {
    case StatisticsReading::Kind::NoFile:
        FUZZ_CHECK(false); // bytes were given
        break;
    case StatisticsReading::Kind::Damaged:
        FUZZ_CHECK(statistics == StoredStatistics{});
        break;
    case StatisticsReading::Kind::LaterVersion:
        FUZZ_CHECK(statistics.lifetime.empty() && statistics.otherGames.isEmpty());
        break;
    case StatisticsReading::Kind::Sound: {
        for (const auto& [id, figures] : statistics.lifetime) {
            const GameVariant* game = FindGameVariant(id);
            FUZZ_CHECK(game != nullptr);
            CheckShowable(*game, figures);
        }
        for (auto other = statistics.otherGames.begin(); other != statistics.otherGames.end();
             ++other)
            FUZZ_CHECK(FindGameVariant(other.key().toStdString()) == nullptr);
        const StatisticsReading again = ReadStatisticsJson(StatisticsJson(statistics));
        FUZZ_CHECK(again.kind == StatisticsReading::Kind::Sound);
        FUZZ_CHECK(again.statistics == statistics);
        break;
    }
    }
    return 0;
}
