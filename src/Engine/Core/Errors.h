#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// The base of every error that the engine and the game raise on purpose.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A bad argument. The message ends with the parameter's name.
class ArgumentError : public Error {
public:
    explicit ArgumentError(std::string_view parameter, std::string_view message = "Value is not valid.");
};

class ArgumentNullError final : public ArgumentError {
public:
    explicit ArgumentNullError(std::string_view parameter, std::string_view message = "Value cannot be null.")
        : ArgumentError(parameter, message) {}
};

class ArgumentOutOfRangeError final : public ArgumentError {
public:
    explicit ArgumentOutOfRangeError(std::string_view parameter,
                                     std::string_view message = "Value is out of range.")
        : ArgumentError(parameter, message) {}
};

class NotImplementedError final : public Error {
public:
    explicit NotImplementedError(const std::string& message = "The operation is not implemented.")
        : Error(message) {}
};

// clang-format off
class DivideByZeroError final : public Error { using Error::Error; };
class FormatError final : public Error { using Error::Error; };
class IndexOutOfRangeError final : public Error { using Error::Error; };
class InvalidCastError final : public Error { using Error::Error; };
class InvalidOperationError final : public Error { using Error::Error; };
class IoError final : public Error { using Error::Error; };
class KeyNotFoundError final : public Error { using Error::Error; };
class OverflowError final : public Error { using Error::Error; };
/// JSON that cannot be parsed or does not fit its type. The message names the file and the path in it.
class LoadError final : public Error { using Error::Error; };
/// A link was followed that is empty or whose target is destroyed.
class MissingObjectError final : public Error { using Error::Error; };
// clang-format on

}  // namespace engine
