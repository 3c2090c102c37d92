// The table's sounds as the build writes them: WAV files that any player reads (16-bit PCM,
// mono, 44.1 kHz), each as long as its moment wants, quiet beside full scale, starting at
// their first sample (what the player hears late is late) and followed by a quarter of a
// second of silence, which is what QSoundEffect cuts off at the end.
#include "sound/SoundCue.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(SoundCue)

namespace {

// A level in decibels below full scale.
double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

} // namespace

class SoundFilesTest : public QObject {
    Q_OBJECT

private slots:
    void eachSoundIsAQuietWaveOfItsLength_data();
    void eachSoundIsAQuietWaveOfItsLength();
};

void SoundFilesTest::eachSoundIsAQuietWaveOfItsLength_data()
{
    QTest::addColumn<SoundCue>("cue");
    QTest::addColumn<double>("shortest"); // seconds
    QTest::addColumn<double>("longest");
    QTest::newRow("deal") << SoundCue::Deal << 0.15 << 0.35;
    QTest::newRow("card turned") << SoundCue::CardTurned << 0.02 << 0.06;
    QTest::newRow("draw") << SoundCue::Draw << 0.08 << 0.2;
    QTest::newRow("win") << SoundCue::Win << 0.4 << 0.8;
    QTest::newRow("four of a kind and above, longer") << SoundCue::BigWin << 1.2 << 2.0;
    QTest::newRow("double-up won") << SoundCue::DoubleUpWon << 0.2 << 0.5;
    QTest::newRow("double-up lost") << SoundCue::DoubleUpLost << 0.3 << 0.7;
    QTest::newRow("the money gone") << SoundCue::MoneyGone << 0.8 << 1.5;
}

void SoundFilesTest::eachSoundIsAQuietWaveOfItsLength()
{
    QFETCH(SoundCue, cue);
    QFETCH(double, shortest);
    QFETCH(double, longest);

    QFile file(QStringLiteral(QNTARO_SOUND_DIR "/") + QLatin1String(SoundFileName(cue)));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() > 44);
    const char* header = bytes.constData();
    const auto u16 = [header](int at) { return qFromLittleEndian<quint16>(header + at); };
    const auto u32 = [header](int at) { return qFromLittleEndian<quint32>(header + at); };
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    QCOMPARE(u32(4), quint32(bytes.size() - 8));
    QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u16(20), quint16(1)); // PCM
    QCOMPARE(u16(22), quint16(1)); // mono
    QCOMPARE(u32(24), quint32(44100));
    QCOMPARE(u16(34), quint16(16));
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
    QCOMPARE(u32(40), quint32(bytes.size() - 44));

    const int count = int(u32(40) / 2);
    const auto sample = [header](int i) { return qFromLittleEndian<qint16>(header + 44 + 2 * i) / 32768.0; };
    double peak = 0;
    int firstHeard = -1;
    int lastHeard = -1;
    for (int i = 0; i < count; ++i) {
        peak = std::max(peak, std::abs(sample(i)));
        if (Decibels(std::abs(sample(i))) > -60) {
            firstHeard = firstHeard < 0 ? i : firstHeard;
            lastHeard = i;
        }
    }
    const double seconds = lastHeard / 44100.0;
    QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));
    QVERIFY2(count - lastHeard >= 44100 / 5, qPrintable(QString::number(count - lastHeard)));
    // Quiet-ish: well below full scale, well above the noise floor.
    QVERIFY2(Decibels(peak) < -9 && Decibels(peak) > -20, qPrintable(QString::number(Decibels(peak))));
    QVERIFY2(firstHeard >= 0 && firstHeard < 44100 * 5 / 1000, qPrintable(QString::number(firstHeard)));
}

QTEST_GUILESS_MAIN(SoundFilesTest)
#include "tst_SoundFiles.moc"
