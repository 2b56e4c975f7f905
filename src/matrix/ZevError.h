#pragma once

#include <QString>
#include <stdexcept>

namespace zev {

/// The kinds of run-time error an index construction can meet. Each carries
/// the description that the construction's error message shows the user.
enum class ErrorKind {
    TypeMismatch,        ///< empty or non-numeric text where a number is needed
    Overflow,            ///< a whole number outside 16 bits, or a non-finite result
    DivisionByZero,      ///< x / 0, including 0 / 0
    InvalidArgument,     ///< square root of a negative number
    SubscriptOutOfRange, ///< a matrix cell, grid cell or box index that does not exist
};

/// A run-time error raised inside the matrix routines, the number conversions
/// or a construction. Constructions catch it and show its description.
class ZevError : public std::runtime_error {
public:
    explicit ZevError(ErrorKind kind);

    ErrorKind kind() const { return m_kind; }
    /// The user-facing description, for example "Division by zero".
    QString description() const;

    static QString describe(ErrorKind kind);

private:
    ErrorKind m_kind;
};

} // namespace zev
