/*
 * Fills an index command's data set, and its request, from a file named on the command line, and
 * can save the run back as a data set. read prefers a parameters file, then a saved data-set file,
 * and otherwise returns a default Reading. Each failure carries an IndexCommand status and a
 * sentence naming the file. From a saved file, every option the command line did not give is taken
 * from the file's request, so command-line values win. request then builds an IndexRequest from
 * those options, and save writes the window's data set only when a save path was given.
 */
#include "DataSetCommand.h"

#include "IndexCommand.h"
#include "dataset/DataSetFile.h"
#include "dataset/DataSetNumbers.h"
#include "dataset/ParametersDataSet.h"
#include "dataset/ParametersFile.h"
#include "dataset/SavedDataSet.h"
#include "datafile/InputFile.h"
#include "datafile/TextFileCodec.h"
#include "common/IndexKindNames.h"
#include "common/Traits.h"

#include <QFileInfo>

namespace zev {

namespace {

DataSetCommand::Reading failure(int status, const QString &error)
{
    // A failed Reading carries no data, a nonzero status and the sentence to show.
    return {std::nullopt, status, error};
}

DataSetCommand::Reading readParameters(const QString &path)
{
    QString error;
    // An unreadable file gives InputUnreadable; text that cannot be decoded or parsed gives
    // InputRefused.
    const std::optional<QByteArray> bytes = InputFile::read(path, &error);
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
    // Status 0 with an empty error means success. A parameters file carries no request, so the
    // options are left as given.
    return {parametersDataSet(*parameters, QLocale::c()), 0, QString()};
}

// The file's request and data wherever the command line says nothing.
void takeUnlessGiven(IndexCommandOptions &options, const SavedDataSet &set)
{
    const auto given = [&options](const char *name) { return options.given.contains(QLatin1String(name)); };
    if (!given("traits"))
        options.traits = set.data.total;
    if (!given("weights")) {
        // The weights of traits 1..n, as Load Data copies them; a box the
        // data set left empty stays empty. None at all: 1 for each trait.
        const int n = DataSetNumbers::traitCount(options.traits.value_or(set.data.total), QLocale::c()).value_or(0);
        QStringList weights = set.data.weights.mid(0, n);
        while (!weights.isEmpty() && weights.size() < n)
            weights.append(QString());
        options.weights = weights;
    }
    if (!given("intensity"))
        options.intensity = set.data.intensity;
    // Pairs each option name with its member in the options and in the request, so one loop copies
    // all six lists.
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
    if (!given("decimals"))
        options.decimals = QString::number(set.request.decimals);
    if (!given("show"))
        options.show = set.request.sections;
}

DataSetCommand::Reading readSaved(IndexCommandOptions &options)
{
    QString error;
    const std::optional<QByteArray> bytes = InputFile::read(options.dataFile, &error);
    if (!bytes)
        return failure(IndexCommand::InputUnreadable, error);
    const std::optional<SavedDataSet> set = DataSetFile::fromJson(*bytes, QLocale::c(), &error);
    if (!set)
        return failure(IndexCommand::InputRefused,
                       QStringLiteral("%1 cannot be opened as a data set: %2.")
                           .arg(QFileInfo(options.dataFile).fileName(), error));
    takeUnlessGiven(options, *set);
    return {set->data, 0, QString()};
}

} // namespace

DataSetCommand::Reading DataSetCommand::read(IndexCommandOptions &options)
{
    if (!options.parametersFile.isEmpty())
        return readParameters(options.parametersFile);
    if (!options.dataFile.isEmpty())
        return readSaved(options);
    return {};
}

IndexRequest DataSetCommand::request(const IndexCommandOptions &options)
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
    // toInt gives 0 for text that is not a whole number.
    request.decimals = options.decimals.toInt();
    return request;
}

bool DataSetCommand::save(const IndexCommandOptions &options, const IndexWindowModel &window, QString *error)
{
    // With no save path there is nothing to do, which counts as success.
    if (options.saveDataFile.isEmpty())
        return true;
    SavedDataSet set = SavedDataSet::of(window);
    // The weight boxes beyond the run's traits hold only what the Index
    // window starts with.
    const int n = DataSetNumbers::traitCount(set.data.total, QLocale::c()).value_or(kMaxTraits);
    set.data.weights = set.data.weights.mid(0, n);
    QString why;
    if (DataSetFile::write(options.saveDataFile, set, QLocale::c(), &why))
        return true;
    *error = QStringLiteral("the data set could not be saved to %1: %2").arg(options.saveDataFile, why);
    return false;
}

} // namespace zev
