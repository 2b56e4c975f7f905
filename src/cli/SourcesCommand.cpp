/*
 * Runs zev-index with a sources file. It first checks that the options leave out everything the
 * sources decide. It then reads the data set's numbers, weights and intensity, adding
 * common-environment covariances when a parameters file of the same trait count is given. Next it
 * parses the objective, restricted, degrees and desired lists and reads the sources file against
 * the trait names. Each requested kind (four for All) is built into an index, adding a JSON result
 * and a text report. A singular system or ZevError only marks that kind and raises the status,
 * while a construction that yields nothing ends the run.
 */
#include "SourcesCommand.h"

#include "DataSetInput.h"
#include "ResultJson.h"
#include "common/NumberText.h"
#include "common/Traits.h"
#include "dataset/ParametersFile.h"
#include "algebra/SingularSystemError.h"
#include "matrix/ZevError.h"
#include "report/SectionStyle.h"
#include "sources/SourcesFile.h"
#include "sources/SourcesReport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace zev {

namespace {

using Outcome = IndexCommand::Outcome;

// The outcome carries no output, only the status and the message, prefixed with "zev-index: " and
// ended with a line break.
Outcome failure(int status, const QString &error)
{
    return {status, QString(), QStringLiteral("zev-index: ") + error + QLatin1Char('\n')};
}

// Like failure(), but always with the UsageError status and with the usage text appended after the
// message.
Outcome usageError(const QString &error)
{
    return {IndexCommand::UsageError, QString(),
            QStringLiteral("zev-index: ") + error + QLatin1Char('\n') + IndexCommandOptions::usage()};
}

// What --sources leaves no room for: it makes the criterion itself.
QString conflict(const IndexCommandOptions &options)
{
    // Only options named in `given` count, so an option left at its default never conflicts; the
    // first one found is the one named in the message.
    for (const char *option : {"criterion", "correlated", "trial", "score", "save-data"})
        if (options.given.contains(QLatin1String(option)))
            return QStringLiteral("--sources makes the criterion from the sources; leave out --%1")
                .arg(QLatin1String(option));
    // --score-trial is a flag rather than an entry in `given`, so it is tested on its own.
    if (options.scoreTrialMeans)
        return QStringLiteral("--sources makes the criterion from the sources; leave out --score-trial");
    // Any mode but Index (such as subsets or a trial) is refused here, before any file is read.
    if (options.mode != CommandMode::Index)
        return QStringLiteral("--sources goes with --kind general, restricted, partial, desired or all");
    if (options.objective.isEmpty())
        return QStringLiteral("--sources needs --objective: the traits of the aggregate genotype");
    // An empty string means no conflict; the caller tests isEmpty().
    return QString();
}

/// The numbers of a list option, or nothing with *error naming it.
template <typename T>
std::optional<std::vector<T>> numbers(const QStringList &texts, const char *option, QString *error)
{
    // The C locale makes '.' the decimal point whatever the system locale is.
    const NumberText reader(QLocale::c());
    std::vector<T> values;
    for (const QString &text : texts) {
        const QString item = text.trimmed();
        // For integral T a fractional item is refused: "2.5" gives toReal 2.5 and floor 2, which
        // differ, while "3.0" passes and becomes 3. The message quotes the item as given, before
        // trimming.
        if (!reader.isNumeric(item) || (std::is_integral_v<T> && reader.toReal(item) != std::floor(reader.toReal(item)))) {
            *error = QStringLiteral("--%1 takes %2 separated by commas, not \"%3\"")
                         .arg(QLatin1String(option),
                              std::is_integral_v<T> ? QStringLiteral("trait numbers") : QStringLiteral("numbers"),
                              text);
            // The first bad item stops the parse and leaves `error` set for the caller.
            return std::nullopt;
        }
        values.push_back(static_cast<T>(reader.toReal(item)));
    }
    // An empty list gives an empty vector, not nullopt, so an option that was not given reads as
    // no values.
    return values;
}

// `refused` matters only when `request` is empty; dataSet() fills exactly one of the two.
struct Input {
    std::optional<SourcesRequest> request;
    Outcome refused;
};

// P, G, names, weights and intensity of the data set; c² and the
// common-environment correlations from a parameters file.
Input dataSet(const IndexCommandOptions &options, const DataSetFiles::Reading &read)
{
    // Reuses the data set already read by DataSetFiles when there is one, otherwise reads it from
    // the options.
    const DataSetInput::Reading input =
        read.data ? DataSetInput::complete(options, *read.data) : DataSetInput::read(options);
    // An unreadable input is reported as InputUnreadable, while a malformed one is a usage error
    // that also shows the usage text.
    if (input.failure == DataSetInput::Failure::Unreadable)
        return {std::nullopt, failure(IndexCommand::InputUnreadable, input.error)};
    if (input.failure == DataSetInput::Failure::Malformed)
        return {std::nullopt, usageError(input.error)};
    const std::optional<TraitMatrixData> numbers = readDataSetNumbers(input.data, QLocale::c());
    if (!numbers)
        return {std::nullopt, failure(IndexCommand::InputRefused,
                                      QStringLiteral("the data set has a total or a cell that is not a number"))};
    const NumberText reader(QLocale::c());
    SourcesRequest request(numbers->traitCount);
    request.data = *numbers;
    // Names only when the data set has them: a report calls the traits of a
    // data set typed by hand by their numbers.
    request.data.traitNames = input.data.traitNames;
    // Trait k takes weights[k-1]. A weight list shorter than the trait count gives an empty text
    // for the traits it lacks, and that text is checked like any other.
    for (int k = 1; k <= numbers->traitCount; ++k) {
        const QString weight = input.data.weights.value(k - 1).trimmed();
        if (!reader.isNumeric(weight))
            return {std::nullopt, usageError(QStringLiteral("the weight of trait %1 is \"%2\", not a number")
                                                 .arg(k)
                                                 .arg(weight))};
        // The weights form a one-column matrix, 1-based like every Matrix here.
        request.data.economicWeights(k, 1) = reader.toReal(weight);
    }
    if (!reader.isNumeric(input.data.intensity.trimmed()))
        return {std::nullopt, usageError(QStringLiteral("the intensity is \"%1\", not a number").arg(input.data.intensity))};
    request.data.selectionIntensity = reader.toReal(input.data.intensity.trimmed());
    // The parameters file supplies only C. If it cannot be read or has another trait count,
    // request.C keeps whatever the request already held, with no message.
    if (!options.parametersFile.isEmpty()) {
        ParametersRefusal refusal;
        const std::optional<GeneticParameters> parameters = ParametersFile::read(options.parametersFile, &refusal);
        if (parameters && parameters->traitCount() == numbers->traitCount)
            request.C = SourcesRequest::commonEnvironmentCovariances(request.data.P, parameters->commonEnvironment,
                                                                     parameters->commonEnvironmentCorrelations);
    }
    return {std::move(request), {}};
}

// Fills the objective, restrictions and desired gains of the request.
QString applyLists(const IndexCommandOptions &options, SourcesRequest &request)
{
    // Each list is parsed only if the one before it succeeded, so `error` names the first failing
    // option, and an empty `desired` stands for a failure at any step.
    QString error;
    const auto objective = numbers<int>(options.objective, "objective", &error);
    const auto restricted = objective ? numbers<int>(options.restricted, "restricted", &error) : std::nullopt;
    const auto degrees = restricted ? numbers<double>(options.degrees, "degrees", &error) : std::nullopt;
    const auto desired = degrees ? numbers<double>(options.desired, "desired", &error) : std::nullopt;
    if (!desired)
        return error;
    request.objectiveTraits = *objective;
    request.restrictedTraits = *restricted;
    request.restrictionDegrees = *degrees;
    request.desiredGains = *desired;
    // For partial and all, degrees are padded with 0 (or cut) to one per restricted trait:
    // restricted 2,5,7 with degrees 0.5 gives {0.5, 0, 0}.
    if (options.kind == IndexKind::PartiallyRestricted || options.kind == IndexKind::All)
        request.restrictionDegrees.resize(request.restrictedTraits.size(), 0.0);
    // Only the desired kinds need one gain per objective trait: objective 1,2,3 with desired 1,2
    // is refused, while other kinds ignore the length.
    const bool desiredKind = options.kind == IndexKind::DesiredGain || options.kind == IndexKind::All;
    if (desiredKind && request.desiredGains.size() != request.objectiveTraits.size())
        return QStringLiteral("--desired gives one gain per objective trait");
    return QString();
}

// Rows and columns are 1-based; the result is an array of row arrays.
QJsonArray matrixJson(const Matrix &m)
{
    QJsonArray rows;
    for (int i = 1; i <= m.rows(); ++i) {
        QJsonArray row;
        for (int j = 1; j <= m.columns(); ++j)
            row.append(m(i, j));
        rows.append(row);
    }
    return rows;
}

// A contribution without a share is written as JSON null.
QJsonArray contributionsJson(const SourcesConstruction &built)
{
    QJsonArray list;
    for (const SourceContribution &c : built.contributions)
        list.append(QJsonObject{{QStringLiteral("source"), c.source},
                                {QStringLiteral("share"), c.share ? QJsonValue(*c.share) : QJsonValue()}});
    return list;
}

// Each criterion pair names its source by the source's name. "G" holds the index's G12.
QJsonObject sourcesJson(const SourcesRequest &request, const SourcesConstruction &built)
{
    QJsonArray criterion;
    for (const CriterionPair &pair : built.index.pairs)
        criterion.append(QJsonObject{{QStringLiteral("source"), request.sources.source(pair.source).name},
                                     {QStringLiteral("trait"), pair.trait}});
    QJsonArray ownTraits;
    for (int trait : built.ownTraits)
        ownTraits.append(trait);
    return QJsonObject{
        {QStringLiteral("criterion"), criterion},
        {QStringLiteral("P"), matrixJson(built.index.P)},
        {QStringLiteral("G"), matrixJson(built.index.G12)},
        {QStringLiteral("objectiveG"), matrixJson(built.index.objectiveG)},
        {QStringLiteral("contributions"), contributionsJson(built)},
        {QStringLiteral("ownRecords"),
         QJsonObject{{QStringLiteral("traits"), ownTraits},
                     {QStringLiteral("rIH"),
                      built.ownAloneAccuracy ? QJsonValue(*built.ownAloneAccuracy) : QJsonValue()}}},
    };
}

// All expands to general, completely restricted, partially restricted and desired gain, in that
// order, which is the order of the report sections and of the JSON keys' construction.
std::vector<IndexKind> kindsOf(IndexKind kind)
{
    if (kind != IndexKind::All)
        return {kind};
    return {IndexKind::General, IndexKind::CompletelyRestricted, IndexKind::PartiallyRestricted,
            IndexKind::DesiredGain};
}

} // namespace

