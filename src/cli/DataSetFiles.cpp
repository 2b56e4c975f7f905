/*
 * Reads and writes the data set files for --parameters, --data and --save-data, all in the C
 * locale. read tries the parameters file first, then the saved data set. Each reader turns bytes
 * into text or JSON and then into a data set. A step that fails returns a Reading with an
 * IndexCommand status and a one-line error. A saved data set is first checked for texts that are
 * not numbers, and then it fills every option the command line left out, which is why read needs
 * the options mutable. request builds the IndexRequest from those options, and save writes the
 * window's data set cut to its trait count.
 */
#include "DataSetFiles.h"

#include "IndexCommand.h"
#include "dataset/DataSetFile.h"
#include "dataset/DataSetNumbers.h"
#include "dataset/ParametersDataSet.h"
#include "dataset/ParametersFile.h"
#include "dataset/SavedDataSet.h"
#include "datafile/InputFile.h"
#include "datafile/TextFileCodec.h"
#include "common/IndexKindNames.h"
#include "common/NumberText.h"
#include "common/Traits.h"

#include <QFileInfo>

#include <algorithm>

namespace zev {

namespace {

// A refusal never carries data, and its nonzero status is what makes failed() true.
DataSetFiles::Reading failure(int status, const QString &error)
{
    return {std::nullopt, status, error};
}

// Three steps can refuse: reading the bytes gives InputUnreadable, while decoding the text and
// parsing the parameters give InputRefused and name the file without its directory. Unlike
// readSaved, this reader leaves the options untouched.
DataSetFiles::Reading readParameters(const QString &path)
{
    QString error;
    const std::optional<QByteArray> bytes = InputFile::read(path, &error, InputFile::kMaxBytes, QStringLiteral("parameters file"));
    if (!bytes)
        return failure(IndexCommand::InputUnreadable, error);
    QString why;
    const std::optional<QString> text = TextFileCodec::decode(*bytes, &why);
    if (!text)
        return failure(IndexCommand::InputRefused,
                       QStringLiteral("%1 cannot be read as text: %2.").arg(QFileInfo(path).fileName(), why));
    ParametersRefusal refusal;
    const std::optional<GeneticParameters> parameters = ParametersFile::parse(*text, &refusal);
    if (!parameters)
        return failure(IndexCommand::InputRefused, QFileInfo(path).fileName() + QStringLiteral(": ") + refusal.text);
    // Status 0 marks success.
    return {parametersDataSet(*parameters, QLocale::c()), 0, QString()};
}

// The file's request and data wherever the command line says nothing.
void takeUnlessGiven(IndexCommandOptions &options, const SavedDataSet &set)
{
    // Only membership in options.given decides, so whatever value a field already holds is
    // overwritten from the file when its name is absent.
    const auto given = [&options](const char *name) { return options.given.contains(QLatin1String(name)); };
    if (!given("traits"))
        options.traits = set.data.total;
    if (!given("weights")) {
        // The weights of traits 1..n, as Load Data copies them; a box the
        // data set left empty stays empty. None at all: 1 for each trait.
        const int n = DataSetNumbers::traitCount(options.traits.value_or(set.data.total), QLocale::c()).value_or(0);
        QStringList weights = set.data.weights.mid(0, n);
        // Only a non-empty list is padded, so "none at all" stays distinct. Example: with n = 4,
        // two saved weights become four, the last two empty; with n = 3, five saved weights are
        // cut to three.
        while (!weights.isEmpty() && weights.size() < n)
            weights.append(QString());
        options.weights = weights;
    }
    if (!given("intensity"))
        options.intensity = set.data.intensity;
    // Each row pairs an option name with member pointers to the same list in the options and in
    // the saved request, so one loop copies all six lists; "desired" maps to desiredGains.
    const struct {
        const char *option;
        QStringList IndexCommandOptions::*list;
        QStringList IndexRequest::*texts;
    } lists[] = {
        {"criterion", &IndexCommandOptions::criterion, &IndexRequest::criterion},
        {"objective", &IndexCommandOptions::objective, &IndexRequest::objective},
        {"correlated", &IndexCommandOptions::correlated, &IndexRequest::correlated},
        {"restricted", &IndexCommandOptions::restricted, &IndexRequest::restricted},
        {"degrees", &IndexCommandOptions::degrees, &IndexRequest::degrees},
        {"desired", &IndexCommandOptions::desired, &IndexRequest::desiredGains},
    };
    for (const auto &list : lists) {
        if (!given(list.option))
            options.*list.list = set.request.*list.texts;
    }
    if (!given("kind"))
        options.kind = set.request.kind;
    // The request holds decimals as an int and the options hold them as text; request() converts
    // them back.
    if (!given("decimals"))
        options.decimals = QString::number(set.request.decimals);
    if (!given("show"))
        options.show = set.request.sections;
}

// A saved data set keeps the grids' and boxes' texts as they were typed,
// and the Data window keeps a cell it cannot read for the breeder to mend.
// zev-index has nobody to ask: a text that is not a number, among those the
// run takes from the file, is refused here, by its key and place, rather
// than stopping a construction with "Type mismatch".
class SavedNumbers {
public:
    // Keeps a reference to the options, so the object must not outlive them; only their given set
    // is read.
    explicit SavedNumbers(const IndexCommandOptions &options) : m_options(options) {}

