// The error that the platform layer raises when a file cannot be written or a text is not a
// number. The command that caused it stops there; the window shows the message in its error
// box, with the application title as caption.
#pragma once

#include <stdexcept>
#include <string>

class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& message)
        : std::runtime_error(message), message_(message)
    {
    }

    // The whole message; what() ends at a zero byte that a value read from a file may hold.
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// The text of the error box: the message with a full stop at its end. A message that already
// ends in one keeps it single.
std::string ErrorBoxText(const PlatformError& error);
