#pragma once

#include "DelimitedReader.h"
#include "FieldSeparator.h"
#include "TableFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zev {

/// The records of a table file, one at a time: the header line first, then
/// every record below it, split in place by DelimitedReader from the
/// pieces TableFile hands out. Nothing of a record is kept once the next is
/// read, so memory does not grow with the table.
///
/// The separator is found from the header line: a TAB (what a spreadsheet
/// copies) wins over a semicolon, a semicolon over a comma; separators inside
/// double quotes do not count. When that separator does not split the first
/// lines into a table (a header of two columns or more, lines of two fields
/// up to as many) and another one does, the other one is taken: a ";" or a
/// TAB inside a column name ("yield;kg") does not make the separator. A first
/// line "sep=;" names it, as spreadsheets write it. Lines whose fields are
/// all empty are skipped. A record shorter than the header reads as padded
/// with empty fields (some programs drop trailing empty cells); one longer
/// than the header is refused unless the surplus fields are empty.
class TableRecords {
public:
    enum class Next {
        Record,  ///< a record was read
        End,     ///< no more records
        Restart, ///< the file is read again from the start (as Windows-1252): call start() again
        Refused, ///< refusal() tells why and where
    };

    /// The longest record read: a record that runs on beyond it is refused
    /// (a field's opening quote that is not closed takes in the rest of the
    /// file).
    static constexpr qsizetype kMaxRecordBytes = 64 * 1024 * 1024;

    explicit TableRecords(TableFile &file) : m_file(file) {}

    /// Finds the separator and reads the header. Refused: a quoting fault,
    /// a header naming fewer than two columns, a text with no header.
    Next start();
    /// The next record.
    Next next();
    /// Starts over from the beginning of the file (a second pass); start()
    /// must follow.
    bool rewind();
    /// About how many records the whole table holds, judged from the
    /// `recordsRead` records read so far and the bytes they took: for
    /// reserving room, never for a decision.
    qint64 estimatedRecords(qint64 recordsRead) const;
    /// For a reader that splits the rest of the table itself: the text read
    /// past the header (or the last record) and not split yet, and whether
    /// the table ends with it. Nothing more is read through this object.
    QByteArray takeUnread(bool *ended);
    /// The line the text after the last record (or the header) begins on.
    int nextLine() const { return m_reader.line(); }
    TableFile &file() { return m_file; }
    /// See TableFile::rereadAsCp1252: before a reader refuses a record.
    bool rereadAsCp1252() { return m_file.rereadAsCp1252(); }

    FieldSeparator separator() const { return m_separator; }
    const QStringList &columns() const { return m_columns; }
    int headerLine() const { return m_headerLine; }
    /// The line of the text the record starts on (1-based).
    int line() const { return m_reader.recordLine(); }

    /// The fields of the record, one per column (an empty one for a column
    /// the record has no field for).
    QByteArrayView field(int column) const;
    bool isAscii(int column) const { return column >= m_reader.fieldCount() || m_reader.isAscii(column); }
    QString text(int column) const { return column < m_reader.fieldCount() ? m_reader.text(column) : QString(); }

    const QString &refusal() const { return m_refusal; }
    int refusalLine() const { return m_refusalLine; }
    const QString &refusalColumn() const { return m_refusalColumn; }

    /// The column as a sentence names it: column "yield", or column 3.
    QString columnLabel(int column) const { return DelimitedReader::columnLabel(m_columns, column); }
    QString columnName(int column) const { return DelimitedReader::columnName(m_columns, column); }

    /// The separator of a table whose text begins so; *hintLength is set to
    /// the length of a "sep=" line to skip (0 when there is none).
    static FieldSeparator separatorOf(QStringView head, qsizetype *hintLength);

private:
    Next step();
    Next nextNonEmpty();
    Next refuse(const QString &text, int line, const QString &column);
    Next pieceEnded(TableFile::Piece piece);

    TableFile &m_file;
    QByteArray m_buffer;
    qsizetype m_position = 0;
    qint64 m_dropped = 0; ///< bytes of the text already dropped from the buffer's front
    bool m_final = false;
    DelimitedReader m_reader{FieldSeparator::Comma, 1};
    FieldSeparator m_separator = FieldSeparator::Comma;
    QStringList m_columns;
    int m_headerLine = 1;
    QString m_refusal;
    int m_refusalLine = 0;
    QString m_refusalColumn;
};

} // namespace zev