    /// The first such text, in a sentence; empty when every one is a number.
    QString firstRefusal(const SavedDataSet &set) const
    {
        // The count comes from the file's total, not from --traits; when it does not read, grids
        // are checked up to kMaxTraits rows and columns.
        const int n = DataSetNumbers::traitCount(set.data.total, QLocale::c()).value_or(kMaxTraits);
        // Checks run in a fixed order (P, G, weights, intensity, then the request lists) and stop
        // at the first refusal, so the message names one place. A part the command line gives is
        // skipped because the file's value will not be taken.
        QString refusal = grid(QStringLiteral("data.P"), set.data.P, n);
        if (refusal.isEmpty())
            refusal = grid(QStringLiteral("data.G"), set.data.G, n);
        if (refusal.isEmpty() && !given("weights"))
            refusal = list(QStringLiteral("data.economicWeights"), set.data.weights.mid(0, n));
        if (refusal.isEmpty() && !given("intensity"))
            refusal = cell(QStringLiteral("\"data.intensity\""), set.data.intensity);
        const struct {
            const char *option;
            const char *key;
            QStringList IndexRequest::*texts;
        } rows[] = {
            {"criterion", "request.criterion", &IndexRequest::criterion},
            {"objective", "request.objective", &IndexRequest::objective},
            {"correlated", "request.correlated", &IndexRequest::correlated},
            {"restricted", "request.restricted", &IndexRequest::restricted},
            {"degrees", "request.degrees", &IndexRequest::degrees},
            {"desired", "request.desiredGains", &IndexRequest::desiredGains},
        };
        // The isEmpty test keeps the earliest refusal once one is found.
        for (const auto &row : rows)
            if (refusal.isEmpty() && !given(row.option))
                refusal = list(QLatin1String(row.key), set.request.*row.texts);
        return refusal;
    }

private:
    bool given(const char *option) const { return m_options.given.contains(QLatin1String(option)); }

    // An empty text is a gap, which the construction's own checks name.
    static QString cell(const QString &place, const QString &text)
    {
        // Text that is only whitespace also counts as a gap; any other text must read as a number
        // in the C locale.
        if (text.trimmed().isEmpty() || NumberText(QLocale::c()).isNumeric(text))
            return QString();
        return QStringLiteral("%1 holds \"%2\", which is not a number (a decimal point, no group separator)")
            .arg(place, text);
    }

    static QString list(const QString &key, const QStringList &texts)
    {
        for (qsizetype k = 0; k < texts.size(); ++k) {
            // Places count from 1: the third degrees entry is named "request.degrees" entry 3.
            const QString refusal = cell(QStringLiteral("\"%1\" entry %2").arg(key).arg(k + 1), texts[k]);
            if (!refusal.isEmpty())
                return refusal;
        }
        return QString();
    }