Outcome SourcesCommand::execute(const IndexCommandOptions &options, const DataSetFiles::Reading &read)
{
    // Conflicts are checked before any file is read, so a wrong combination costs no input work.
    const QString conflicting = conflict(options);
    if (!conflicting.isEmpty())
        return usageError(conflicting);
    Input input = dataSet(options, read);
    if (!input.request)
        return input.refused;
    SourcesRequest &request = *input.request;
    const QString listError = applyLists(options, request);
    if (!listError.isEmpty())
        return usageError(listError);
    SourcesRefusal refusal;
    // Default trait names are used when the data set has none, so the sources file can always be
    // matched against a name for each trait.
    const QStringList names = traitNamesOrDefault(request.data.traitNames, request.data.traitCount);
    std::optional<SourceSet> sources = SourcesFile::read(options.sourcesFile, names, &refusal);
    if (!sources)
        return refusal.line == 0 ? failure(IndexCommand::InputUnreadable, refusal.text)
                                 : failure(IndexCommand::InputRefused,
                                           QFileInfo(options.sourcesFile).fileName() + QStringLiteral(": ")
                                               + refusal.text);
    request.sources = std::move(*sources);

    const SectionStyle style(options.decimals.toInt(), QLocale::c(), QDateTime::currentDateTime(),
                             request.data.traitNames);
    Outcome outcome;
    QJsonObject object;
    for (IndexKind kind : kindsOf(options.kind)) {
        const QString name = IndexCommandOptions::kindName(kind);
        QString why;
        try {
            // A kind that yields no index ends the whole run with InputRefused, discarding the
            // output of the kinds already built.
            const std::optional<SourcesConstruction> built = SourcesConstruction::construct(request, kind, &why);
            if (!built)
                return failure(IndexCommand::InputRefused, QStringLiteral("the sources make no index: %1.").arg(why));
            QJsonObject result = ResultJson::result(built->result);
            result.insert(QStringLiteral("contributions"), contributionsJson(*built));
            object.insert(name, result);
            // Only the first kind that builds supplies "sources".
            if (!object.contains(QStringLiteral("sources")))
                object.insert(QStringLiteral("sources"), sourcesJson(request, *built));
            outcome.output += SourcesReport::compose(style, request, *built);
        } catch (const SingularSystemError &) {
            // std::max keeps the highest status met over all kinds, so the exit status depends on
            // the numeric order of the status codes.
            outcome.status = std::max<int>(outcome.status, IndexCommand::CheckFailed);
            outcome.errorOutput += QStringLiteral("zev-index: %1: the restrictions cannot be met with these sources "
                                                  "(the bordered system cannot be inverted)\n")
                                       .arg(name);
        } catch (const ZevError &error) {
            outcome.status = std::max<int>(outcome.status, IndexCommand::RunTimeError);
            outcome.errorOutput += QStringLiteral("zev-index: %1: %2\n").arg(name, error.description());
        }
    }
    // The JSON replaces the text reports gathered in the loop; "messages" is always an empty array
    // here.
    if (options.json) {
        object.insert(QStringLiteral("messages"), QJsonArray());
        outcome.output = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    } else {
        // Text output has CRLF line ends turned into LF.
        outcome.output.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    return outcome;
}

} // namespace zev
