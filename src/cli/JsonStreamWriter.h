#pragma once

#include "OutputSink.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <string>
#include <vector>

namespace zev {

/// Writes JSON piece by piece in exactly the form QJsonDocument::toJson
/// (Indented) gives it: four blanks a level, "key": value, numbers at full
/// precision (the shortest text that reads back to the same double), so a
/// ranking of a million candidates is written as it goes and reads the same
/// as one built with Qt's JSON classes.
///
/// The caller names an object's keys in the order Qt keeps them: sorted by
/// their UTF-16 code units (capitals first: "R", "RE", "b", "rIH").
class JsonStreamWriter {
public:
    /// level: the indentation level of the first value (0 for a document).
    JsonStreamWriter(OutputSink &sink, int level);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    /// The key of the next value, inside an object.
    void key(QLatin1StringView name);

    void value(double number);
    void value(int number);
    void value(bool truth);
    void value(const QString &text);
    void null();

    /// Puts in `count` elements of the open array made elsewhere (rows made
    /// on another thread), their text exactly as this writer would write
    /// them at openLevel() + 1, beginning with ",\n" unless they are the
    /// array's first.
    void writeElements(QByteArrayView text, qsizetype count);
    /// The level of the innermost open array or object.
    int openLevel() const { return m_baseLevel + static_cast<int>(m_counts.size()) - 1; }

    /// The most characters numberText() writes.
    static constexpr qsizetype kNumberTextSize = 32;
    /// Writes a number as value() writes it into `text` (room for
    /// kNumberTextSize characters); returns its length.
    static qsizetype numberText(double number, char *text);
    /// Whether a text needs no escaping: printable ASCII but the quote and
    /// the backslash.
    static bool isPlainText(QByteArrayView text);
    /// A text given as valid UTF-8, quoted and escaped as value() writes it.
    static void appendText(std::string &out, QByteArrayView text);

private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);
    void indent(int level);

    OutputSink &m_sink;
    int m_baseLevel;
    std::vector<qsizetype> m_counts; ///< values written so far in each open container
    bool m_afterKey = false;
};

} // namespace zev
