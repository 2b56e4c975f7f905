#include "ParametersFile.h"

#include "ParameterChecks.h"
#include "common/NumberText.h"
#include "common/Traits.h"
#include "datafile/DelimitedReader.h"
#include "datafile/InputFile.h"
#include "datafile/TextFileCodec.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>

namespace zev {

namespace {

// Headings are compared against these case-insensitively, after collapsing inner blanks. blockName
// also puts them into messages, so the text a user is told to write is the text that matches.
const QString kPhenotypicHeading = QStringLiteral("phenotypic correlations");
const QString kGeneticHeading = QStringLiteral("genetic correlations");
const QString kCommonEnvironmentHeading = QStringLiteral("common environment correlations");

struct Line {
    // Counted before blank lines are dropped, so a refusal points at the line as the user's editor
    // shows it.
    int number = 0;     ///< 1-based line of the text
    QStringList fields; ///< trimmed, without the empty fields at its end
};

/// A refusal on its way out of the reader.
struct Refused {
    // Thrown as an exception rather than returned, so a check deep in the reader can stop the
    // whole parse in one step; parse is where it is caught.
    ParametersRefusal refusal;
};

[[noreturn]] void refuse(int line, const QString &text)
{
    throw Refused{{line, QStringLiteral("Line %1: %2.").arg(line).arg(text)}};
}

// The comma-separated fields of one line, split as every table ZEV reads is
// split (DelimitedReader): a field in double quotes may hold commas, and ""
// inside the quotes stands for one quote. Each line is a record of its own,
// so a quote must close on the line that opens it. Blanks around a field,
// quoted or not, are dropped, and so are the empty fields at the line's end.
QStringList splitFields(const QString &text, int lineNumber)
{
    const QByteArray line = text.toUtf8();
    DelimitedReader reader(FieldSeparator::Comma, lineNumber);
    const char *p = line.constData();
    if (reader.next(p, p + line.size(), true) == DelimitedReader::Step::Fault) {
        // Turned into a 1-based field number for the message, so that the first field of a line is
        // "field 1".
        const int field = reader.faultField() + 1;
        if (reader.faultKind() == DelimitedReader::FaultKind::QuoteNotClosed)
            refuse(lineNumber, QStringLiteral("the quote opened in field %1 is not closed").arg(field));
        refuse(lineNumber, QStringLiteral("text follows the closing quote of field %1").arg(field));
    }
    QStringList fields;
    for (int k = 0; k < reader.fieldCount(); ++k)
        fields.append(reader.text(k).trimmed());
    // Trailing empty fields are dropped, so "Milk,1000,0.3,," counts as 3 fields. A line of only
    // commas or blanks ends up empty and is later skipped as blank.
    while (!fields.isEmpty() && fields.last().isEmpty())
        fields.removeLast();
    return fields;
}

QList<Line> nonBlankLines(QString text)
{
    // A leading byte-order mark would otherwise stick to the first field and spoil the match of
    // the header's "trait".
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF is replaced before lone CR, so each break counts once and the line numbers match the
    // editor's. Doing it the other way round would turn CR LF into two breaks and shift every
    // later number by one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QList<Line> lines;
    const QStringList raw = text.split(QLatin1Char('\n'));
    for (qsizetype k = 0; k < raw.size(); ++k) {
        const int number = static_cast<int>(k) + 1;
        QStringList fields = splitFields(raw[k], number);
        if (!fields.isEmpty())
            lines.append(Line{number, fields});
    }
    return lines;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

/// Reads the lines in order, keeping what it has read.
class Reader {
public:
    explicit Reader(QList<Line> lines) : m_lines(std::move(lines)) {}

    GeneticParameters read()
    {
        // Blank lines are already gone, so a file of only blanks or commas also ends up here.
        if (m_lines.isEmpty())
            refuse(1, QStringLiteral("the file is empty; it begins with the header trait,sd,h2"));
        // The order matters. The header fixes the spread kind and whether a c2 column exists. The
        // traits fix n, which sizes the GeneticParameters built next and the rows every matrix
        // must have.
        readHeader();
        readTraits();
        GeneticParameters parameters(static_cast<int>(m_names.size()));
        parameters.traitNames = m_names;
        parameters.spread = m_spread;
        parameters.spreads = m_spreads;
        parameters.heritabilities = m_heritabilities;
        // m_commonEnvironment holds a 0 for each trait even without the c2 column, but it is
        // handed over only when the header names that column.
        if (m_hasCommonEnvironment)
            parameters.commonEnvironment = m_commonEnvironment;
        readBlocks(parameters);
        return parameters;
    }

private:
    // The common-environment correlations are optional: without them the
    // effects of the common environment are uncorrelated between traits.
    enum Block { Phenotypic = 0, Genetic = 1, CommonEnvironment = 2 };
    static constexpr int kBlocks = 3;

    // m_next is the index into m_lines of the next line to read; every read step advances it by
    // one.
    bool atEnd() const { return m_next >= m_lines.size(); }
    const Line &current() const { return m_lines[m_next]; }
    int lastLineNumber() const { return m_lines.last().number; }

    static int headingOf(const Line &line)
    {
        // A heading must be the only field on its line. Trailing empty fields are already dropped,
        // so "genetic correlations,," still counts as one.
        if (line.fields.size() != 1)
            return -1;
        // simplified() collapses runs of blanks, so "Genetic   Correlations" matches too.
        const QString text = line.fields.first().simplified();
        if (text.compare(kPhenotypicHeading, Qt::CaseInsensitive) == 0)
            return Phenotypic;
        if (text.compare(kGeneticHeading, Qt::CaseInsensitive) == 0)
            return Genetic;
        if (text.compare(kCommonEnvironmentHeading, Qt::CaseInsensitive) == 0)
            return CommonEnvironment;
        return -1;
    }

    static QString blockName(int block)
    {
        return block == Phenotypic ? kPhenotypicHeading : block == Genetic ? kGeneticHeading : kCommonEnvironmentHeading;
    }
    static QString correlationName(int block)
    {
        if (block == CommonEnvironment)
            return QStringLiteral("common-environment correlation");
        return block == Phenotypic ? QStringLiteral("phenotypic correlation") : QStringLiteral("genetic correlation");
    }

    // A name met before, exactly or in other letter case: candidate tables,
    // trait lists and scores name traits without regard to case, so "BW"
    // and "bw" could not be told apart.
    QString twiceNamed(const QString &name) const
    {
        // m_nameLines is keyed by the case-folded name and maps it to the line that first used it.
        // The caller has checked that the key is present.
        const int earlier = m_nameLines[name.toCaseFolded()];
        const auto first = std::find_if(m_names.begin(), m_names.end(), [&name](const QString &known) {
            return known.compare(name, Qt::CaseInsensitive) == 0;
        });
        // std::find_if finds the earlier spelling, which exists because its case-folded key is
        // present. Exact equality tells a true repeat from a name that only differs in case. For
        // example, "BW" after "bw" gets the letter-case message and names "bw" first.
        if (*first == name)
            return QStringLiteral("the trait %1 is named twice (also on line %2)").arg(quoted(name)).arg(earlier);
        return QStringLiteral("the traits %1 (line %2) and %3 differ only in letter case; give them names that "
                              "differ in more than that")
            .arg(quoted(*first))
            .arg(earlier)
            .arg(quoted(name));
    }

    // k is 1-based here, as in the matrices, so k = 2 gives "trait 2 (Fat yield (kg))".
    QString traitLabel(int k) const { return QStringLiteral("trait %1 (%2)").arg(k).arg(m_names[k - 1]); }

    double number(const Line &line, int field, const QString &what) const
    {
        const QString &text = line.fields[field];
        // m_numbers uses the C locale, so a number is read with a decimal point whatever the
        // user's locale. "0,3" arrives as two fields anyway.
        if (!m_numbers.isNumeric(text))
            refuse(line.number, QStringLiteral("%1 is %2, not a number").arg(what, quoted(text)));
        return m_numbers.toReal(text);
    }

    void readHeader()
    {
        // The first non-blank line is always taken as the header and consumed. It has at least one
        // field because blank lines were dropped.
        const Line &line = m_lines[m_next++];
        const QStringList &f = line.fields;
        const auto is = [&f](int k, const char *word) {
            return f[k].compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
        };
        // The fourth column counts only when exactly four fields are given and the fourth is c2 or
        // c², in any case.
        m_hasCommonEnvironment = f.size() == 4 && (is(3, "c2") || f[3].compare(QStringLiteral("c²"), Qt::CaseInsensitive) == 0);
        // The field count is checked first, so f[1] and f[2] are only read when they exist. Five
        // or more fields, or a fourth column other than c2, fail here.
        const bool valid = (f.size() == 3 || m_hasCommonEnvironment) && is(0, "trait")
            && (is(1, "sd") || is(1, "variance"))
            && (is(2, "h2") || f[2].compare(QStringLiteral("h²"), Qt::CaseInsensitive) == 0);
        if (!valid)
            refuse(line.number,
                   QStringLiteral("the first line names the columns, trait,sd,h2 or trait,variance,h2, "
                                  "not %1")
                       .arg(quoted(f.join(QLatin1Char(',')))));
        // Runs only after the header was accepted, so field 1 is either sd or variance.
        m_spread = is(1, "variance") ? PhenotypicSpread::Variance : PhenotypicSpread::StandardDeviation;
    }

    void readTraits()
    {
        // Every line up to the first recognised heading is taken as a trait. A misspelt heading
        // therefore reaches readTrait, and its field-count message mentions that case.
        while (!atEnd() && headingOf(current()) < 0) {
            const Line &line = m_lines[m_next++];
            readTrait(line);
        }
        if (m_names.isEmpty()) {
            // When the file ends right after the header, the last line is named, which is the
            // header itself.
            const int line = atEnd() ? lastLineNumber() : current().number;
            refuse(line, QStringLiteral("no trait is named after the header"));
        }
    }

    void readTrait(const Line &line)
    {
        const QString spread = ParameterChecks::spreadName(m_spread);
        // With a c2 header, a trait may still give 3 fields: a missing or empty c2 is dropped as a
        // trailing empty field and reads as 0. Without the column, 4 fields are refused.
        const bool commonEnvironmentGiven = m_hasCommonEnvironment && line.fields.size() == 4;
        if (line.fields.size() != 3 && !commonEnvironmentGiven)
            refuse(line.number,
                   QStringLiteral("a trait's line holds its name, %1 and heritability, 3 fields, "
                                  "not %2 (or a heading \"phenotypic correlations\" or \"genetic "
                                  "correlations\" is misspelt)")
                       .arg(spread)
                       .arg(line.fields.size()));
        // Checked before the name, so the first trait beyond kMaxTraits is refused on its own line
        // whatever it holds.
        if (m_names.size() == kMaxTraits)
            refuse(line.number, QStringLiteral("a trait beyond the %1 ZEV takes").arg(kMaxTraits));
        const QString name = line.fields[0];
        if (name.isEmpty())
            refuse(line.number, QStringLiteral("the trait has no name"));
        // Duplicates are looked up before the numbers are read, so a repeated name is reported
        // even if its numbers are also bad.
        if (m_nameLines.contains(name.toCaseFolded()))
            refuse(line.number, twiceNamed(name));
        const double value = number(line, 1, QStringLiteral("the %1 of %2").arg(spread, quoted(name)));
        const QString spreadRule = ParameterChecks::spreadProblem(value, m_spread);
        if (!spreadRule.isEmpty())
            refuse(line.number,
                   QStringLiteral("the %1 of %2 is %3; %4").arg(spread, quoted(name), line.fields[1], spreadRule));
        // The heritability is read and checked before c2, because commonEnvironmentProblem needs
        // h2 (c2 + h2 must stay within the limit ParameterChecks sets).
        const double h2 = number(line, 2, QStringLiteral("the heritability of %1").arg(quoted(name)));
        const QString h2Rule = ParameterChecks::heritabilityProblem(h2);
        if (!h2Rule.isEmpty())
            refuse(line.number,
                   QStringLiteral("the heritability of %1 is %2; %3").arg(quoted(name), line.fields[2], h2Rule));
        double c2 = 0.0;
        if (commonEnvironmentGiven) {
            c2 = number(line, 3, QStringLiteral("the c2 of %1").arg(quoted(name)));
            const QString c2Rule = ParameterChecks::commonEnvironmentProblem(c2, h2);
            if (!c2Rule.isEmpty())
                refuse(line.number,
                       QStringLiteral("the c2 of %1 is %2; %3").arg(quoted(name), line.fields[3], c2Rule));
        }
        // The lists grow in step, one entry per accepted trait, so index k - 1 is trait k in each
        // of them.
        m_nameLines.insert(name.toCaseFolded(), line.number);
        m_names.append(name);
        m_spreads.push_back(value);
        m_heritabilities.push_back(h2);
        m_commonEnvironment.push_back(c2);
    }

    void readBlocks(GeneticParameters &parameters)
    {
        // 0 means the block has not been met. Line numbers start at 1, so 0 can never be a real
        // heading line.
        std::array<int, kBlocks> headingLine = {0, 0, 0};
        while (!atEnd()) {
            const Line &line = m_lines[m_next++];
            const int block = headingOf(line);
            // refuseStray never returns, so from here on block is a valid index.
            if (block < 0)
                refuseStray(line, headingLine);
            // A block's heading is accepted once. The blocks may come in any order.
            if (headingLine[block] != 0)
                refuse(line.number,
                       QStringLiteral("the %1s are given twice (also from line %2)")
                           .arg(correlationName(block))
                           .arg(headingLine[block]));
            headingLine[block] = line.number;
            readMatrix(block, line.number,
                       block == Phenotypic ? parameters.phenotypicCorrelations
                           : block == Genetic ? parameters.geneticCorrelations
                                              : parameters.commonEnvironmentCorrelations);
        }
        // Only the phenotypic and genetic blocks are required. A missing common-environment block
        // leaves what GeneticParameters already holds.
        for (int block : {Phenotypic, Genetic}) {
            if (headingLine[block] == 0)
                refuse(lastLineNumber(),
                       QStringLiteral("the file ends without the %1s (a line \"%2\" and the matrix)")
                           .arg(correlationName(block), blockName(block)));
        }
    }

    // Only called on a non-heading line inside readBlocks. readBlocks starts at a heading, so such
    // a line always follows a matrix that was read to its n rows.
    [[noreturn]] void refuseStray(const Line &line, const std::array<int, kBlocks> &headingLine) const
    {
        const int n = static_cast<int>(m_names.size());
        if (headingLine[Phenotypic] != 0 && headingLine[Genetic] != 0)
            refuse(line.number,
                   QStringLiteral("the file ends with the two correlation matrices, %1 rows each; "
                                  "found %2 after them")
                       .arg(n)
                       .arg(quoted(line.fields.join(QLatin1Char(',')))));
        // If both are missing, the phenotypic heading is the one named; otherwise the required
        // heading not yet seen is named.
        const int missing = headingLine[Phenotypic] == 0 ? Phenotypic : Genetic;
        refuse(line.number,
               QStringLiteral("the matrix before has its %1 rows, one per trait; expected the line "
                              "\"%2\" here, not %3")
                   .arg(n)
                   .arg(blockName(missing), quoted(line.fields.join(QLatin1Char(',')))));
    }

    void readMatrix(int block, int headingLineNumber, Matrix &r)
    {
        const int n = static_cast<int>(m_names.size());
        bool triangle = false;
        // Indexed by row number 1..n, so it has n + 1 slots, and slot 0 is unused. It records
        // where each row came from for the symmetry message.
        std::vector<int> rowLines(static_cast<size_t>(n + 1), 0);
        for (int k = 1; k <= n; ++k) {
            // A heading that comes before n rows is read counts as a short matrix, just like the
            // end of the file.
            if (atEnd() || headingOf(current()) >= 0) {
                const int line = atEnd() ? lastLineNumber() : current().number;
                refuse(line,
                       QStringLiteral("the %1s (from line %2) have %3 of their %4 rows, one per trait")
                           .arg(correlationName(block))
                           .arg(headingLineNumber)
                           .arg(k - 1)
                           .arg(n));
            }
            const Line &line = m_lines[m_next++];
            rowLines[static_cast<size_t>(k)] = line.number;
            const int count = static_cast<int>(line.fields.size());
            // The shape is decided on row 1 only. With n = 1, a single number fits both shapes and
            // the matrix is read as full.
            if (k == 1)
                triangle = n > 1 && count == 1;
            // For example, with n = 3 a triangle has rows of 1, 2 and 3 numbers, and a full matrix
            // 3, 3 and 3.
            const int expected = triangle ? k : n;
            if (count != expected)
                refuse(line.number, rowLengthProblem(block, k, count, triangle));
            for (int j = 1; j <= count; ++j)
                readCorrelation(block, line, k, j, r, triangle ? nullptr : &rowLines);
        }
        // The triangle gave only r(k, j) for j ≤ k. Here the upper part is mirrored from it, so
        // r(1, 3) = r(3, 1).
        if (triangle) {
            for (int k = 1; k <= n; ++k)
                for (int j = k + 1; j <= n; ++j)
                    r(k, j) = r(j, k);
        }
    }

    QString rowLengthProblem(int block, int k, int count, bool triangle) const
    {
        const int n = static_cast<int>(m_names.size());
        // For example, with n = 3 and row 2 of a full matrix holding 2 numbers, this gives "row 2
        // of the genetic correlations has 2 numbers; as a full matrix (3 numbers on row 1) it has
        // 3 on every row".
        const QString has =
            QStringLiteral("row %1 of the %2s has %3").arg(k).arg(correlationName(block), numbers(count));
        if (k == 1)
            return has + QStringLiteral(": a full matrix has %1 on every row, a lower triangle 1 on row 1").arg(n);
        if (triangle)
            return has + QStringLiteral("; as a lower triangle (1 number on row 1) it has %1 on row %1").arg(k);
        return has + QStringLiteral("; as a full matrix (%1 on row 1) it has %2 on every row").arg(numbers(n)).arg(n);
    }

    static QString numbers(int count)
    {
        return count == 1 ? QStringLiteral("1 number") : QStringLiteral("%1 numbers").arg(count);
    }

    // rowLines: the lines of the rows read so far, for a full matrix; null
    // for a lower triangle, which has no upper part to compare.
    void readCorrelation(int block, const Line &line, int k, int j, Matrix &r, const std::vector<int> *rowLines) const
    {
        const QString what = j == k
            ? QStringLiteral("the %1 of %2 with itself").arg(correlationName(block), traitLabel(k))
            : QStringLiteral("the %1 of %2 and %3").arg(correlationName(block), traitLabel(k), traitLabel(j));
        // Field j - 1 holds column j, because the matrix and j are 1-based.
        const double value = number(line, j - 1, what);
        const QString rule =
            j == k ? ParameterChecks::selfCorrelationProblem(value) : ParameterChecks::correlationProblem(value);
        if (!rule.isEmpty())
            refuse(line.number, QStringLiteral("%1 is %2; %3").arg(what, line.fields[j - 1], rule));
        // In a full matrix, the upper part repeats the lower part read on
        // the earlier rows.
        if (rowLines && j < k && value != r(j, k))
            refuse(line.number,
                   QStringLiteral("%1 is %2 here but %3 on line %4; a correlation matrix is symmetric")
                       .arg(what, line.fields[j - 1], m_numbers.toText(r(j, k)))
                       .arg((*rowLines)[static_cast<size_t>(j)]));
        r(k, j) = value;
    }

    // Owned by the reader; current() and the read steps hand out references into this list.
    QList<Line> m_lines;
    qsizetype m_next = 0;
    NumberText m_numbers{QLocale::c()};
    PhenotypicSpread m_spread = PhenotypicSpread::StandardDeviation;
    QStringList m_names;
    // Case-folded name mapped to the line that introduced it. It is used both to find repeats and
    // to cite that earlier line.
    QHash<QString, int> m_nameLines;
    std::vector<double> m_spreads;
    std::vector<double> m_heritabilities;
    bool m_hasCommonEnvironment = false; ///< the header has the column c2
    std::vector<double> m_commonEnvironment;
};

} // namespace

std::optional<GeneticParameters> ParametersFile::parse(const QString &text, ParametersRefusal *refusal)
{
    try {
        // Only Refused is caught here. Any other exception goes on to the caller.
        return Reader(nonBlankLines(text)).read();
    } catch (const Refused &refused) {
        *refusal = refused.refusal;
        return std::nullopt;
    }
}

std::optional<GeneticParameters> ParametersFile::read(const QString &path, ParametersRefusal *refusal)
{
    QString error;
    const std::optional<QByteArray> bytes = InputFile::read(path, &error, InputFile::kMaxBytes, QStringLiteral("parameters file"));
    if (!bytes) {
        *refusal = {0, InputFile::sentence(error)};
        return std::nullopt;
    }
    QString why;
    const std::optional<QString> text = TextFileCodec::decode(*bytes, &why);
    if (!text) {
        *refusal = {0, QStringLiteral("%1 cannot be read as text: %2.").arg(QFileInfo(path).fileName(), why)};
        return std::nullopt;
    }
    return parse(*text, refusal);
}

} // namespace zev
