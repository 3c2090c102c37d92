// Reads the desktop's fonts on a thread of its own while the program starts, so that the
// window's first text does not wait for them: fontconfig parses its configuration files,
// some 15 ms of work, and Qt then lists every installed font, while the main thread
// connects to the display and builds the window. Qt's font database takes calls from any
// thread and locks itself, so text that needs a font before the thread is done waits for it.
#pragma once

#include <QSemaphore>

#include <memory>

class QThread;

class FontWarmUp {
public:
    // Starts reading the font configuration at once: that needs no application object.
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Qt's font list needs the application object: the thread goes on to it once told that
    // the application exists, and must be waited for before the application goes.
    void ApplicationCreated();
    // Returns once the thread has finished; without ApplicationCreated() it stops after
    // the configuration.
    void Wait();

private:
    QSemaphore next_;
    bool listFonts_ = false;
    bool released_ = false;
    std::unique_ptr<QThread> thread_;
};
