/*
 * Gives each ErrorKind its user-facing text. The constructor stores that same text as the
 * runtime_error message, so what() and description() show the same words.
 */
#include "ZevError.h"

namespace zev {

ZevError::ZevError(ErrorKind kind) : std::runtime_error(describe(kind).toStdString()), m_kind(kind)
{}

QString ZevError::description() const
{
    return describe(m_kind);
}

QString ZevError::describe(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::TypeMismatch:
        return QStringLiteral("Type mismatch");
    case ErrorKind::Overflow:
        return QStringLiteral("Overflow");
    case ErrorKind::DivisionByZero:
        return QStringLiteral("Division by zero");
    case ErrorKind::InvalidArgument:
        return QStringLiteral("Invalid procedure call or argument");
    case ErrorKind::SubscriptOutOfRange:
        return QStringLiteral("Subscript out of range");
    }
    // Reached only for a value that is none of the five kinds, such as an integer cast to
    // ErrorKind.
    return QStringLiteral("Unknown error");
}

} // namespace zev
