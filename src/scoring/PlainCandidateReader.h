#pragma once

#include "PlainCandidateLines.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace zev {

class TableFile;

/// Reads the records of a candidate table below its header in large pieces,
/// each split at a line end into two parts that two threads read at once
/// (PlainCandidateLines); the parts are handed on in table order. A table
/// of a million candidates is read in a fraction of the time a record at a
/// time takes, and only the current piece of its text is held.
class PlainCandidateReader {
public:
    enum class Result {
        Read,     ///< every line was plain and taken
        NotPlain, ///< a line is not of the plain form, or the taker declined a part
        Restart,  ///< the file is read again from its start (as Windows-1252)
        Failed,   ///< the file could not be read, or the reading was cancelled; see error()
    };

    /// Takes one part: its batch, and the line of the text the part begins
    /// on. Returning false stops the reading (NotPlain).
    using Taker = std::function<bool(const PlainCandidateLines::Batch &batch, int firstLine)>;

    PlainCandidateReader(TableFile &file, const PlainCandidateLines &lines) : m_file(file), m_lines(lines) {}

    /// unread: the text read past the header and not yet split; ended: it
    /// runs to the table's end; firstLine: the line it begins on.
    Result read(QByteArray unread, bool ended, int firstLine, const Taker &take);
    const QString &error() const { return m_error; }

private:
    std::optional<Result> readPiece(QByteArray &text, bool &ended);

    TableFile &m_file;
    const PlainCandidateLines &m_lines;
    QString m_error;
};

} // namespace zev
