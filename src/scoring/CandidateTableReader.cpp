#include "CandidateTableReader.h"

#include "PlainCandidateReader.h"
#include "common/LargePages.h"
#include "common/RunAside.h"
#include "common/Traits.h"
#include "datafile/TableRecords.h"
#include "trial/TrialColumnContent.h"
#include "trial/TrialNumberReader.h"

#include <QHash>

#include <algorithm>
#include <memory>

namespace zev {

namespace {

using Mark = TrialNumberReader::Mark;

// The trait a column heading names: by name (names given; the name as
// written first, then without regard to letter case) or by number.
int traitOfHeading(const QString &heading, const QStringList &names)
{
    const QString key = heading.trimmed();
    int folded = 0;
    for (int k = 1; k <= names.size(); ++k) {
        const QString name = names[k - 1].trimmed();
        if (name.isEmpty())
            continue;
        if (key == name)
            return k;
        if (folded == 0 && key.compare(name, Qt::CaseInsensitive) == 0)
            folded = k;
    }
    if (!names.isEmpty())
        return folded;
    for (int k = 1; k <= kMaxTraits; ++k)
        if (key == QString::number(k) || key.compare(defaultTraitName(k), Qt::CaseInsensitive) == 0)
            return k;
    return 0;
}

QString quoted(const QString &text)
{
    return QStringLiteral("\"%1\"").arg(text);
}

QString markName(Mark mark)
{
    return mark == Mark::Comma ? QStringLiteral("decimal comma") : QStringLiteral("decimal point");
}

// The candidates' identifiers, each to be used once: a table of indices
// into the identifiers read so far, by hash, open addressing. A slot holds
// the candidate and its identifier's hash (eight bytes, where a hash of
// strings would hold a copy of each), so identifiers are compared only when
// their hashes agree. Identifiers are compared as UTF-8, which is the same
// as comparing them as text.
class IdentifierIndex {
public:
    /// Asks for the slot an identifier of this hash is looked for first, so
    /// that a table larger than the cache is not waited on: the values of
    /// the record are read meanwhile.
    void prefetch(quint32 hash) const
    {
        if (!m_slots.empty())
            __builtin_prefetch(m_slots.data() + (hash & (m_slots.size() - 1)));
    }

    /// The candidate that already has the identifier, or -1; adds `candidate`
    /// when the identifier is new.
    int insert(const CandidateIds &ids, QByteArrayView id, quint32 hash, int candidate)
    {
        if (2 * (m_count + 1) > static_cast<qsizetype>(m_slots.size()))
            grow(2 * (m_count + 1));
        const size_t mask = m_slots.size() - 1;
        for (size_t k = hash & mask;; k = (k + 1) & mask) {
            Slot &slot = m_slots[k];
            if (slot.candidate < 0) {
                slot = {candidate, hash};
                ++m_count;
                return -1;
            }
            if (slot.hash == hash && ids.utf8(slot.candidate) == id)
                return slot.candidate;
        }
    }

    /// Makes room for `count` identifiers at once.
    void reserve(qint64 count)
    {
        if (2 * count > static_cast<qint64>(m_slots.size()))
            grow(2 * count);
    }

private:
    struct Slot {
        int candidate = -1;
        quint32 hash = 0;
    };

    void grow(qint64 atLeast)
    {
        size_t size = std::max<size_t>(1024, m_slots.size());
        while (static_cast<qint64>(size) < atLeast)
            size *= 2;
        std::vector<Slot> old = std::move(m_slots);
        m_slots.reserve(size);
        adviseLargePages(m_slots.data(), size * sizeof(Slot));
        m_slots.assign(size, Slot());
        const size_t mask = m_slots.size() - 1;
        for (const Slot &slot : old) {
            if (slot.candidate < 0)
                continue;
            size_t k = slot.hash & mask;
            while (m_slots[k].candidate >= 0)
                k = (k + 1) & mask;
            m_slots[k] = slot;
        }
    }

