#include "ManualShots.h"

#include "ShotSession.h"
#include "ui/charts/ChartKind.h"
#include "ui/data/ParametersDialog.h"
#include "ui/data/TrialImportDialog.h"
#include "ui/data/frmDataGrd.h"
#include "ui/index/frmIndex.h"
#include "ui/shell/frmMain.h"

namespace {

// A file of the examples folder of the sources.
QString example(const char *name)
{
    return QStringLiteral(ZEV_EXAMPLES_DIR "/") + QLatin1String(name);
}

// The Index window with the worked request for one kind of index and the
// data loaded. Entering `colouredRow` (1) colours the boxes of that row the
// construction will need; the focus then moves on to the Construct button,
// so the colour shows unselected.
QWidget *indexWindowFor(ShotSession &zev, ShotSession::Option option, const char *colouredRow = nullptr)
{
    zev.typeWorkedExample();
    zev.loadData();
    zev.writeWorkedRequest(option);
    if (colouredRow)
        zev.focusIndexBox(QString::fromLatin1(colouredRow), 1);
    zev.focusConstructButton();
    return &zev.indexWindow();
}

// The maize trial of the examples imported and loaded with the weights and
// intensity of the manual's example (money per t/ha of grain yield, per day
// to anthesis and per cm of ear height; the best 10 %).
void loadMaizeTrial(ShotSession &zev)
{
    zev.importTrial(example("maize-trial.csv"));
    zev.typeWeights({"150", "-5", "0", "-1", "0"}, QStringLiteral("1.755"));
    zev.loadData();
}

// The pig example: its published parameters entered, the weights of daily
// gain, backfat and litter size typed, the objective all three; the
// Information Sources dialog with the example's sources and c².
QWidget *pigSources(ShotSession &zev)
{
    zev.enterAndShowParameters(example("pig-parameters.csv"));
    zev.typeWeights({"0.05", "-1.5", "8"}, QStringLiteral("1.4"));
    zev.loadData();
    zev.writeRequest(ShotSession::General, {{QStringLiteral("txtAggre"), {"1", "2", "3"}}});
    return zev.sourcesDialog(example("pig-sources.csv"), {"0.05", "0.03", "0.05"});
}

// All four indices on the maize trial: the General index of the manual's
// example, ear height held (completely, then halfway), and gains desired of
// +1 t/ha grain yield, two days earlier anthesis and no change in ear height.
void constructAllOnMaize(ShotSession &zev)
{
    loadMaizeTrial(zev);
    zev.writeRequest(ShotSession::All,
                     {
                         {QStringLiteral("txtIndex"), {"1", "2", "3", "4", "5"}},
                         {QStringLiteral("txtAggre"), {"1", "2", "4"}},
                         {QStringLiteral("txtRestr"), {"4"}},
                         {QStringLiteral("txtPartial"), {"0.5"}},
                         {QStringLiteral("txtDesire"), {"1", "-2", "0"}},
                     });
    zev.construct();
}

} // namespace