    static QString grid(const QString &key, const QList<QStringList> &rows, int n)
    {
        // Rows and columns past n are skipped, and a short row is checked as far as it goes.
        // Example: with n = 2, a 3×3 grid has only cells (1,1) to (2,2) checked.
        for (qsizetype r = 0; r < std::min<qsizetype>(rows.size(), n); ++r)
            for (qsizetype c = 0; c < std::min<qsizetype>(rows[r].size(), n); ++c) {
                const QString refusal =
                    cell(QStringLiteral("\"%1\" row %2, column %3").arg(key).arg(r + 1).arg(c + 1), rows[r][c]);
                if (!refusal.isEmpty())
                    return refusal;
            }
        return QString();
    }

    // Reference, not copy: it sees the caller's options as they stand.
    const IndexCommandOptions &m_options;
};

// The numbers are checked before takeUnlessGiven, so a refused file leaves the options unchanged,
// and the check reads options.given to skip the lists that will not be taken.
DataSetFiles::Reading readSaved(IndexCommandOptions &options)
{
    QString error;
    const std::optional<QByteArray> bytes = InputFile::read(options.dataFile, &error, InputFile::kMaxBytes, QStringLiteral("data set file"));
    if (!bytes)
        return failure(IndexCommand::InputUnreadable, error);
    const std::optional<SavedDataSet> set = DataSetFile::fromJson(*bytes, QLocale::c(), &error);
    if (!set)
        return failure(IndexCommand::InputRefused,
                       QStringLiteral("%1 cannot be opened as a data set: %2.")
                           .arg(QFileInfo(options.dataFile).fileName(), error));
    const QString refusal = SavedNumbers(options).firstRefusal(*set);
    if (!refusal.isEmpty())
        return failure(IndexCommand::InputRefused,
                       QStringLiteral("%1 cannot be used: %2.").arg(QFileInfo(options.dataFile).fileName(), refusal));
    takeUnlessGiven(options, *set);
    // Only the data is returned; the request has already gone into the options.
    return {set->data, 0, QString()};
}

} // namespace

// Parameters win when both files are named. With neither, the Reading has no data and status 0, so
// it is not a failure.
DataSetFiles::Reading DataSetFiles::read(IndexCommandOptions &options)
{
    if (!options.parametersFile.isEmpty())
        return readParameters(options.parametersFile);
    if (!options.dataFile.isEmpty())
        return readSaved(options);
    return {};
}

// Each list goes back to the request field takeUnlessGiven took it from. decimals that do not read
// as an integer become 0, as QString::toInt gives.
IndexRequest DataSetFiles::request(const IndexCommandOptions &options)
{
    IndexRequest request;
    request.criterion = options.criterion;
    request.objective = options.objective;
    request.correlated = options.correlated;
    request.restricted = options.restricted;
    request.degrees = options.degrees;
    request.desiredGains = options.desired;
    request.kind = options.kind;
    request.sections = options.show;
    request.decimals = options.decimals.toInt();
    return request;
}

bool DataSetFiles::save(const IndexCommandOptions &options, const IndexWindowModel &window, QString *error)
{
    // Without --save-data, writing nothing counts as success.
    if (options.saveDataFile.isEmpty())
        return true;
    SavedDataSet set = SavedDataSet::of(window);
    // The weight boxes beyond the run's traits hold only what the Index
    // window starts with.
    const int n = DataSetNumbers::traitCount(set.data.total, QLocale::c()).value_or(kMaxTraits);
    // Example: with a total of 3, only three weights are written, so --data reading the file back
    // gets one weight per trait.
    set.data.weights = set.data.weights.mid(0, n);
    QString why;
    // error is written only on failure, so it must point to a string then.
    if (DataSetFile::write(options.saveDataFile, set, QLocale::c(), &why))
        return true;
    *error = QStringLiteral("the data set could not be saved to %1: %2").arg(options.saveDataFile, why);
    return false;
}

} // namespace zev