    std::vector<Slot> m_slots;
    qsizetype m_count = 0;
};

// Reads the candidates record by record: only the identifiers and the
// numbers are kept.
class Reader {
public:
    enum class Result {
        Read,
        Refused,
        Restart,    ///< read the file again from its start (now as Windows-1252)
        ReadSlowly, ///< not every line is plain: read the file again, a record at a time
    };

    /// plainFirst: the lines are read as plain lines (PlainCandidateLines)
    /// as long as they are.
    Reader(TableRecords &records, const QStringList &names, const QLocale &locale, bool plainFirst, QString *error)
        : m_records(records), m_names(names), m_locale(locale), m_numbers(FieldSeparator::Comma, locale),
          m_plainFirst(plainFirst), m_error(error)
    {}

    Result read(const QString &source, std::optional<CandidateTable> &table)
    {
        m_table.source = source;
        TableRecords::Next next = m_records.start();
        if (next != TableRecords::Next::Record)
            return ended(next);
        m_numbers = TrialNumberReader(m_records.separator(), m_locale);
        if (!readHeadings())
            return refused();
        if (m_plainFirst)
            return readPlain(table);
        if (m_records.separator() == FieldSeparator::Tab) {
            const Result surveyed = survey();
            if (surveyed != Result::Read)
                return surveyed;
        }
        m_contents.resize(m_valueColumns.size());
        m_firstPointField.resize(m_valueColumns.size());
        m_firstPointLine.resize(m_valueColumns.size());
        int record = 0;
        while ((next = m_records.next()) == TableRecords::Next::Record) {
            if (record == kRecordsBeforeEstimate)
                reserve(m_records.estimatedRecords(record), m_table.ids.utf8(record - 1).size());
            if (!readCandidate(record++))
                return refused();
        }
        if (next != TableRecords::Next::End)
            return ended(next);
        if (!checkThousands())
            return refused();
        if (m_table.ids.isEmpty()) {
            fail(QStringLiteral("The candidate table names its columns on line %1 but lists no candidates "
                                "below.")
                     .arg(m_records.headerLine()));
            return refused();
        }
        table = std::move(m_table);
        return Result::Read;
    }

private:
    // After how many candidates the table's length is judged from the bytes
    // they took, to make room for all at once instead of growing by doubling.
    static constexpr int kRecordsBeforeEstimate = 256;

    // Room for about `estimate` candidates whose identifiers take about
    // `idBytes` bytes each, and for the index of their identifiers when
    // they are checked one by one.
    void reserve(qint64 estimate, qint64 idBytes, bool index = true)
    {
        const qint64 columns = std::max<qint64>(1, static_cast<qint64>(m_valueColumns.size()));
        const qint64 count = std::min(estimate + estimate / 32 + 16, kMaxTableValues / columns + 1);
        for (std::vector<double> &column : m_table.columns) {
            column.reserve(static_cast<size_t>(count));
            adviseLargePages(column.data(), column.capacity() * sizeof(double));
        }
        m_table.ids.reserve(count, count * (idBytes + 1));
        m_table.lines.reserve(static_cast<size_t>(count));
        adviseLargePages(m_table.lines.data(), m_table.lines.capacity() * sizeof(int));
        if (index)
            m_ids.reserve(count);
    }

    // The records below the header as plain lines, two threads at once.
    // Whatever is not plain, or would be refused (an identifier used twice,
    // decimals written two ways, points that may be thousands, too many
    // values, no candidates), is left to the record-by-record reading,
    // which says why. A TAB-separated table needs no survey of its decimal
    // mark here: plain numbers in it use the user's mark or none.
    Result readPlain(std::optional<CandidateTable> &table)
    {
        std::vector<int> roles(static_cast<size_t>(m_records.columns().size()), -1);
        for (size_t v = 0; v < m_valueColumns.size(); ++v)
            roles[static_cast<size_t>(m_valueColumns[v])] = static_cast<int>(v);
        const PlainCandidateLines lines(m_records.separator(), std::move(roles),
                                        static_cast<int>(m_valueColumns.size()), m_numbers);
        PlainCandidateReader reader(m_records.file(), lines);
        bool ended = false;
        QByteArray unread = m_records.takeUnread(&ended);
        const int firstLine = m_records.nextLine();
        const auto take = [this](const PlainCandidateLines::Batch &batch, int line) { return takeBatch(batch, line); };
        switch (reader.read(std::move(unread), ended, firstLine, take)) {
        case PlainCandidateReader::Result::Read:
            break;
        case PlainCandidateReader::Result::NotPlain:
            return Result::ReadSlowly;
        case PlainCandidateReader::Result::Restart:
            return Result::Restart;
        case PlainCandidateReader::Result::Failed:
            fail(reader.error());
            return Result::Refused;
        }
        const bool bothMarks = m_sawPoint && m_sawComma;
        const bool pointsMayBeThousands = m_sawPoint && m_records.separator() == FieldSeparator::Semicolon;
        if (m_table.ids.isEmpty() || bothMarks || pointsMayBeThousands || !m_table.ids.allDistinct())
            return Result::ReadSlowly;
        table = std::move(m_table);
        return Result::Read;
    }

