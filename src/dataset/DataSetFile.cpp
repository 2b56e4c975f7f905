/*
 * Converts a SavedDataSet to and from a JSON document that records its format, version, the locale
 * its numbers were typed in, the data and the request. toJson() writes every value as the text the
 * user entered, dropping trailing empty boxes. fromJson() converts the bytes to UTF-8, parses
 * them, and hands the root object to Reader. Reader checks each key and throws Refused with a
 * clause naming the faulty key; fromJson() catches it and turns it into *error. While reading,
 * number texts are rewritten from the saving locale to the reader's locale whenever the two write
 * numbers differently.
 */
#include "DataSetFile.h"

#include "DataSetNumbers.h"
#include "common/IndexKindNames.h"
#include "common/NumberText.h"
#include "common/Traits.h"
#include "datafile/InputFile.h"
#include "datafile/SafeSave.h"
#include "datafile/TextFileCodec.h"
#include "report/ReportNumberFormat.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <functional>

namespace zev {

namespace {

// The keys of the file.
const QString kFormat = QStringLiteral("format");
const QString kVersion = QStringLiteral("version");
const QString kLocale = QStringLiteral("locale");
const QString kData = QStringLiteral("data");
const QString kTotal = QStringLiteral("totalTraits");
const QString kNames = QStringLiteral("traitNames");
const QString kP = QStringLiteral("P");
const QString kG = QStringLiteral("G");
const QString kWeights = QStringLiteral("economicWeights");
const QString kIntensity = QStringLiteral("intensity");
const QString kRequest = QStringLiteral("request");
const QString kIndex = QStringLiteral("index");
const QString kSections = QStringLiteral("reportSections");
const QString kDecimals = QStringLiteral("decimals");

/// The request's rows by key, in the order of IndexRequest::rows().
const char *const kRowKeys[] = {"criterion", "objective", "correlated", "restricted", "degrees", "desiredGains"};
/// The report sections by key, in the order of ReportSection.
const char *const kSectionKeys[kReportSections] = {"phenotypicMatrix", "geneticMatrix", "economicWeights",
                                                   "heritabilities"};

// Only the tail is trimmed, so positions are kept: {"1","","2","",""} becomes {"1","","2"}.
QStringList withoutTrailingEmpty(QStringList texts)
{
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts;
}

QJsonArray textArray(const QStringList &texts)
{
    QJsonArray array;
    for (const QString &text : texts)
        array.append(text);
    return array;
}

// Each row is clipped to kMaxTraits cells and loses its trailing empty cells. The grid is clipped
// to kMaxTraits rows, and rows left empty at the end are dropped. An empty row in the middle stays
// as [] so later rows keep their positions.
QJsonArray gridArray(const QList<QStringList> &rows)
{
    QList<QStringList> kept;
    for (const QStringList &row : rows)
        kept.append(withoutTrailingEmpty(row.mid(0, kMaxTraits)));
    kept = kept.mid(0, kMaxTraits);
    while (!kept.isEmpty() && kept.last().isEmpty())
        kept.removeLast();
    QJsonArray array;
    for (const QStringList &row : kept)
        array.append(textArray(row));
    return array;
}

// The total and the intensity are stored as the typed texts, not as numbers, so the reader can
// convert them between locales like every other box.
QJsonObject dataObject(const DataSetTexts &data)
{
    return QJsonObject{
        {kTotal, data.total},
        {kNames, textArray(withoutTrailingEmpty(data.traitNames.mid(0, kMaxTraits)))},
        {kP, gridArray(data.P)},
        {kG, gridArray(data.G)},
        {kWeights, textArray(withoutTrailingEmpty(data.weights.mid(0, kMaxTraits)))},
        {kIntensity, data.intensity},
    };
}

// kRowKeys must hold one key for each entry of IndexRequest::rows(), in the same order, because
// both are indexed by k. rows[k].texts is a member pointer that selects the request's list for
// that row.
QJsonObject requestObject(const IndexRequest &request)
{
    QJsonObject object;
    const std::vector<IndexRequest::Row> &rows = IndexRequest::rows();
    for (size_t k = 0; k < rows.size(); ++k)
        object.insert(QLatin1String(kRowKeys[k]), textArray(withoutTrailingEmpty(request.*rows[k].texts)));
    object.insert(kIndex, indexKindName(request.kind));
    QJsonObject sections;
    for (int k = 0; k < kReportSections; ++k)
        sections.insert(QLatin1String(kSectionKeys[k]), request.sections[static_cast<size_t>(k)]);
    object.insert(kSections, sections);
    object.insert(kDecimals, request.decimals);
    return object;
}

/// Why the bytes were not taken, on its way out of the reader.
struct Refused {
    // A clause that read() places after "… cannot be opened as a data set: ".
    QString text;
};

// Prefixes structural faults only. Refusals for a wrong format, a later version or case-only name
// clashes are thrown directly without "damaged".
[[noreturn]] void damaged(const QString &why)
{
    throw Refused{QStringLiteral("it is damaged: ") + why};
}

// Quotes the path for messages, e.g. data.P row 2 becomes "data.P row 2".
QString keyName(const QString &path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

/// Reads the values of the JSON object, naming the key of any fault.
class Reader {
public:
    Reader(const QJsonObject &root, const QLocale &locale) : m_root(root), m_locale(locale) {}

    // The header is read first because it sets m_convert, m_written and m_readers, which number()
    // uses while the data and request are read. "data" is required. A missing "request" gives an
    // empty object, so every request key is treated as absent.
    SavedDataSet read()
    {
        readHeader();
        SavedDataSet set;
        readData(object(m_root, kData, kData, true), set.data);
        readRequest(object(m_root, kRequest, kRequest, false), set.request);
        return set;
    }

private:
    void readHeader()
    {
        if (m_root.value(kFormat).toString() != DataSetFile::formatName())
            throw Refused{QStringLiteral("it is not a ZEV data set (its \"format\" is not \"%1\")")
                              .arg(DataSetFile::formatName())};
        const QJsonValue version = m_root.value(kVersion);
        // A version such as 1.5 fails, because its double value differs from its whole-number
        // reading; 0 and negative numbers fail too.
        if (!version.isDouble() || version.toDouble() != version.toInt() || version.toInt() < 1)
            damaged(QStringLiteral("its \"version\" is not a whole number from 1"));
        if (version.toInt() > DataSetFile::kFormatVersion)
            throw Refused{QStringLiteral("it was written by a later version of ZEV (data set format %1; this "
                                         "version of ZEV reads format %2)")
                              .arg(version.toInt())
                              .arg(DataSetFile::kFormatVersion)};
        const QJsonValue locale = m_root.value(kLocale);
        if (!locale.isUndefined() && !locale.isString())
            damaged(QStringLiteral("its \"locale\" is not a text"));
        // A file with no locale is read as written in the C locale.
        const QLocale written = locale.isString() ? QLocale(locale.toString()) : QLocale::c();
        m_written = NumberText(written);
        m_readers = NumberText(m_locale);
        // Numbers are rewritten only where the two locales write them differently.
        m_convert =
            written.decimalPoint() != m_locale.decimalPoint() || written.groupSeparator() != m_locale.groupSeparator();
    }

    // A number text for the reader's locale: its value, written the reader's
    // way. The general form (15 significant digits) is used wherever it
    // holds the value; a number typed or pasted with more digits is written
    // with as many as it needs to read back as the same double.
    QString number(const QString &text) const
    {
        // Texts that are not numbers in the saving locale, such as empty boxes, pass through
        // unchanged.
        if (!m_convert || !m_written.isNumeric(text))
            return text;
        const double value = m_written.toReal(text);
        // Prefers the general form when asShown() gives back the same value; otherwise the
        // shortest text that reads back as the same double is used.
        if (m_readers.asShown(value) == value)
            return m_readers.toText(value);
        return m_readers.locale().toString(value, 'G', QLocale::FloatingPointShortest);
    }

    // A missing optional object becomes an empty one, so lookups in it find nothing. A required
    // one that is missing is reported as missing, and a present value of another type as not an
    // object.
    static QJsonObject object(const QJsonObject &parent, const QString &key, const QString &path, bool required)
    {
        const QJsonValue value = parent.value(key);
        if (value.isUndefined() && !required)
            return QJsonObject();
        if (!value.isObject())
            damaged(value.isUndefined() ? QStringLiteral("%1 is missing").arg(keyName(path))
                                        : QStringLiteral("%1 is not an object").arg(keyName(path)));
        return value.toObject();
    }

    // A missing optional text becomes an empty QString; here this applies only to the intensity.
    static QString text(const QJsonObject &parent, const QString &key, const QString &path, bool required)
    {
        const QJsonValue value = parent.value(key);
        if (value.isUndefined() && !required)
            return QString();
        if (!value.isString())
            damaged(value.isUndefined() ? QStringLiteral("%1 is missing").arg(keyName(path))
                                        : QStringLiteral("%1 is not a text").arg(keyName(path)));
        return value.toString();
    }

    // A list of at most `most` texts (the boxes or cells there are).
    static QStringList texts(const QJsonValue &value, const QString &path, int most, const QString &what)
    {
        // Refuses the whole list if it is longer than `most` or any entry is not a string. For
        // example, with most 3, a four-entry "request.degrees" gives "holds 4 entries; there are 3
        // boxes in its row".
        if (!value.isArray())
            damaged(value.isUndefined() ? QStringLiteral("%1 is missing").arg(keyName(path))
                                        : QStringLiteral("%1 is not a list of texts").arg(keyName(path)));
        const QJsonArray array = value.toArray();
        if (array.size() > most)
            damaged(QStringLiteral("%1 holds %2 entries; there are %3 %4")
                        .arg(keyName(path))
                        .arg(array.size())
                        .arg(most)
                        .arg(what));
        QStringList list;
        for (const QJsonValue &entry : array) {
            if (!entry.isString())
                damaged(QStringLiteral("%1 holds something other than texts").arg(keyName(path)));
            list.append(entry.toString());
        }
        return list;
    }

    QStringList optionalTexts(const QJsonObject &parent, const QString &key, const QString &path, int most,
                              const QString &what) const
    {
        // Only an absent key counts as missing: a JSON null is defined, so texts() refuses it as
        // not a list of texts.
        const QJsonValue value = parent.value(key);
        return value.isUndefined() ? QStringList() : texts(value, path, most, what);
    }

    // Both grids are required. Rows are named 1-based in messages, e.g. "data.G row 3", and every
    // cell passes through number().
    QList<QStringList> grid(const QJsonObject &data, const QString &key) const
    {
        const QString path = kData + QLatin1Char('.') + key;
        const QJsonValue value = data.value(key);
        if (!value.isArray())
            damaged(value.isUndefined() ? QStringLiteral("%1 is missing").arg(keyName(path))
                                        : QStringLiteral("%1 is not a list of rows").arg(keyName(path)));
        const QJsonArray rows = value.toArray();
        if (rows.size() > kMaxTraits)
            damaged(
                QStringLiteral("%1 has %2 rows; the grid has %3").arg(keyName(path)).arg(rows.size()).arg(kMaxTraits));
        QList<QStringList> grid;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QString rowPath = QStringLiteral("%1 row %2").arg(path).arg(r + 1);
            QStringList row = texts(rows[r], rowPath, kMaxTraits, QStringLiteral("columns in the grid"));
            for (QString &cell : row)
                cell = number(cell);
            grid.append(row);
        }
        return grid;
    }

    void readData(const QJsonObject &data, DataSetTexts &out) const
    {
        // The total is converted before being checked, because DataSetNumbers::traitCount() reads
        // it in the reader's locale.
        out.total = number(text(data, kTotal, kData + QStringLiteral(".") + kTotal, true));
        if (!DataSetNumbers::traitCount(out.total, m_locale))
            damaged(QStringLiteral("its total number of traits \"%1\" is not a number from 1 to %2")
                        .arg(out.total)
                        .arg(kMaxTraits));
        // Trait names are not numbers, so they stay exactly as saved.
        out.traitNames = optionalTexts(data, kNames, kData + QStringLiteral(".") + kNames, kMaxTraits,
                                       QStringLiteral("traits at most"));
        refuseNamesOnlyCaseApart(out.traitNames);
        out.P = grid(data, kP);
        out.G = grid(data, kG);
        out.weights = optionalTexts(data, kWeights, kData + QStringLiteral(".") + kWeights, kMaxTraits,
                                    QStringLiteral("weight boxes"));
        for (QString &weight : out.weights)
            weight = number(weight);
        out.intensity = number(text(data, kIntensity, kData + QStringLiteral(".") + kIntensity, false));
    }

    // Candidate tables and trait lists name traits without regard to letter
    // case, so two names that differ in nothing else could not be told apart.
    static void refuseNamesOnlyCaseApart(const QStringList &names)
    {
        for (qsizetype j = 0; j < names.size(); ++j)
            for (qsizetype k = j + 1; k < names.size(); ++k)
                if (names[j] != names[k] && names[j].compare(names[k], Qt::CaseInsensitive) == 0)
                    throw Refused{QStringLiteral("its trait names \"%1\" (trait %2) and \"%3\" (trait %4) differ "
                                                 "only in letter case; give them names that differ in more than that")
                                      .arg(names[j])
                                      .arg(j + 1)
                                      .arg(names[k])
                                      .arg(k + 1)};
    }

    // A row missing from the file is set to an empty list rather than left as it was. The index
    // kind, each section flag and the decimals keep their current values in out when their key is
    // absent.
    void readRequest(const QJsonObject &request, IndexRequest &out) const
    {
        const std::vector<IndexRequest::Row> &rows = IndexRequest::rows();
        for (size_t k = 0; k < rows.size(); ++k) {
            const QString key = QLatin1String(kRowKeys[k]);
            QStringList list = optionalTexts(request, key, kRequest + QLatin1Char('.') + key, rows[k].boxes,
                                             QStringLiteral("boxes in its row"));
            for (QString &entry : list)
                entry = number(entry);
            out.*rows[k].texts = list;
        }
        if (request.contains(kIndex)) {
            const std::optional<IndexKind> kind = indexKindNamed(request.value(kIndex).toString());
            if (!kind)
                damaged(QStringLiteral("\"request.index\" is not one of general, restricted, partial, desired, all"));
            out.kind = *kind;
        }
        const QJsonObject sections = object(request, kSections, kRequest + QLatin1Char('.') + kSections, false);
        for (int k = 0; k < kReportSections; ++k) {
            const QString key = QLatin1String(kSectionKeys[k]);
            const QJsonValue value = sections.value(key);
            if (value.isUndefined())
                continue;
            if (!value.isBool())
                damaged(QStringLiteral("\"request.reportSections.%1\" is neither true nor false").arg(key));
            out.sections[static_cast<size_t>(k)] = value.toBool();
        }
        if (request.contains(kDecimals)) {
            const QJsonValue value = request.value(kDecimals);
            // A value that is not a number reads as 0 here, so it fails the lower bound as well as
            // the type check.
            const int decimals = value.toInt(0);
            if (!value.isDouble() || value.toDouble() != decimals || decimals < 1
                || decimals > ReportNumberFormat::kMaxDecimals)
                damaged(QStringLiteral("\"request.decimals\" is not a whole number from 1 to %1")
                            .arg(ReportNumberFormat::kMaxDecimals));
            out.decimals = decimals;
        }
    }

    QJsonObject m_root;
    QLocale m_locale;
    NumberText m_written{QLocale::c()};
    NumberText m_readers{QLocale::c()};
    bool m_convert = false;
};

} // namespace

// The saving locale is recorded so fromJson() can tell whether the number texts need rewriting for
// another locale.
QByteArray DataSetFile::toJson(const SavedDataSet &set, const QLocale &locale)
{
    const QJsonObject root{
        {kFormat, formatName()},
        {kVersion, kFormatVersion},
        {kLocale, locale.name()},
        {kData, dataObject(set.data)},
        {kRequest, requestObject(set.request)},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<SavedDataSet> DataSetFile::fromJson(const QByteArray &json, const QLocale &locale, QString *error)
{
    // A data set saved again by an editor may come back in UTF-16.
    const std::optional<QByteArray> utf8 = TextFileCodec::toUtf8(json, error);
    if (!utf8)
        return std::nullopt;
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(*utf8, &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = QStringLiteral("it is damaged or cut short (%1 at character %2)")
                     .arg(parse.errorString())
                     .arg(parse.offset);
        return std::nullopt;
    }
    // A parsed document whose top level is an array, not an object, ends here.
    if (!document.isObject()) {
        *error = QStringLiteral("it is not a ZEV data set (not a JSON object)");
        return std::nullopt;
    }
    // Any Refused thrown while reading the header, data or request ends up here as the error
    // clause.
    try {
        return Reader(document.object(), locale).read();
    } catch (const Refused &refused) {
        *error = refused.text;
        return std::nullopt;
    }
}

bool DataSetFile::write(const QString &path, const SavedDataSet &set, const QLocale &locale, QString *error)
{
    return SafeSave::write(path, toJson(set, locale), error);
}

// Failures to read the file are worded by InputFile::sentence(). Content failures become, for
// example, "set.json cannot be opened as a data set: it is damaged: "data.P" is missing."
std::optional<SavedDataSet> DataSetFile::read(const QString &path, const QLocale &locale, QString *error)
{
    QString why;
    const std::optional<QByteArray> bytes = InputFile::read(path, &why, InputFile::kMaxBytes, QStringLiteral("data set file"));
    if (!bytes) {
        *error = InputFile::sentence(why);
        return std::nullopt;
    }
    std::optional<SavedDataSet> set = fromJson(*bytes, locale, &why);
    if (!set)
        *error = QStringLiteral("%1 cannot be opened as a data set: %2.").arg(QFileInfo(path).fileName(), why);
    return set;
}

} // namespace zev
