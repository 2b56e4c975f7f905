#pragma once

#include <QString>

#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace zev {
enum class ChartKind;
class ParametersDialog;
struct FileDialogRequest;
class IntensityDialog;
class ScoreCandidatesDialog;
class SourcesDialog;
class TrialImportDialog;
class TrialTable;
class ZevApplication;
class frmCharts;
class frmDataGrd;
class frmIndex;
class frmMain;
} // namespace zev

/// ZEV started for a screenshot, and the steps a breeder takes in it, done
/// through the real windows: the splash's OK, typing into the Data window's
/// grids, Load Data, the Index window's boxes and options, Construct. The
/// Data and Index windows are shown beside the main window rather than
/// modally, so the run never waits for anyone. Message boxes are answered
/// with OK (see ShotDialogService).
class ShotDialogService;

class ShotSession {
public:
    /// The kinds of index, in the order of the Index window's options.
    enum Option { General = 0, CompletelyRestricted = 1, PartiallyRestricted = 2, DesiredGain = 3, All = 4 };

    /// Starts ZEV as a user does: the splash, then OK. Needs a QApplication.
    ShotSession();
    ~ShotSession();

    zev::frmMain &mainWindow();
    /// The Data window, shown and active.
    zev::frmDataGrd &dataWindow();
    /// The Index window, shown and active.
    zev::frmIndex &indexWindow();

    /// Types the worked example of the manual into the Data window: 3 traits,
    /// the upper triangles of P and G (the grids write the mirror cells),
    /// economic weights 1, 1, 1 and intensity 1.
    void typeWorkedExample();
    /// Load Data: the data set goes to the Index window.
    void loadData();
    /// The worked request: criterion traits 1, 2, 3, objective traits 1, 2,
    /// correlated trait 3, restricted trait 2 with degree 0.5, desired gains 1
    /// and 2, and the kind of index chosen.
    void writeWorkedRequest(Option option);
    /// Puts the focus into an Index-window box, as Tab would.
    void focusIndexBox(const QString &name, int index);
    /// Puts the focus on the Construct button.
    void focusConstructButton();
    /// Presses the Construct button.
    void construct();
    /// Scrolls the first result document so that the last line holding
    /// `title` (a report's title) is its top line, the other windows closed.
    void showReportFrom(const QString &title);

    /// The Import Trial Data dialog on a trial file, as it opens with ZEV's
    /// proposal chosen; nullptr when the file is refused.
    zev::TrialImportDialog *trialImportDialog(const QString &path);
    /// File > Import Trial Data... in the Data window, choosing the file, and
    /// OK on the dialog's proposal: the grids get P and G, the first result
    /// document the analysis.
    void importTrial(const QString &path);
    /// Types the economic weights (1, 2, … in order) and the intensity into
    /// the Data window.
    void typeWeights(const QStringList &weights, const QString &intensity);
    /// Writes a request into the Index window's boxes, row by row (for
    /// example {"txtIndex", {"1", "2"}}), and chooses the kind of index.
    void writeRequest(Option option, const std::vector<std::pair<QString, QStringList>> &rows);

    /// Index > Charts...: the chart window in the main window, filling it,
    /// with the chart's tab in front.
    zev::frmCharts &charts(zev::ChartKind kind);

    /// The Enter Parameters dialog after Open... has read a parameters file.
    zev::ParametersDialog *parametersDialog(const QString &path);
    /// File > Enter Parameters... in the Data window, Open... on the file and
    /// OK, then Edit > Show Parameters: the grids get P and G, the first
    /// result document the parameters.
    void enterAndShowParameters(const QString &path);
    /// Index > Compare Trait Subsets in the Index window: its section goes to
    /// the first result document.
    void compareTraitSubsets();
    /// The Data window's "%..." dialog with a proportion (in percent) and a
    /// number of candidates typed.
    QWidget *intensityDialog(const QString &percent, const QString &candidates);
    /// Index > Score Candidates...'s dialog over the indices constructed so
    /// far, a candidate file typed.
    QWidget *scoreCandidatesDialog(const QString &path);
    /// Scores the candidates of a file with the General index constructed
    /// before, keeping `kept` of them: the section goes to the document.
    void scoreCandidates(const QString &path, int kept);
    /// Index > Score Candidates... in the Index window, "The best number"
    /// `kept` (or, without one, the dialog's default rule) and OK on its
    /// dialog: the imported trial's genotype means scored with the index
    /// constructed last.
    void scoreTrialMeans(std::optional<int> kept);
    /// Index > Information Sources...'s dialog on the Index window's data
    /// set and request, with the sources of a sources file and the c² of
    /// each trait typed.
    QWidget *sourcesDialog(const QString &path, const QStringList &c2);
    /// Construct on that dialog: the section goes to the document, the
    /// contributions to the charts.
    void constructSources();

private:
    static void settle();

    ShotDialogService *m_dialogs; ///< owned by m_zev
    std::unique_ptr<zev::ZevApplication> m_zev;
    std::unique_ptr<zev::TrialTable> m_trialTable;
    std::unique_ptr<zev::TrialImportDialog> m_trialDialog;
    std::unique_ptr<zev::FileDialogRequest> m_fileDialog;
    std::unique_ptr<zev::ParametersDialog> m_parametersDialog;
    std::unique_ptr<zev::IntensityDialog> m_intensityDialog;
    std::unique_ptr<zev::ScoreCandidatesDialog> m_scoreDialog;
    std::unique_ptr<zev::SourcesDialog> m_sourcesDialog;
};
