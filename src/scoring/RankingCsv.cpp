/*
 * Builds the ranking export as comma-separated text and writes it to a file. text() names the
 * columns, then walks ranking.order() and writes one line per candidate: identifier, score, rank,
 * "yes" or "no", then the value of each trait in the order of ranking.differentials(). cell()
 * quotes a field when needed and line() joins the fields; save() hands the UTF-8 bytes to
 * SafeSave.
 */
#include "RankingCsv.h"

#include "common/LineBreak.h"
#include "common/NumberText.h"
#include "common/Traits.h"

#include "datafile/SafeSave.h"

namespace zev {

namespace {

QString cell(const QString &text)
{
    // A field is left bare only when it holds no comma, quote, CR or LF and has no blank at either
    // end (trimmed() equals it); otherwise it is quoted, so " A1" keeps its leading blank when a
    // spreadsheet reads it back.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')) && text.trimmed() == text)
        return text;
    QString quoted = text;
    // Inner quotes are doubled, so a"b is written as "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString line(const QStringList &cells)
{
    QStringList written;
    for (const QString &text : cells)
        written.append(cell(text));
    // Every line ends in CR LF, the last one included.
    return written.join(QLatin1Char(',')) + kCrLf;
}

} // namespace

QString RankingCsv::text(const CandidateTable &table, const CandidateRanking &ranking, const QStringList &traitNames)
{
    // The C locale gives a decimal point whatever the user's language settings are.
    const NumberText numbers(QLocale::c());
    QStringList heading = {QStringLiteral("identifier"), QStringLiteral("score"), QStringLiteral("rank"),
                           QStringLiteral("selected")};
    std::vector<const std::vector<double> *> columns;
    for (const TraitDifferential &row : ranking.differentials()) {
        heading.append(traitNameOrDefault(traitNames, row.trait));
        // The pointers index into the table's columns, in the same order as the headings, so the
        // table must outlive this loop.
        columns.push_back(table.column(row.trait));
    }
    QString text = line(heading);
    for (int c : ranking.order()) {
        // c is the candidate's position in the table; it indexes the identifiers, scores, ranks
        // and trait columns alike, while order() lists the positions best first.
        const size_t candidate = static_cast<size_t>(c);
        QStringList cells = {table.ids[c], numbers.toText(ranking.scores()[candidate]),
                             QString::number(ranking.ranks()[candidate]),
                             ranking.isSelected(c) ? QStringLiteral("yes") : QStringLiteral("no")};
        for (const std::vector<double> *column : columns)
            cells.append(numbers.toText((*column)[candidate]));
        text += line(cells);
    }
    return text;
}

bool RankingCsv::save(const QString &path, const CandidateTable &table, const CandidateRanking &ranking,
                      const QStringList &traitNames, QString *error)
{
    QString reason;
    // *error is set only when the write fails; reason then holds SafeSave's explanation.
    if (SafeSave::write(path, text(table, ranking, traitNames).toUtf8(), &reason))
        return true;
    *error = QStringLiteral("The ranking could not be written to %1: %2").arg(path, reason);
    return false;
}

} // namespace zev