    // A part read as plain lines onto the table; false when the bound on
    // the values held is passed.
    bool takeBatch(const PlainCandidateLines::Batch &batch, int firstLine)
    {
        const qint64 count = batch.ids.size();
        if (m_table.ids.isEmpty() && count > 0)
            reserve(count * std::max<qint64>(1, m_records.file().byteSize()) / std::max<qint64>(1, batch.bytes),
                    batch.ids.utf8(count - 1).size(), false);
        if ((m_table.ids.size() + count) * static_cast<qint64>(m_valueColumns.size()) > kMaxTableValues)
            return false;
        // The values are copied on the other core while the identifiers are
        // on this one.
        std::future<void> values = runAside([this, &batch, firstLine] {
            for (const int line : batch.lines)
                m_table.lines.push_back(firstLine + line);
            for (size_t v = 0; v < m_table.columns.size(); ++v)
                m_table.columns[v].insert(m_table.columns[v].end(), batch.columns[v].begin(),
                                          batch.columns[v].end());
        });
        m_table.ids.append(batch.ids);
        values.get();
        m_sawPoint = m_sawPoint || batch.point;
        m_sawComma = m_sawComma || batch.comma;
        return true;
    }

    Result ended(TableRecords::Next next)
    {
        if (next == TableRecords::Next::Restart)
            return Result::Restart;
        *m_error = m_records.refusal();
        return Result::Refused;
    }

    // A refusal quotes the text as decoded: a file that turns out not to be
    // UTF-8 further on is read again as Windows-1252 first.
    Result refused() { return m_records.rereadAsCp1252() ? Result::Restart : Result::Refused; }

    void fail(const QString &text) { *m_error = text; }

    // A TAB-separated table is read with the user's decimal mark unless its
    // values plainly use the other one: a first pass decides, as far as it
    // must, and the table is read again from its start.
    Result survey()
    {
        bool other = false;
        TableRecords::Next next;
        while ((next = m_records.next()) == TableRecords::Next::Record) {
            for (const int c : m_valueColumns) {
                const QString field = m_records.text(c);
                if (m_numbers.usesUserMark(field))
                    return restartAfterSurvey(false);
                other = other || m_numbers.plainlyUsesOtherMark(field);
            }
        }
        if (next != TableRecords::Next::End)
            return ended(next);
        return restartAfterSurvey(other);
    }

    Result restartAfterSurvey(bool otherMark)
    {
        if (otherMark)
            m_numbers.takeOtherMark();
        if (!m_records.rewind()) {
            *m_error = QStringLiteral("The table could not be read again from its start.");
            return Result::Refused;
        }
        const TableRecords::Next next = m_records.start();
        return next == TableRecords::Next::Record ? Result::Read : ended(next);
    }

    QString place(int line, int column) const
    {
        return QStringLiteral("Line %1, %2").arg(line).arg(m_records.columnLabel(column));
    }

