#include "SessionBusWarmUp.h"

#include <QDBusConnection>
#include <QThread>

SessionBusWarmUp::SessionBusWarmUp()
{
    thread_.reset(QThread::create([] { QDBusConnection::sessionBus(); }));
    // At the program's own priority, not idle: the main thread waits for the thread when it
    // needs the bus first, and at exit; an idle thread on a busy machine would get no core
    // at all, and the window's start and the program's end would wait until the machine
    // fell idle.
    thread_->start();
}

SessionBusWarmUp::~SessionBusWarmUp() { thread_->wait(); }
