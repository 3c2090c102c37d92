#include "DesktopWarmUp.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QThread>

#include <fontconfig/fontconfig.h>

DesktopWarmUp::DesktopWarmUp()
{
    thread_.reset(QThread::create([this] {
        FcInit();
        next_.acquire();
        if (applicationExists_) {
            // Where no session bus runs, the first connection tries to start one, a fork
            // of the whole program; it is done here while the main thread builds the window.
            QDBusConnection::sessionBus();
            // The list Qt would otherwise read on the window's first text; it keeps it.
            QFontDatabase::families();
        }
    }));
    // At idle priority: on a machine with few cores, the window's start must not wait for
    // a core while the thread runs; the X server answering the main thread needs one too.
    thread_->start(QThread::IdlePriority);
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

void DesktopWarmUp::Wait()
{
    if (!released_) {
        released_ = true;
        next_.release();
    }
    thread_->wait();
}
