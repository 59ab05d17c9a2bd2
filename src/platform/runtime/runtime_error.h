#pragma once
// Errors of the runtime, numbered as the classic desktop runtime numbered them,
// so that screens can catch and test them exactly as they were designed to.
#include <stdexcept>
#include <string>

namespace platform {

namespace err {
inline constexpr int IllegalCall = 5;
inline constexpr int Overflow = 6;          // e.g. an 8-bit value out of range
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int TypeMismatch = 13;     // a non-number read into a number
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileMode = 54;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIO = 57;
inline constexpr int InputPastEnd = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int PathFileAccess = 75;   // also: a path that leaves its root
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectRequired = 424;
inline constexpr int InvalidPicture = 481;  // unreadable or truncated bitmap
inline constexpr int ControlArrayElementExists = 360;
inline constexpr int ControlArrayElementMissing = 340;
}  // namespace err

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& detail)
        : std::runtime_error(detail), number_(number) {}
    int number() const noexcept { return number_; }
    // what() says what went wrong, naming the file or field concerned.

private:
    int number_;
};

}  // namespace platform
