#pragma once
// Exceptions and text conversion. An exception that escapes an event handler
// ends in the application's error box (see events.h).
#include <cstdint>
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string &message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// Text that is no whole number.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// An optional sign and decimal digits, within the signed 32-bit range.
// Anything else raises EConvertError "'<text>' is not a valid integer value.".
std::int32_t StrToInt(const std::string &text);

std::string IntToStr(std::int32_t value);
