#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QThread>

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp()
{
    thread_.reset(QThread::create([this] {
        FcInit();
        next_.acquire();
        // The list Qt would otherwise read on the window's first text; it keeps it.
        if (listFonts_)
            QFontDatabase::families();
    }));
    thread_->start();
}

FontWarmUp::~FontWarmUp() { Wait(); }

void FontWarmUp::ApplicationCreated()
{
    if (released_)
        return;
    listFonts_ = true;
    released_ = true;
    next_.release();
}

void FontWarmUp::Wait()
{
    if (!released_) {
        released_ = true;
        next_.release();
    }
    thread_->wait();
}
