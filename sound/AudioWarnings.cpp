#include "AudioWarnings.h"

#include <QtGlobal>
#include <QString>

#include <array>
#include <atomic>

namespace {

// How Qt 6's audio warnings begin (its PulseAudio service and sink, QSoundEffect).
constexpr std::array<const char*, 6> AudioWarningStarts{
    "PulseAudioService:", "Connection failure:", "Stream error:", "No audio device detected",
    "QAudioSink", "QSoundEffect"};

QtMessageHandler passOn = nullptr;
std::atomic<bool> audioWarningSaid{false};

bool IsAudioWarning(QtMsgType type, const QString& text)
{
    if (type != QtWarningMsg)
        return false;
    // Some are a QString handed to qWarning(), which puts it in quotes.
    const QStringView unquoted = QStringView(text).mid(text.startsWith(QLatin1Char('"')) ? 1 : 0);
    for (const char* start : AudioWarningStarts)
        if (unquoted.startsWith(QLatin1String(start)))
            return true;
    return false;
}

// PulseAudio calls back on a thread of its own: the flag is atomic.
void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (IsAudioWarning(type, text) && audioWarningSaid.exchange(true))
        return;
    passOn(type, context, text);
}

} // namespace

void SayAudioWarningsOnce()
{
    static const bool installed = [] {
        passOn = qInstallMessageHandler(FilterMessage);
        return true;
    }();
    Q_UNUSED(installed);
}
