#pragma once

// Header-only, so that the core test binaries, which do not link the window
// test support library, can use it as well.

#include <QByteArray>
#include <QLatin1String>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

/// The text holds the part (a QString, QByteArray or QStringList and what
/// its contains() takes). A failure prints the whole text searched and the
/// part, so a report that changed shows how:
///
///     EXPECT_CONTAINS(report, "Accuracy of the Index = 0.5203");
#define EXPECT_CONTAINS(text, part) EXPECT_PRED_FORMAT2(::zev::test::containsText, text, part)
#define ASSERT_CONTAINS(text, part) ASSERT_PRED_FORMAT2(::zev::test::containsText, text, part)

namespace zev::test {

inline std::string printableText(const QString &text)
{
    return text.toStdString();
}

inline std::string printableText(const QByteArray &text)
{
    return text.toStdString();
}

inline std::string printableText(const QStringList &list)
{
    return "[" + list.join(QStringLiteral(" | ")).toStdString() + "]";
}

inline std::string printableText(QLatin1String text)
{
    return QString(text).toStdString();
}

inline std::string printableText(const QRegularExpression &pattern)
{
    return "/" + pattern.pattern().toStdString() + "/";
}

inline std::string printableText(QChar c)
{
    return QString(c).toStdString();
}

inline std::string printableText(const char *text)
{
    return text;
}

inline std::string printableText(char c)
{
    return std::string(1, c);
}

inline std::string printableText(const std::string &text)
{
    return text;
}

/// The predicate-format behind EXPECT_CONTAINS: true when text.contains(part).
template <typename Text, typename Part>
::testing::AssertionResult containsText(const char *textExpression, const char *partExpression, const Text &text,
                                        const Part &part)
{
    if (text.contains(part))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << textExpression << " does not contain " << partExpression << "\n  part: \""
                                         << printableText(part) << "\"\n  text: \"" << printableText(text) << "\"";
}

} // namespace zev::test
