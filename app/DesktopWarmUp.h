// Gets the desktop's fonts and session bus ready on a thread of its own while the program
// starts, so that building the window does not wait for them: fontconfig parses its
// configuration files (a noticeable part of the start) while the main thread connects to the
// display; once the application exists, the thread connects to the session bus, which the
// window's first control needs for the screen-reader bridge, and has Qt list every installed
// font.
// Qt's font database and its bus connections take calls from any thread and lock
// themselves, so a control that needs either before the thread is done waits for it.
// Fontconfig's own set-up does not: a second thread that asks for fonts while the first
// reads the configuration reads it all again beside it, and keeps whichever copy is done
// first. So the main thread waits for the configuration before its first text.
#pragma once

#include <QSemaphore>

#include <memory>

class QThread;

class DesktopWarmUp {
public:
    // Starts reading the font configuration at once: that needs no application object.
    DesktopWarmUp();
    ~DesktopWarmUp();
    DesktopWarmUp(const DesktopWarmUp&) = delete;
    DesktopWarmUp& operator=(const DesktopWarmUp&) = delete;

    // The bus and the font list need the application object: the thread goes on to them
    // once told that the application exists, and must be waited for before it goes.
    void ApplicationCreated();
    // Returns once fontconfig has read its configuration.
    void WaitForFontConfiguration();
    // Returns once the thread has finished; without ApplicationCreated() it stops after
    // the configuration.
    void Wait();

private:
    QSemaphore configurationRead_;
    bool configurationWaited_ = false;
    QSemaphore next_;
    bool applicationExists_ = false;
    bool released_ = false;
    std::unique_ptr<QThread> thread_;
};
