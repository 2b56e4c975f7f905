#include "ManualShots.h"

#include "ShotSession.h"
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
        {"trial-import", [](ShotSession &zev) -> QWidget * { return zev.trialImportDialog(example("maize-trial.csv")); }},
        {"trial-analysis",
         [](ShotSession &zev) -> QWidget * {
             zev.importTrial(example("maize-trial.csv"));
             zev.showReportFrom(QStringLiteral("Field Trial Analysis"));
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
    };
    return shots;
}