    bool readHeadings()
    {
        const QStringList &columns = m_records.columns();
        QHash<int, int> columnOfTrait;
        for (int c = 1; c < columns.size(); ++c) {
            const int trait = traitOfHeading(columns[c], m_names);
            if (trait == 0) {
                m_table.unusedColumns.append(m_records.columnName(c));
                continue;
            }
            if (columnOfTrait.contains(trait)) {
                fail(QStringLiteral("Line %1: %2 and %3 both hold trait %4 (%5).")
                         .arg(m_records.headerLine())
                         .arg(m_records.columnLabel(columnOfTrait[trait]), m_records.columnLabel(c))
                         .arg(trait)
                         .arg(traitNameOrDefault(m_names, trait)));
                return false;
            }
            columnOfTrait.insert(trait, c);
            m_valueColumns.push_back(c);
            m_table.traits.push_back(trait);
            m_table.columns.emplace_back();
        }
        if (m_valueColumns.empty()) {
            fail(QStringLiteral("Line %1 must name the identifier column and then columns of traits %2; no column "
                                "is named after a trait.")
                     .arg(m_records.headerLine())
                     .arg(m_names.isEmpty()
                              ? QStringLiteral("by number (1, 2, … or Trait 1, …)")
                              : QStringLiteral("by name (") + m_names.join(QStringLiteral(", ")) + QLatin1Char(')')));
            return false;
        }
        return true;
    }

    // A semicolon table with no decimal comma cannot tell "1.889" (a
    // decimal) from "1.889" (thousands) in a column that also holds "947".
    bool checkThousands()
    {
        if (m_records.separator() != FieldSeparator::Semicolon || m_firstMark == Mark::Comma)
            return true;
        for (size_t v = 0; v < m_contents.size(); ++v) {
            if (m_contents[v].faultRecord(m_contents[v].verdict(true)) < 0)
                continue;
            fail(QStringLiteral("%1: %2 may be a decimal or a number in thousands: the column mixes numbers with "
                                "and without a point, every point stands before three digits, and no number in the "
                                "table has a decimal comma. Export the table with decimal commas and without "
                                "thousands separators, or as a comma-separated table.")
                     .arg(place(m_firstPointLine[v], m_valueColumns[v]), quoted(m_firstPointField[v])));
            return false;
        }
        return true;
    }

    // A line is judged in this order: its identifier (missing, then used
    // before), the bound on the values held, then its values. The values are
    // read while the identifier's slot in the index is fetched from memory,
    // and a fault found among them is said only when the identifier passed.
    bool readCandidate(int record)
    {
        const int line = m_records.line();
        const QString id = m_records.text(0);
        if (id.isEmpty()) {
            fail(QStringLiteral("%1: the candidate has no identifier.").arg(place(line, 0)));
            return false;
        }
        const QByteArray utf8 = id.toUtf8();
        const quint32 hash = CandidateIds::hashOf(utf8);
        m_ids.prefetch(hash);
        const bool valuesRead = readValues(record, line, id);
        const int previous = m_ids.insert(m_table.ids, utf8, hash, static_cast<int>(m_table.ids.size()));
        if (previous >= 0) {
            fail(QStringLiteral("Line %1: the identifier %2 was already used on line %3.")
                     .arg(line)
                     .arg(quoted(id))
                     .arg(m_table.lines[static_cast<size_t>(previous)]));
            return false;
        }
        if (static_cast<qint64>(m_table.ids.size() + 1) * static_cast<qint64>(m_valueColumns.size())
            > kMaxTableValues) {
            fail(QStringLiteral("Line %1: the table holds more than %2 values; ZEV reads candidate tables of up to "
                                "%2 values (for example 1,000,000 candidates of 20 traits).")
                     .arg(line)
                     .arg(QLocale(QLocale::English).toString(kMaxTableValues)));
            return false;
        }
        if (!valuesRead)
            return false;
        m_table.ids.append(QByteArrayView(utf8));
        m_table.lines.push_back(line);
        return true;
    }

    // The record's values onto the columns; false, with the fault said, at
    // the first that cannot be read.
    bool readValues(int record, int line, const QString &id)
    {
        for (size_t v = 0; v < m_valueColumns.size(); ++v) {
            const int column = m_valueColumns[v];
            TrialNumberReader::Number number;
            if (m_records.isAscii(column) && m_numbers.readPlainAscii(m_records.field(column), number)) {
                if (!checkMark(number.mark, column, line))
                    return false;
                m_contents[v].add(m_records.field(column), number, record);
            } else {
                const QString field = m_records.text(column);
                number = m_numbers.read(field);
                if (!checkValue(number, field, line, column, id))
                    return false;
                m_contents[v].add(field, number, record);
            }
            if (number.mark == Mark::Point && m_firstPointLine[v] == 0) {
                m_firstPointField[v] = m_records.text(column);
                m_firstPointLine[v] = line;
            }
            m_table.columns[v].push_back(number.value);
        }
        return true;
    }

