// The sound module as the game loads it, with no audio server to play to (the test points
// PulseAudio at a socket where none listens): every sound is played, nothing crashes, and
// at most one line is said for the whole run, not one for each sound.
#include "moduleloader/RuntimeModule.h"
#include "sound/SoundPlayer.h"

#include <QtTest>

namespace {
int messages = 0;
QtMessageHandler passOn = nullptr;

void CountMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    ++messages;
    passOn(type, context, text);
}
} // namespace

class SoundModuleTest : public QObject {
    Q_OBJECT

private slots:
    void playsOnSilentlyWithoutAnAudioServer();
};

void SoundModuleTest::playsOnSilentlyWithoutAnAudioServer()
{
    passOn = qInstallMessageHandler(CountMessage);
    const RuntimeModule::Loaded module = RuntimeModule::Load(QStringLiteral("sound"));
    QVERIFY2(module.root, qPrintable(module.whyNot));
    auto* player = qobject_cast<SoundPlayer*>(module.root);
    QVERIFY(player);
    for (int round = 0; round < 3; ++round) {
        for (const SoundCue cue : SoundCues)
            player->Play(cue);
        QTest::qWait(100);
    }
    qInstallMessageHandler(passOn);
    QVERIFY2(messages <= 1, qPrintable(QString::number(messages)));
}

QTEST_GUILESS_MAIN(SoundModuleTest)
#include "tst_SoundModule.moc"
