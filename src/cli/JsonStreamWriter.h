#pragma once

#include "OutputSink.h"

#include <QLatin1StringView>
#include <QString>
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

private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);
    void indent(int level);

    OutputSink &m_sink;
    int m_baseLevel;
    std::vector<int> m_counts; ///< values written so far in each open container
    bool m_afterKey = false;
};

} // namespace zev
