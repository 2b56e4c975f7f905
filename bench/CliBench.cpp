// zev-index as a whole process, and many General constructions in one.

#include "ZevIndexProcess.h"
#include "datafile/ClipText.h"
#include "datafile/MatrixDataFile.h"
#include "construction/InMemoryIndexWindowModel.h"
#include "construction/IndexConstructions.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

using namespace zev;

namespace {

using Table = std::vector<std::vector<double>>;

// A random positive definite phenotypic matrix and a genetic matrix that is
// a positive definite fraction of it, as real data sets are.
std::pair<Table, Table> randomProblem(std::mt19937 &random, int n)
{
    // The entries of L are drawn uniformly from −1 to 1, so the values depend only on the
    // generator's state when the function is called.
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    Table L(n, std::vector<double>(n));
    for (auto &row : L)
        for (double &v : row)
            v = uniform(random);
    Table P(n, std::vector<double>(n)), G(n, std::vector<double>(n));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            double sum = (r == c) ? n : 0.0;
            for (int k = 0; k < n; ++k)
                sum += L[r][k] * L[c][k];
            P[r][c] = sum;
            G[r][c] = 0.35 * sum;
        }
    }
    return {P, G};
}

// The grid always has ten rows and ten columns; rows past the matrix's size are written as empty
// cells. Values keep 15 significant digits, so the matrix read back from the file stays close to
// the one generated.
QString clipOf(const Table &m)
{
    QList<QStringList> rows;
    for (int r = 0; r < 10; ++r) {
        QStringList row;
        for (int c = 0; c < 10; ++c)
            row.append(r < static_cast<int>(m.size()) ? QString::number(m[r][c], 'g', 15) : QString());
        rows.append(row);
    }
    return ClipText::join(rows);
}

// Setup happens before the process is run: it draws one ten-trait problem from seed 7 and writes P
// and G to files in a temporary directory, which exists until the function returns.
void BM_ZevIndexProcessAllJson(benchmark::State &state)
{
    std::mt19937 random(7);
    const auto [P, G] = randomProblem(random, 10);
    QTemporaryDir dir;
    MatrixDataFile::write(dir.filePath("P.zev"), clipOf(P));
    MatrixDataFile::write(dir.filePath("G.zev"), clipOf(G));
    // The two restricted traits take one degree each (1 gets 0.5, 2 gets 0.25), and there is one
    // desired gain for each of the ten objective traits.
    const QStringList arguments = {"--p",          dir.filePath("P.zev"),
                                   "--g",          dir.filePath("G.zev"),
                                   "--traits",     "10",
                                   "--criterion",  "1,2,3,4,5,6,7,8,9,10",
                                   "--objective",  "1,2,3,4,5,6,7,8,9,10",
                                   "--restricted", "1,2",
                                   "--degrees",    "0.5,0.25",
                                   "--desired",    "1,1,1,1,1,1,1,1,1,1",
                                   "--kind",       "all",
                                   "--json"};
    runZevIndexProcess(state, arguments);
}
// The benchmark records wall-clock time instead of this process's CPU time.
BENCHMARK(BM_ZevIndexProcessAllJson)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThousandGeneralConstructions(benchmark::State &state)
{
    // One generator with a fixed seed feeds all thousand windows in turn, so each window gets a
    // different problem but the whole set is the same on every run.
    std::mt19937 random(11);
    // All windows are loaded before the timed loop, so drawing and loading the data are not part
    // of the figure.
    std::vector<InMemoryIndexWindowModel> windows(1000);
    const QStringList all = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (auto &window : windows) {
        const auto [P, G] = randomProblem(random, 10);
        window.loadData(P, G, std::vector<double>(10, 1.0), 1.4);
        window.setRow(QStringLiteral("txtIndex"), all);
        window.setRow(QStringLiteral("txtAggre"), all);
    }
    for (auto _ : state) {
        for (auto &window : windows)
            ConstructGeneralIndex(window, true);
    }
}
// A round constructs the index in all thousand windows, so the run is held at five rounds.
BENCHMARK(BM_ThousandGeneralConstructions)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
