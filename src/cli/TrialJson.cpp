/*
 * Turns a TrialAnalysis into a QJsonObject. analysis() writes the traits, the P, G and E matrices,
 * the per-trait statistics and the flags, then hands the same object to addMixedModel(), which
 * adds the fields that depend on the method and the environments. Helpers in the anonymous
 * namespace turn single doubles, vectors, tables and 1-based matrices into JSON values. Every
 * number passes through number(), so a value the data leave undefined comes out as null rather
 * than as a number JSON cannot hold.
 */
#include "TrialJson.h"

#include "trial/TrialAnalysis.h"

#include <QJsonArray>
#include <cmath>

namespace zev {

namespace {

QJsonValue number(double value)
{
    // JSON has no literal for NaN or infinity, so std::isfinite sends both to null. An F of NaN is
    // written null, and 3.5 as 3.5.
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

QJsonArray numbers(const std::vector<double> &values)
{
    QJsonArray list;
    for (double value : values)
        list.append(number(value));
    return list;
}

// Each inner vector becomes its own array, kept at its own length, so the rows need not all be the
// same width.
QJsonArray table(const std::vector<std::vector<double>> &values)
{
    QJsonArray list;
    for (const std::vector<double> &row : values)
        list.append(numbers(row));
    return list;
}

QString methodName(TrialMethod method)
{
    // Any method other than Reml is written "anova".
    return method == TrialMethod::Reml ? QStringLiteral("reml") : QStringLiteral("anova");
}

// Matrix is indexed from 1, so both loops run from 1 up to and including the size. A 2×3 matrix
// gives [[m(1,1),m(1,2),m(1,3)],[m(2,1),m(2,2),m(2,3)]], and a matrix with no rows gives [].
QJsonArray rows(const Matrix &m)
{
    QJsonArray list;
    for (int i = 1; i <= m.rows(); ++i) {
        QJsonArray row;
        for (int j = 1; j <= m.columns(); ++j)
            row.append(number(m(i, j)));
        list.append(row);
    }
    return list;
}

// Each column left out: its name and the reason ("not chosen", "text",
// "empty", "design").
QJsonArray leftOut(const std::vector<TrialLeftOutColumn> &columns)
{
    QJsonArray list;
    for (const TrialLeftOutColumn &column : columns)
        list.append(QJsonObject{{QStringLiteral("column"), column.column},
                                {QStringLiteral("reason"), TrialLeftOutColumn::reasonName(column.reason)}});
    return list;
}

} // namespace

void TrialJson::addMixedModel(QJsonObject &object, const TrialAnalysis &a)
{
    // Under any method but Reml, logLikelihood and blups are written null whatever they hold.
    const bool reml = a.method == TrialMethod::Reml;
    QJsonArray missing;
    for (const std::vector<int> &row : a.missingValues) {
        QJsonArray counts;
        for (const int count : row)
            counts.append(count < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(count));
        missing.append(counts);
    }
    QJsonArray missingPlots;
    for (const qint64 count : a.missingPlots)
        missingPlots.append(static_cast<double>(count));
    // The list wins when it is non-empty. Otherwise the single environment becomes a one-item
    // list, and with neither the result is []. With no list and environment "E1", the output is
    // ["E1"].
    const QStringList environments = !a.environments.isEmpty() ? a.environments
        : a.environment.isEmpty()                              ? QStringList()
                                                               : QStringList{a.environment};
    object.insert(QStringLiteral("method"), methodName(a.method));
    object.insert(QStringLiteral("model"), a.model);
    object.insert(QStringLiteral("environments"), QJsonArray::fromStringList(environments));
    // The flags hasGE and hasB decide whether the matrices are written; without them the key is
    // null, not an empty array.
    object.insert(QStringLiteral("GE"), a.hasGE ? QJsonValue(rows(a.GE)) : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("B"), a.hasB ? QJsonValue(rows(a.B)) : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("converged"), a.converged);
    object.insert(QStringLiteral("iterations"), a.iterations);
    object.insert(QStringLiteral("logLikelihood"), reml ? number(a.logLikelihood) : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("missingValues"), missing);
    object.insert(QStringLiteral("missingPlots"), missingPlots);
    object.insert(QStringLiteral("duplicatedPlots"), a.duplicatedPlots);
    object.insert(QStringLiteral("blups"), reml ? QJsonValue(table(a.blups)) : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("notes"), QJsonArray::fromStringList(a.notes));
}

QJsonObject TrialJson::analysis(const TrialAnalysis &a)
{
    QJsonArray genotypeMeans;
    for (const std::vector<double> &means : a.genotypeMeans)
        genotypeMeans.append(numbers(means));
    QJsonArray flags;
    for (const TrialFlag &flag : a.flags)
        flags.append(QJsonObject{{QStringLiteral("flag"), flag.id},
                                 {QStringLiteral("trait"),
                                  flag.trait >= 0 ? QJsonValue(a.traits[flag.trait]) : QJsonValue(QJsonValue::Null)},
                                 {QStringLiteral("text"), flag.text}});
    QJsonObject object{
        {QStringLiteral("traits"), QJsonArray::fromStringList(a.traits)},
        {QStringLiteral("genotypes"), QJsonArray::fromStringList(a.genotypes)},
        {QStringLiteral("replications"), QJsonArray::fromStringList(a.replications)},
        {QStringLiteral("basis"),
         a.basis == TrialBasis::GenotypeMean ? QStringLiteral("mean") : QStringLiteral("plot")},
        {QStringLiteral("P"), rows(a.P)},
        {QStringLiteral("G"), rows(a.G)},
        {QStringLiteral("E"), rows(a.E)},
        {QStringLiteral("means"), numbers(a.means)},
        {QStringLiteral("genotypeMeans"), genotypeMeans},
        {QStringLiteral("F"), numbers(a.F)},
        {QStringLiteral("p"), numbers(a.p)},
        {QStringLiteral("cv"), numbers(a.cv)},
        {QStringLiteral("h2"), numbers(a.h2)},
        {QStringLiteral("sem"), numbers(a.sem)},
        {QStringLiteral("lsd"), numbers(a.lsd)},
        {QStringLiteral("flags"), flags},
    };
    // The key is left out entirely when no environment was chosen, rather than written as an empty
    // string.
    if (!a.environment.isEmpty())
        object.insert(QStringLiteral("environment"), a.environment);
    if (!a.columnsLeftOut.empty())
        object.insert(QStringLiteral("columnsLeftOut"), leftOut(a.columnsLeftOut));
    // None of the keys added here are already in the object (environment and environments differ),
    // so nothing is overwritten.
    addMixedModel(object, a);
    return object;
}

} // namespace zev
