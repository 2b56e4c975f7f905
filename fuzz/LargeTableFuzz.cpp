// Large tables built from a short description. The other targets read the
// fuzzer's bytes as the file itself, and so never see more than a few
// kilobytes; faults that grow with the size of a table (a replication column
// whose 30,000 values are all different, an allocation by genotypes × plots)
// need many lines. Here the bytes are a recipe: how many genotypes,
// replications and traits, which of the common names the columns carry,
// the separator and decimal mark, and the values' seed. The table is
// written out (up to kMaxRecipeTableBytes) and read and analysed as a
// trial, and its genotype means scored as candidates.
//
// What a breeder relies on: a refusal is a sentence that names the line it
// blames; an analysis holds finite matrices and means; and neither takes
// longer or more memory than the table's size warrants (libFuzzer's
// -timeout and -rss_limit_mb make either a finding).

#include "FuzzText.h"
#include "scoring/CandidateTableReader.h"
#include "trial/TrialImport.h"

#include <cmath>

using namespace zev;

namespace {

// How large a recipe's table grows: 16 MiB of UTF-8 at most (three bytes a
// character), beyond which one input would take the fuzzer's minute under
// the sanitizers without reaching anything new.
constexpr qsizetype kMaxRecipeTableBytes = 16 * 1024 * 1024;

// The recipe's bytes, read one by one; past the end, zeros.
class Recipe {
public:
    Recipe(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    int byte() { return m_next < m_size ? m_data[m_next++] : 0; }
    int below(int n) { return byte() % n; }
    int wide(int n) { return ((byte() << 8) | byte()) % n; }
    /// What is left, as the text of a name.
    QString rest() const
    {
        return m_next < m_size ? fuzz::textOf(m_data + m_next, std::min<std::size_t>(m_size - m_next, 40))
                               : QString();
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_next = 0;
};

const char *const kGenotypeNames[] = {"genotype", "germplasmName", "entry", "Sorte", "line", "name", "id"};
const char *const kReplicationNames[] = {"rep", "rep_id", "block", "Wdh", "replicate", "blockNumber", "Rep"};
const char *const kDesignNames[] = {"plot_id", "plotNumber", "row", "col", "x", "y", "Reihe", "Parzelle",
                                    "FIELDMAP COLUMN", "positionCoordinateX", "subblock", "plantedSeedlotCount"};
const char *const kTraitNames[] = {"yield", "height", "BW", "bw", "Trait 1", "days to flowering", "1", "Yield"};

template <size_t n>
QString pick(const char *const (&names)[n], Recipe &recipe)
{
    return QLatin1String(names[recipe.below(static_cast<int>(n))]);
}

struct Shape {
    int genotypes;
    int replications;
    int traits;
    bool plotColumn;        ///< a column numbering the plots, unique on every line
    bool replicationUnique; ///< the replication column numbers the plots too
    bool semicolons;        ///< ";" between fields and a decimal comma
    bool missing;           ///< some values "NA"
    bool environments;      ///< two locations
};

// A value of the recipe's pseudo-random walk: mostly ordinary, now and then
// one of enormous size or a thousands-style "1.234".
QString value(std::uint32_t &state, const Shape &shape, int extremes)
{
    state = state * 1664525u + 1013904223u;
    const int kind = static_cast<int>(state >> 24) % 256;
    if (shape.missing && kind < 3)
        return QStringLiteral("NA");
    if (kind < extremes)
        return kind % 2 ? QStringLiteral("1e308") : QStringLiteral("1.234");
    QString text = QString::number(10.0 + static_cast<double>(state % 100000) / 1000.0, 'f', 3);
    if (shape.semicolons)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString table(Recipe &recipe, Shape &shape)
{
    shape.genotypes = 2 + recipe.wide(30000);
    shape.replications = 1 + recipe.below(6);
    shape.traits = recipe.below(16);
    const int flags = recipe.byte();
    shape.plotColumn = flags & 1;
    shape.replicationUnique = flags & 2;
    shape.semicolons = flags & 4;
    shape.missing = flags & 8;
    shape.environments = flags & 16;
    const int extremes = recipe.below(4);
    const QString separator = shape.semicolons ? QStringLiteral(";") : QStringLiteral(",");

    QStringList header;
    if (shape.plotColumn)
        header << pick(kDesignNames, recipe);
    if (shape.environments)
        header << QStringLiteral("location");
    header << pick(kGenotypeNames, recipe) << pick(kReplicationNames, recipe);
    for (int t = 0; t < shape.traits; ++t)
        header << pick(kTraitNames, recipe) + (recipe.below(4) == 0 ? recipe.rest() : QString());
    QString text = header.join(separator) + QLatin1Char('\n');

    std::uint32_t state = static_cast<std::uint32_t>(recipe.byte() | (recipe.byte() << 8));
    int plot = 0;
    for (int e = 0; e < (shape.environments ? 2 : 1); ++e)
        for (int r = 1; r <= shape.replications; ++r)
            for (int g = 1; g <= shape.genotypes; ++g) {
                ++plot;
                QStringList fields;
                if (shape.plotColumn)
                    fields << QString::number(plot);
                if (shape.environments)
                    fields << (e == 0 ? QStringLiteral("north") : QStringLiteral("south"));
                fields << QStringLiteral("G%1").arg(g) << QString::number(shape.replicationUnique ? plot : r);
                for (int t = 0; t < shape.traits; ++t)
                    fields << value(state, shape, extremes);
                text += fields.join(separator) + QLatin1Char('\n');
                if (text.size() * 3 > kMaxRecipeTableBytes)
                    return text;
            }
    return text;
}

void checkRefusal(const TrialRefusal &refusal, const QString &text)
{
    fuzz::require(!refusal.text.isEmpty() && refusal.text.endsWith(QLatin1Char('.')), "a refusal is a sentence");
    fuzz::require(refusal.line >= 0 && refusal.line <= fuzz::lineCount(text), "a refusal blames a line of the text");
    fuzz::require(refusal.text.size() < 4096, "a refusal is short, whatever the table's size");
}

void checkAnalysis(const TrialAnalysis &analysis)
{
    for (const Matrix *m : {&analysis.P, &analysis.G, &analysis.E})
        for (int i = 1; i <= m->rows(); ++i)
            for (int j = 1; j <= m->columns(); ++j)
                fuzz::require(std::isfinite((*m)(i, j)), "finite matrices");
    for (const std::vector<double> &row : analysis.genotypeMeans)
        for (const double mean : row)
            fuzz::require(std::isfinite(mean), "finite genotype means");
}

// The genotype means as a candidate table, read back with the trait names.
void scoreMeans(const TrialAnalysis &analysis)
{
    QString text = QStringLiteral("id");
    for (const QString &trait : analysis.traits)
        text += QLatin1Char(',') + trait;
    text += QLatin1Char('\n');
    for (size_t g = 0; g < analysis.genotypeMeans.size(); ++g) {
        text += QStringLiteral("G%1").arg(g + 1);
        for (const double mean : analysis.genotypeMeans[g])
            text += QLatin1Char(',') + QString::number(mean, 'g', 17);
        text += QLatin1Char('\n');
    }
    QString error;
    const std::optional<CandidateTable> candidates =
        CandidateTableReader::read(text, analysis.traits, QStringLiteral("means.csv"), QLocale::c(), &error);
    if (!candidates)
        fuzz::require(!error.isEmpty() && error.size() < 4096, "a short refusal of the candidates");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QLocale locale = QLocale::c();
    Recipe recipe(data, size);
    Shape shape{};
    const QString text = table(recipe, shape);

    TrialRefusal refusal;
    const std::optional<TrialTable> trial = readTrialTable(text, locale, &refusal);
    if (!trial) {
        checkRefusal(refusal, text);
        return 0;
    }
    TrialRefusal analysisRefusal;
    const std::optional<TrialAnalysis> analysis =
        analyseTrial(*trial, trial->proposedChoice(), QStringLiteral("large.csv"), locale, &analysisRefusal);
    if (!analysis) {
        checkRefusal(analysisRefusal, text);
        return 0;
    }
    checkAnalysis(*analysis);
    scoreMeans(*analysis);
    return 0;
}
