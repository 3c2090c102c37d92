// The error that the platform layer raises when a file cannot be written or a text is not a
// number. The command that caused it stops there; the window shows the message in its error
// box, with the application title as caption, worded in the player's language from what
// failed and on what.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class PlatformError : public std::runtime_error {
public:
    enum class Kind { Other, CannotWrite, NotAnInteger };

    // An error said in English alone.
    explicit PlatformError(const std::string& message)
        : PlatformError(Kind::Other, message, {})
    {
    }
    // "Unable to write to <path>"
    static PlatformError CannotWrite(const std::string& path)
    {
        return {Kind::CannotWrite, "Unable to write to " + path, path};
    }
    // "'<text>' is not a valid integer value"
    static PlatformError NotAnInteger(std::string_view text)
    {
        const std::string subject(text);
        return {Kind::NotAnInteger, "'" + subject + "' is not a valid integer value", subject};
    }

    // The whole message; what() ends at a zero byte that a value read from a file may hold.
    const std::string& Message() const { return message_; }
    Kind WhatFailed() const { return kind_; }
    // The path that could not be written, or the text that is not a number.
    const std::string& Subject() const { return subject_; }

private:
    PlatformError(Kind kind, const std::string& message, std::string subject)
        : std::runtime_error(message), kind_(kind), message_(message), subject_(std::move(subject))
    {
    }

    Kind kind_;
    std::string message_;
    std::string subject_;
};

// The text of the error box: the message with a full stop at its end. A message that already
// ends in one keeps it single.
std::string ErrorBoxText(const PlatformError& error);