    bool checkValue(const TrialNumberReader::Number &number, const QString &field, int line, int column,
                    const QString &id)
    {
        switch (number.reading) {
        case TrialNumberReader::Reading::Missing:
            fail(QStringLiteral("%1: the value of candidate %2 is missing.").arg(place(line, column), quoted(id)));
            return false;
        case TrialNumberReader::Reading::NotANumber:
            fail(QStringLiteral("%1: %2 (candidate %3) is not a number; %4.")
                     .arg(place(line, column), quoted(field), quoted(id), m_numbers.decimalRule()));
            return false;
        case TrialNumberReader::Reading::Number:
            break;
        }
        return checkMark(number.mark, column, line);
    }

    // A table writes its decimals one way; in one with decimal commas a point
    // would be a group separator, so a mixture is not guessed at.
    bool checkMark(Mark mark, int column, int line)
    {
        if (mark == Mark::None || mark == m_firstMark)
            return true;
        const QString field = m_records.text(column);
        if (m_firstMark == Mark::None) {
            m_firstMark = mark;
            m_firstMarkField = field;
            m_firstMarkLine = line;
            m_firstMarkColumn = column;
            return true;
        }
        fail(QStringLiteral("%1: %2 has a %3, but %4 (line %5, %6) has a %7. A table writes its decimals one way; "
                            "ZEV does not guess which is meant.")
                 .arg(place(line, column), quoted(field), markName(mark), quoted(m_firstMarkField))
                 .arg(m_firstMarkLine)
                 .arg(m_records.columnLabel(m_firstMarkColumn), markName(m_firstMark)));
        return false;
    }

    TableRecords &m_records;
    const QStringList &m_names;
    QLocale m_locale;
    TrialNumberReader m_numbers;
    bool m_plainFirst;
    QString *m_error;
    bool m_sawPoint = false; ///< plain lines: a number has a decimal point
    bool m_sawComma = false; ///< plain lines: a number has a decimal comma
    std::vector<int> m_valueColumns;
    IdentifierIndex m_ids;
    Mark m_firstMark = Mark::None;
    QString m_firstMarkField;
    int m_firstMarkLine = 0;
    int m_firstMarkColumn = 0;
    CandidateTable m_table;
    std::vector<TrialColumnContent> m_contents; ///< per value column, for the thousands check
    std::vector<QString> m_firstPointField;     ///< per value column, its first number with a point
    std::vector<int> m_firstPointLine;
};

} // namespace

std::optional<CandidateTable> CandidateTableReader::read(const QString &text, const QStringList &traitNames,
                                                         const QString &source, const QLocale &locale, QString *error,
                                                         Way way)
{
    const std::unique_ptr<TableFile> table = TableFile::ofText(text);
    return read(*table, traitNames, source, locale, error, way);
}

std::optional<CandidateTable> CandidateTableReader::read(TableFile &file, const QStringList &traitNames,
                                                         const QString &source, const QLocale &locale, QString *error,
                                                         Way way)
{
    if (!file.restart(error))
        return std::nullopt;
    bool plainFirst = way == Way::PlainLinesFirst;
    for (;;) {
        TableRecords records(file);
        std::optional<CandidateTable> table;
        switch (Reader(records, traitNames, locale, plainFirst, error).read(source, table)) {
        case Reader::Result::Read:
            return table;
        case Reader::Result::Refused:
            return std::nullopt;
        case Reader::Result::Restart:
            break; // read again from the start, as Windows-1252
        case Reader::Result::ReadSlowly:
            plainFirst = false;
            if (!file.restart(error))
                return std::nullopt;
            break;
        }
    }
}

} // namespace zev
