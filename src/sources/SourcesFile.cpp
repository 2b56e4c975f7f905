/*
 * Parses a comma-, semicolon- or TAB-delimited sources file into a SourceSet and stops at the
 * first fault with a sentence naming the line of the breeder's file. parse removes a byte-order
 * mark, adds the fixed header when the file has none, and hands the text to DelimitedTable. Reader
 * then checks the header, turns each record into a source, and only after every line is read
 * applies the q values taken from q:SOURCE columns, because a q may name a source on a later line.
 * Every refusal is thrown as Refused and caught once in parse. The line offset takes back the
 * added header so the numbers match the file as written.
 */
#include "SourcesFile.h"

#include "common/NumberText.h"
#include "datafile/InputFile.h"
#include "datafile/TextFileCodec.h"
#include "trial/DelimitedTable.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace zev {

namespace {

// This is also the header put in front of a file that lacks one, and the column list quoted in
// refusals.
const QString kHeader = QStringLiteral("source,n,traits,common environment");
const QString kQPrefix = QStringLiteral("q:");
constexpr int kFixedColumns = 4;

// Refusals travel as this exception so that helpers nested deep in reading can stop at once; only
// parse catches it.
struct Refused {
    SourcesRefusal refusal;
};

[[noreturn]] void refuse(int line, const QString &text)
{
    throw Refused{{line, QStringLiteral("Line %1: %2.").arg(line).arg(text)}};
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool isHeader(const QString &text)
{
    const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
    // Only the first field of the first line is looked at, split at any comma, semicolon or TAB,
    // so the header is recognised before the delimiter is known. "Source;n;…" counts as a header;
    // "own,1,1," does not.
    const QString first = firstLine.section(QRegularExpression(QStringLiteral("[,;\\t]")), 0, 0).trimmed();
    return first.compare(QLatin1String("source"), Qt::CaseInsensitive) == 0;
}

/// A relationship given between two sources on one line.
struct GivenRelationship {
    int line;
    QString first;
    QString second;
    double q;
};

class Reader {
public:
    Reader(const DelimitedTable &table, int lineOffset, const QStringList &traitNames)
        : m_table(table), m_offset(lineOffset), m_traitNames(traitNames)
    {}

    SourceSet read()
    {
        // The header is read first because it sets m_aColumn, m_wColumn and m_qColumns, which
        // readSource uses. Then come the records, then the q values, then the check that every
        // custom source has its relationships.
        readHeader();
        // A header with no records after it is refused at the header's line.
        if (m_table.recordCount() == 0)
            refuse(m_table.headerLine - m_offset, QStringLiteral("the file names no source after its header"));
        for (qsizetype r = 0; r < m_table.recordCount(); ++r)
            readSource(m_table.record(r), m_table.lines[static_cast<size_t>(r)] - m_offset);
        // The q values are applied only now, once every source exists, so a q:SOURCE column may
        // name a source given further down.
        for (const GivenRelationship &given : m_given)
            relate(given);
        requireCustomRelationships();
        return m_sources;
    }

private:
    // simplified collapses runs of whitespace, so a header cell "common   environment" still
    // matches.
    QString column(int k) const { return m_table.columns[k].simplified(); }

    void readHeader()
    {
        const int line = m_table.headerLine - m_offset;
        static const char *const fixed[kFixedColumns] = {"source", "n", "traits", "common environment"};
        // The first four columns must have exactly these names, in this order, ignoring case. Any
        // extra columns come only after them.
        for (int k = 0; k < kFixedColumns; ++k)
            if (k >= m_table.columns.size() || column(k).compare(QLatin1String(fixed[k]), Qt::CaseInsensitive) != 0)
                refuse(line, QStringLiteral("the header names the columns %1 first, then a, w and q:SOURCE as "
                                            "custom sources need them")
                                 .arg(kHeader));
        for (int k = kFixedColumns; k < m_table.columns.size(); ++k) {
            const QString name = column(k);
            if (name.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0)
                m_aColumn = k;
            else if (name.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0)
                m_wColumn = k;
            else if (name.startsWith(kQPrefix, Qt::CaseInsensitive) && name.size() > kQPrefix.size())
                m_qColumns.insert(k, canonicalName(name.mid(kQPrefix.size())));
            else
                refuse(line, QStringLiteral("the column %1 is none of a, w or q:SOURCE").arg(quoted(name)));
        }
    }

    // A standard source by its name in the file, a custom one by its own name.
    static QString canonicalName(const QString &text)
    {
        const std::optional<SourceKind> kind = sourceKindNamed(text);
        // A standard kind maps to its canonical kind name. Any other text, including text naming
        // the custom kind, keeps its simplified form.
        return kind && *kind != SourceKind::Custom ? sourceKindName(*kind) : text.simplified();
    }

    // A column index of −1 (a or w missing from the header) or one past the record's fields reads
    // as empty.
    static QString field(const QStringList &fields, int k) { return k >= 0 && k < fields.size() ? fields[k] : QString(); }

    void readSource(const QStringList &fields, int line)
    {
        const QString sourceText = fields[0].simplified();
        // The kind is read from the text before the first colon. "custom:Cousins" is Custom with
        // the name Cousins, while "dam:x" is refused because only the custom kind takes a suffix.
        const std::optional<SourceKind> kind =
            sourceKindNamed(sourceText.section(QLatin1Char(':'), 0, 0));
        if (!kind || (*kind != SourceKind::Custom && sourceText.contains(QLatin1Char(':'))))
            refuse(line, QStringLiteral("%1 is no source; a source is own, dam, sire, full-sibs, half-sibs, progeny "
                                        "or custom:NAME")
                             .arg(quoted(sourceText)));
        // n, traits and the environment are parsed in this order, so the first bad field among
        // them is the one reported.
        const int n = wholeNumber(fields[1], line);
        const std::vector<int> traits = traitList(fields[2], line);
        const std::optional<bool> environment = yesNo(fields[3], line);
        InformationSource source;
        if (*kind == SourceKind::Custom) {
            source = custom(fields, line, sourceText.section(QLatin1Char(':'), 1).simplified(), n, traits);
            // An empty cell gives a custom source no common environment. A standard source keeps
            // the default that standard() gave its kind.
            source.commonEnvironment = environment.value_or(false);
        } else {
            // When the header has no a or w column, the index is −1, the field reads as empty and
            // nothing is refused.
            refuseRelationship(fields, line, sourceKindName(*kind), m_aColumn);
            refuseRelationship(fields, line, sourceKindName(*kind), m_wColumn);
            source = InformationSource::standard(*kind, n, traits);
            source.commonEnvironment = environment.value_or(source.commonEnvironment);
        }
        // Duplicates are compared by canonical name. The earlier line comes from m_lines, which
        // runs parallel to m_sources.
        const int earlier = m_sources.indexOf(source.name);
        if (earlier >= 0)
            refuse(line, QStringLiteral("%1 is given twice (also on line %2)")
                             .arg(quoted(source.name))
                             .arg(m_lines[static_cast<size_t>(earlier)]));
        // The source is checked on its own, so faults in n, the traits (including a trait listed
        // twice) and the ranges of a and w are reported on this line. Relationships to other
        // sources are checked only after every line is read.
        SourceSet alone;
        alone.add(source);
        const QString problem = alone.problem(static_cast<int>(m_traitNames.size()));
        if (!problem.isEmpty())
            refuse(line, problem);
        // Each non-empty q cell is kept together with its line. A target that is missing or is the
        // source itself is refused later, in relate.
        for (auto q = m_qColumns.cbegin(); q != m_qColumns.cend(); ++q) {
            const QString text = field(fields, q.key());
            if (!text.isEmpty())
                m_given.push_back({line, source.name, q.value(),
                                   relationship(text, line, QStringLiteral("q between %1 and %2")
                                                                .arg(quoted(source.name), quoted(q.value())))});
        }
        // The source and its line are added together, so m_lines[s] is always the line of source
        // s.
        m_sources.add(source);
        m_lines.push_back(line);
    }

    InformationSource custom(const QStringList &fields, int line, QString name, int n, const std::vector<int> &traits)
    {
        if (name.isEmpty())
            name = sourceKindName(SourceKind::Custom);
        if (sourceKindNamed(name))
            refuse(line, QStringLiteral("a custom source is named otherwise than a standard source, not %1")
                             .arg(quoted(name)));
        const QString a = field(fields, m_aColumn);
        if (a.isEmpty())
            refuse(line, QStringLiteral("the custom source %1 has no a, its relationship to the candidate (a column "
                                        "a)")
                             .arg(quoted(name)));
        const QString w = field(fields, m_wColumn);
        // w is required only for more than one relative. For n = 1 it is set to 0 below, which has
        // no effect because (n − 1)·w is then 0 in the covariances.
        if (w.isEmpty() && n > 1)
            refuse(line, QStringLiteral("the custom source %1 of %2 relatives has no w, their relationship to each "
                                        "other (a column w)")
                             .arg(quoted(name))
                             .arg(n));
        const double aValue = relationship(a, line, QStringLiteral("a of %1").arg(quoted(name)));
        const double wValue = w.isEmpty() ? 0.0 : relationship(w, line, QStringLiteral("w of %1").arg(quoted(name)));
        return InformationSource::custom(name, n, traits, aValue, wValue, false);
    }

    void refuseRelationship(const QStringList &fields, int line, const QString &name, int k) const
    {
        if (!field(fields, k).isEmpty())
            refuse(line, QStringLiteral("%1 of %2 is fixed; a and w are given for custom sources only")
                             .arg(column(k), quoted(name)));
    }

    int wholeNumber(const QString &text, int line) const
    {
        double value = 0.0;
        // Non-numbers, fractions such as 2.5 and magnitudes above 1e9 are refused, so the cast to
        // int below cannot overflow.
        if (!number(text, value) || value != std::floor(value) || std::fabs(value) > 1e9)
            refuse(line, QStringLiteral("n is %1, not a whole number of relatives").arg(quoted(text)));
        // Zero and negative values get their own sentence. At this point the value is already
        // known to be whole.
        if (value < 1.0)
            refuse(line, QStringLiteral("n is %1; a source is the mean of at least 1 relative").arg(text));
        return static_cast<int>(value);
    }

    // A number, or a fraction p/q as relationships are often written.
    double relationship(const QString &text, int line, const QString &what) const
    {
        // "1/4" gives 0.25. "1/2/3" has three parts and is refused, and "1/0" is refused by the
        // denominator test.
        const QStringList parts = text.split(QLatin1Char('/'));
        double value = 0.0;
        double denominator = 1.0;
        const bool ok = parts.size() <= 2 && number(parts[0].trimmed(), value)
            && (parts.size() == 1 || (number(parts[1].trimmed(), denominator) && denominator != 0.0));
        if (!ok)
            refuse(line, QStringLiteral("%1 is %2, not a number or a fraction such as 1/4").arg(what, quoted(text)));
        value /= denominator;
        // The negated test also refuses NaN, because every comparison with NaN is false.
        if (!(value >= 0.0 && value <= 1.0))
            refuse(line, QStringLiteral("%1 is %2; a relationship lies between 0 and 1").arg(what, text));
        return value;
    }

    std::vector<int> traitList(const QString &text, int line) const
    {
        std::vector<int> traits;
        // SkipEmptyParts lets "1;;2" and a trailing semicolon through. A cell that is entirely
        // empty still ends in the no-trait refusal below.
        for (const QString &item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString name = item.trimmed();
            // indexOf gives −1 for an unknown name, so 0 means "not found yet". Names win over
            // numbers: if the first trait is named "2", the text "2" means trait 1.
            int trait = static_cast<int>(m_traitNames.indexOf(name)) + 1;
            double k = 0.0;
            if (trait == 0 && number(name, k) && k == std::floor(k) && k >= 1.0 && k <= m_traitNames.size())
                trait = static_cast<int>(k);
            if (trait == 0)
                refuse(line, QStringLiteral("the trait %1 is not a trait of the data set (1 to %2 or a trait's "
                                            "name)")
                                 .arg(quoted(name))
                                 .arg(m_traitNames.size()));
            traits.push_back(trait);
        }
        if (traits.empty())
            refuse(line, QStringLiteral("the source records no trait; list the traits separated by semicolons, "
                                        "such as 1;2"));
        return traits;
    }

    static std::optional<bool> yesNo(const QString &text, int line)
    {
        // An empty cell gives nothing, so the caller keeps the default for the kind.
        if (text.isEmpty())
            return std::nullopt;
        if (text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0)
            return false;
        // refuse never returns, so the function needs no final return.
        refuse(line, QStringLiteral("the common environment is yes, no or empty, not %1").arg(quoted(text)));
    }

    void relate(const GivenRelationship &given)
    {
        // given.first is the name of the source whose line held the q, so s is always found; only
        // the target t can be missing.
        const int s = m_sources.indexOf(given.first);
        const int t = m_sources.indexOf(given.second);
        if (t < 0)
            refuse(given.line, QStringLiteral("the column q:%1 names no source of this file").arg(given.second));
        if (s == t)
            refuse(given.line, QStringLiteral("q:%1 relates %2 to itself; its w does that")
                                   .arg(given.second, quoted(given.first)));
        // A q is accepted only when at least one of the two sources is custom.
        const bool standard = m_sources.source(s).kind != SourceKind::Custom
            && m_sources.source(t).kind != SourceKind::Custom;
        if (standard)
            refuse(given.line, QStringLiteral("q between %1 and %2 is fixed; q is given for custom sources only")
                                   .arg(quoted(given.first), quoted(given.second)));
        const std::optional<double> earlier = m_sources.relationship(s, t);
        // The same pair may be given on both lines (q:A on B's line and q:B on A's line) if the
        // values are equal. Equality is exact, so 1/4 and 0.25 agree.
        if (earlier && *earlier != given.q)
            refuse(given.line, QStringLiteral("q between %1 and %2 is given twice, and differently")
                                   .arg(quoted(given.first), quoted(given.second)));
        m_sources.setRelationship(given.first, given.second, given.q);
    }

    void requireCustomRelationships() const
    {
        // Every custom source needs a q to every other source, whether standard or custom.
        for (int s = 0; s < m_sources.count(); ++s) {
            if (m_sources.source(s).kind != SourceKind::Custom)
                continue;
            for (int t = 0; t < m_sources.count(); ++t)
                if (t != s && !m_sources.relationship(s, t))
                    refuse(m_lines[static_cast<size_t>(s)],
                           QStringLiteral("the custom source %1 has no q to %2 (a column q:%3)")
                               .arg(quoted(m_sources.source(s).name), quoted(m_sources.source(t).name),
                                    m_sources.source(t).name));
        }
    }

    bool number(const QString &text, double &value) const
    {
        // The C locale means a decimal point is read, never a decimal comma, whatever the system
        // locale.
        if (!m_numbers.isNumeric(text))
            return false;
        value = m_numbers.toReal(text);
        return true;
    }

    const DelimitedTable &m_table;
    int m_offset;
    QStringList m_traitNames;
    NumberText m_numbers{QLocale::c()};
    int m_aColumn = -1;
    int m_wColumn = -1;
    // Maps a column index to the canonical name of the source that the column's q refers to.
    QHash<int, QString> m_qColumns;
    SourceSet m_sources;
    std::vector<int> m_lines;
    std::vector<GivenRelationship> m_given;
};

// The table reader's sentence, its line numbers those of the breeder's file.
SourcesRefusal tableRefused(const TrialRefusal &refused, int offset)
{
    // The line is shifted back by the offset and clamped to at least 1. lineText uses the table's
    // own numbering, so the prefix can be found in the table's text.
    const int line = std::max(refused.line - offset, 1);
    const QString lineText = QStringLiteral("Line %1").arg(refused.line);
    // When no header was added, or the table gave no line, the sentence passes through unchanged.
    if (offset == 0 || refused.line == 0)
        return {line, refused.text};
    // In a headerless file the added header names four columns, so a table complaint about columns
    // is replaced by one explaining that a, w and q need a header.
    if (refused.text.contains(QStringLiteral("columns.")))
        return {line, QStringLiteral("Line %1: the line has more than four fields; a file without a header has the "
                                     "columns %2, and a custom source's a, w and q:SOURCE need a header that "
                                     "names them.")
                          .arg(line)
                          .arg(kHeader)};
    QString text = refused.text;
    if (text.startsWith(lineText))
        text.replace(0, lineText.size(), QStringLiteral("Line %1").arg(line));
    return {line, text};
}

} // namespace

std::optional<SourceSet> SourcesFile::parse(const QString &text, const QStringList &traitNames,
                                            SourcesRefusal *refusal)
{
    QString body = text;
    // The byte-order mark is removed before header detection; otherwise the first field would not
    // equal "source".
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    // Without a header the file has the four fixed columns; the header added
    // here shifts every line by one, which the refusals take back.
    const int offset = isHeader(body) ? 0 : 1;
    if (offset == 1)
        body.prepend(kHeader + QLatin1Char('\n'));
    TrialRefusal tableRefusal;
    const std::optional<DelimitedTable> table = DelimitedTable::parse(body, &tableRefusal);
    if (!table) {
        *refusal = tableRefused(tableRefusal, offset);
        return std::nullopt;
    }
    try {
        return Reader(*table, offset, traitNames).read();
    } catch (const Refused &refused) {
        *refusal = refused.refusal;
        return std::nullopt;
    }
}

std::optional<SourceSet> SourcesFile::read(const QString &path, const QStringList &traitNames,
                                           SourcesRefusal *refusal)
{
    QString error;
    const std::optional<QByteArray> bytes = InputFile::read(path, &error, InputFile::kMaxBytes, QStringLiteral("sources file"));
    if (!bytes) {
        *refusal = {0, InputFile::sentence(error)};
        return std::nullopt;
    }
    return parse(TextFileCodec::decode(*bytes), traitNames, refusal);
}

} // namespace zev
