#include "DesktopWarmUp.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QThread>

#include <fontconfig/fontconfig.h>

DesktopWarmUp::DesktopWarmUp()
{
    thread_.reset(QThread::create([this] {
        FcInit();
        configurationRead_.release();
        next_.acquire();
        if (applicationExists_) {
            // Where no session bus runs, the first connection tries to start one, a fork
            // of the whole program; it is done here while the main thread builds the window.
            QDBusConnection::sessionBus();
            // The list Qt would otherwise read on the window's first text; it keeps it.
            QFontDatabase::families();
        }
    }));
    // At the program's own priority, not idle: the main thread waits for the thread when
    // it needs the fonts or the bus first, and at exit; an idle thread on a busy machine
    // would get no core at all, and the window's start and the program's end would wait
    // until the machine fell idle.
    thread_->start();
}

DesktopWarmUp::~DesktopWarmUp() { Wait(); }

void DesktopWarmUp::ApplicationCreated()
{
    if (released_)
        return;
    applicationExists_ = true;
    released_ = true;
    next_.release();
}

void DesktopWarmUp::WaitForFontConfiguration()
{
    if (!configurationWaited_) {
        configurationRead_.acquire();
        configurationWaited_ = true;
    }
}

void DesktopWarmUp::Wait()
{
    if (!released_) {
        released_ = true;
        next_.release();
    }
    thread_->wait();
}
