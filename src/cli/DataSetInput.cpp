/*
 * Builds the run's data set as texts, either from the --p and --g matrix files or from a data set
 * given whole, then applies and checks --traits, --weights and --intensity. read reads P and then
 * G and stops at the first file that fails, putting the kind of failure and its message in the
 * Reading. The trait count defaults to the number of P's filled rows. complete is the shared last
 * step: it settles the count, checks the weights against it and fills in the rest.
 */
#include "DataSetInput.h"

#include "MatrixTextFile.h"
#include "common/NumberText.h"
#include "common/Traits.h"
#include "datafile/InputFile.h"
#include "datafile/TextFileCodec.h"

#include <cmath>

namespace zev {

namespace {

using Reading = DataSetInput::Reading;
using Failure = DataSetInput::Failure;

// A row counts when its first cell holds more than whitespace. Example: ["1","2"], [], [" ","3"]
// give 1.
int filledRows(const QList<QStringList> &rows)
{
    int n = 0;
    for (const QStringList &row : rows)
        if (!row.isEmpty() && !row.first().trimmed().isEmpty())
            ++n;
    return n;
}

Reading failed(Failure failure, const QString &error)
{
    Reading reading;
    reading.failure = failure;
    reading.error = error;
    return reading;
}

// kind: "P matrix file" or "G matrix file", as a refusal names it.
std::optional<QList<QStringList>> readMatrix(const QString &path, const QString &kind, Reading &reading)
{
    // The error goes straight into reading.error: Unreadable covers the file itself, Malformed its
    // content.
    const std::optional<QByteArray> bytes = InputFile::read(path, &reading.error, InputFile::kMaxBytes, kind);
    if (!bytes) {
        reading.failure = Failure::Unreadable;
        return std::nullopt;
    }
    std::optional<QList<QStringList>> rows = MatrixTextFile::parse(TextFileCodec::decode(*bytes), path, &reading.error);
    if (!rows)
        reading.failure = Failure::Malformed;
    return rows;
}

} // namespace

DataSetInput::Reading DataSetInput::read(const IndexCommandOptions &options)
{
    Reading reading;
    const auto P = readMatrix(options.pFile, QStringLiteral("P matrix file"), reading);
    // G is read only when P was, so the Reading holds P's error alone when both are bad.
    const auto G = P ? readMatrix(options.gFile, QStringLiteral("G matrix file"), reading) : std::nullopt;
    if (!P || !G)
        return reading;
    DataSetTexts data;
    // This count from P is only a default; --traits overrides it in complete.
    data.total = QString::number(filledRows(*P));
    data.P = *P;
    data.G = *G;
    return complete(options, std::move(data));
}

DataSetInput::Reading DataSetInput::complete(const IndexCommandOptions &options, DataSetTexts data)
{
    data.total = options.traits.value_or(data.total);
    const NumberText numbers(QLocale::c());
    // The count is rounded to the nearest integer, so "2.6" gives 3. Non-numeric text becomes -1
    // and is refused like 0 or a count above kMaxTraits.
    const int n = numbers.isNumeric(data.total) ? static_cast<int>(std::nearbyint(numbers.toReal(data.total))) : -1;
    if (n < 1 || n > kMaxTraits)
        return failed(Failure::Malformed,
                      QStringLiteral("--traits must be a number of traits from 1 to %1, not \"%2\"")
                          .arg(kMaxTraits)
                          .arg(data.total));
    // A short list would leave the boxes' initial weights of 1 in the
    // traits not given, which nobody asked for.
    if (!options.weights.isEmpty() && options.weights.size() != n)
        return failed(Failure::Malformed,
                      QStringLiteral("--weights gives %1 for %2 traits: give one weight per trait, or none for a "
                                     "weight of 1 each")
                          .arg(options.weights.size() == 1 ? QStringLiteral("1 weight")
                                                           : QStringLiteral("%1 weights").arg(options.weights.size()))
                          .arg(n));
    // Without weights each trait gets "1"; the intensity is copied as given and is not checked
    // here.
    data.weights = options.weights.isEmpty() ? QStringList(n, QStringLiteral("1")) : options.weights;
    data.intensity = options.intensity;
    Reading reading;
    reading.data = std::move(data);
    return reading;
}

} // namespace zev