const std::vector<ManualShot> &manualShots()
{
    static const std::vector<ManualShot> shots = {
        {"main-window", [](ShotSession &zev) -> QWidget * { return &zev.mainWindow(); }},
        {"data-window",
         [](ShotSession &zev) -> QWidget * {
             zev.typeWorkedExample();
             return &zev.dataWindow();
         }},
        {"intensity-dialog",
         [](ShotSession &zev) { return zev.intensityDialog(QStringLiteral("10"), QStringLiteral("200")); }},
        {"index-general", [](ShotSession &zev) { return indexWindowFor(zev, ShotSession::General); }},
        {"index-restricted", [](ShotSession &zev) { return indexWindowFor(zev, ShotSession::CompletelyRestricted); }},
        {"index-partial",
         [](ShotSession &zev) { return indexWindowFor(zev, ShotSession::PartiallyRestricted, "txtPartial"); }},
        {"index-desired", [](ShotSession &zev) { return indexWindowFor(zev, ShotSession::DesiredGain, "txtDesire"); }},
        {"report",
         [](ShotSession &zev) -> QWidget * {
             indexWindowFor(zev, ShotSession::General);
             zev.construct();
             zev.showReportFrom(QStringLiteral("GENERAL SELECTION INDEX"));
             return &zev.mainWindow();
         }},
        {"trial-import",
         [](ShotSession &zev) -> QWidget * { return zev.trialImportDialog(example("maize-trial.csv")); }},
        {"trial-analysis",
         [](ShotSession &zev) -> QWidget * {
             zev.importTrial(example("maize-trial.csv"));
             zev.showReportFrom(QStringLiteral("Field Trial Analysis"));
             return &zev.mainWindow();
         }},
        {"trial-reml-import",
         [](ShotSession &zev) -> QWidget * { return zev.trialImportDialog(example("wheat-multienvironment.csv")); }},
        {"trial-reml-analysis",
         [](ShotSession &zev) -> QWidget * {
             zev.importTrial(example("wheat-multienvironment.csv"));
             zev.showReportFrom(QStringLiteral("Field Trial Analysis : Mixed Model"));
             return &zev.mainWindow();
         }},
        {"parameters-dialog",
         [](ShotSession &zev) -> QWidget * { return zev.parametersDialog(example("dairy-parameters.csv")); }},
        {"parameters-report",
         [](ShotSession &zev) -> QWidget * {
             zev.enterAndShowParameters(example("dairy-parameters.csv"));
             zev.showReportFrom(QStringLiteral("Genetic Parameters of the Data Set"));
             return &zev.mainWindow();
         }},
        {"subsets",
         [](ShotSession &zev) -> QWidget * {
             indexWindowFor(zev, ShotSession::General);
             zev.compareTraitSubsets();
             zev.showReportFrom(QStringLiteral("Best Subset of Each Size"));
             return &zev.mainWindow();
         }},
        {"score-dialog",
         [](ShotSession &zev) {
             indexWindowFor(zev, ShotSession::General);
             zev.construct();
             // The file as a breeder in the examples folder would type it.
             return zev.scoreCandidatesDialog(QStringLiteral("worked-candidates.csv"));
         }},
        {"scoring",
         [](ShotSession &zev) -> QWidget * {
             indexWindowFor(zev, ShotSession::General);
             zev.construct();
             zev.scoreCandidates(example("worked-candidates.csv"), 2);
             zev.showReportFrom(QStringLiteral("Selection Differentials and Predicted Responses"));
             return &zev.mainWindow();
         }},
        {"chart-responses",
         [](ShotSession &zev) -> QWidget * {
             constructAllOnMaize(zev);
             zev.charts(zev::ChartKind::Responses);
             return &zev.mainWindow();
         }},
        {"chart-subsets",
         [](ShotSession &zev) -> QWidget * {
             loadMaizeTrial(zev);
             zev.writeRequest(ShotSession::General,
                              {
                                  {QStringLiteral("txtIndex"), {"1", "2", "3", "4", "5"}},
                                  {QStringLiteral("txtAggre"), {"1", "2", "4"}},
                              });
             zev.compareTraitSubsets();
             zev.charts(zev::ChartKind::Subsets);
             return &zev.mainWindow();
         }},
        {"chart-ranking",
         [](ShotSession &zev) -> QWidget * {
             loadMaizeTrial(zev);
             zev.writeRequest(ShotSession::General,
                              {
                                  {QStringLiteral("txtIndex"), {"1", "2", "3", "4", "5"}},
                                  {QStringLiteral("txtAggre"), {"1", "2", "4"}},
                              });
             zev.construct();
             zev.scoreTrialMeans(std::nullopt); // the default rule: 2 of 20 at i = 1.755
             zev.charts(zev::ChartKind::Ranking);
             return &zev.mainWindow();
         }},
        {"sources-dialog", [](ShotSession &zev) { return pigSources(zev); }},
        {"chart-sources",
         [](ShotSession &zev) -> QWidget * {
             pigSources(zev);
             zev.constructSources();
             zev.charts(zev::ChartKind::Sources);
             return &zev.mainWindow();
         }},
        {"sources-report",
         [](ShotSession &zev) -> QWidget * {
             pigSources(zev);
             zev.constructSources();
             zev.showReportFrom(QStringLiteral("INDEX ON THE INFORMATION OF RELATIVES"));
             return &zev.mainWindow();
         }},
        {"chart-trial",
         [](ShotSession &zev) -> QWidget * {
             loadMaizeTrial(zev);
             zev.charts(zev::ChartKind::Trial);
             return &zev.mainWindow();
         }},
    };
    return shots;
}
