/*
 * Adds a missing full stop; an empty message becomes ".".
 */
#include "PlatformError.h"

std::string ErrorBoxText(const PlatformError& error)
{
    std::string text = error.Message();
    if (!text.ends_with('.'))
        text += '.';
    return text;
}
