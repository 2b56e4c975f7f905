#pragma once

#include "DataSetCommands.h"
#include "MatrixGrid.h"
#include "MatrixGridView.h"
#include "TrialImportDialog.h"
#include "dataset/DataSetTexts.h"
#include "trial/TrialAnalysis.h"
#include "ui/shell/DialogService.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zev {

class IndexWindowModel;
class ResultDocumentSource;

/// The Data window ("Data Window"): the P and G grids, the economic weights,
/// the total number of traits and the selection intensity, all held as texts.
/// Its menus open and save matrix data files and exchange grid blocks with the
/// clipboard; Load Data copies the data set into the Index window and notes it
/// in the first result document. The main window creates it once and shows it
/// modally; Close hides it, so every entry survives until the program ends.
///
/// File > Import Trial Data... and Edit > Paste Trial Data read a field
/// trial (see TrialImportDialog) and fill the total and both grids with its
/// estimated P and G, keep its trait names and its analysis, and append the
/// analysis to the first result document.
///
/// File > Enter Parameters..., Open Data Set... and Save Data Set... and
/// Edit > Show Parameters work on the data set as a whole (see
/// DataSetCommands).
///
/// Messages and file dialogs go through the DialogService. The services and
/// the Index window (reached through indexWindow(), which creates it hidden
/// when needed) must outlive this window.
class frmDataGrd : public QDialog {
    Q_OBJECT

public:
    frmDataGrd(DialogService &dialogs, ResultDocumentSource &documents, std::function<IndexWindowModel &()> indexWindow,
               QWidget *parent = nullptr);
    ~frmDataGrd() override;

    MatrixGrid &gridP() { return m_gridP; }
    MatrixGrid &gridG() { return m_gridG; }
    /// Weight box k, 1..10.
    QLineEdit *txtEcon(int index) const;
    /// The names of the traits, which Load Data passes on to the Index
    /// window and the grids show as their headings' tool-tips; none for a
    /// data set typed by hand ("Trait k").
    QStringList traitNames() const { return m_traitNames; }
    void setTraitNames(const QStringList &names);

    /// Everything Load Data copies, as the window holds it: the total, all
    /// 10 × 10 cells of both grids, the ten weights, the intensity and the
    /// trait names.
    DataSetTexts dataSetTexts() const;
    /// Puts a data set's total, P and G (both grids emptied first) and trait
    /// names into the window, as an import does; the weights and intensity
    /// stay. A trial imported before is forgotten.
    void setMatrices(const DataSetTexts &data);
    /// setMatrices(), and the weights (the boxes beyond those given emptied)
    /// and the intensity.
    void setDataSet(const DataSetTexts &data);
    /// The name of the data set in the window, for the charts made from it:
    /// the imported trial's source, else the data set file last opened or
    /// saved; empty for data typed or pasted in. A grid replaced as a whole
    /// forgets it.
    QString dataSetName() const;
    void setDataSetFile(const QString &name) { m_dataSetFile = name; }
    /// The window's one file dialog request, whose folder and file name
    /// persist between uses.
    FileDialogRequest &fileDialog() { return m_fileDialog; }

    /// The analysis of the trial last imported, or nullptr when the data set
    /// did not come from a trial (none imported yet, or a grid replaced
    /// since by New, Open or Paste Excel Data in, which also forgets the
    /// trait names). It holds the genotype identifiers (`genotypes`), the
    /// trait names (`traits`, in grid order) and the genotype means
    /// (`genotypeMeans[genotype][trait]`), for example as candidates to
    /// score with an index. Valid until the next import or replacement.
    const TrialAnalysis *importedTrial() const { return m_importedTrial ? &*m_importedTrial : nullptr; }

    /// How the trial dialog is run; exec() unless a test drives it.
    void setTrialDialogRunner(TrialImportDialog::Runner runner) { m_runTrialDialog = std::move(runner); }
    /// How the parameters dialog is run; exec() unless a test drives it.
    void setParametersDialogRunner(ParametersDialog::Runner runner)
    {
        m_dataSets.setParametersDialogRunner(std::move(runner));
    }

    // File menu.
    void mnuFileNewP_Click() { newMatrix(m_gridP); }
    void mnuFileNewG_Click() { newMatrix(m_gridG); }
    void mnuFileOpenP_Click() { openMatrix(m_gridP); }
    void mnuFileOpenG_Click() { openMatrix(m_gridG); }
    void mnuFileSaveP_Click() { saveMatrix(m_gridP); }
    void mnuFileSaveG_Click() { saveMatrix(m_gridG); }
    /// Import Trial Data...: a trial table from a file (see the class comment).
    void mnuFileImportTrial_Click();
    void mnuFileEnterParameters_Click() { m_dataSets.enterParameters(); }
    void mnuFileOpenDataSet_Click() { m_dataSets.openDataSet(); }
    void mnuFileSaveDataSet_Click() { m_dataSets.saveDataSet(); }
    void mnuFileClose_Click() { cmdClose_Click(); }

    // Edit menu.
    void mnuEditCutP_Click() { cutBlock(m_gridP); }
    void mnuEditCutG_Click() { cutBlock(m_gridG); }
    void mnuEditCopyP_Click() { copyBlock(m_gridP); }
    void mnuEditCopyG_Click() { copyBlock(m_gridG); }
    void mnuEditPasteP_Click() { pasteBlock(m_gridP); }
    void mnuEditPasteG_Click() { pasteBlock(m_gridG); }
    void mnuEditPasteXlP_Click() { pasteSpreadsheet(m_gridP); }
    void mnuEditPasteXlG_Click() { pasteSpreadsheet(m_gridG); }
    void mnuEditClearP_Click() { m_gridP.clearSelection(); }
    void mnuEditClearG_Click() { m_gridG.clearSelection(); }
    void mnuEditSelectP_Click() { m_gridP.selectAll(); }
    void mnuEditSelectG_Click() { m_gridG.selectAll(); }
    /// Paste Trial Data: a trial table copied from a spreadsheet.
    void mnuEditPasteTrial_Click();
    void mnuEditShowParameters_Click() { m_dataSets.showParameters(); }

    /// Load Data: copies the total, cells 1..n of both grids, weights 1..n and
    /// the intensity into the Index window as texts, appends the loading note
    /// to the first result document, reports success and hides this window.
    /// A total that is not a number: message, focus on the total, window stays.
    /// A total the grids cannot hold (above 10, or beyond 16 bits) is reported
    /// before anything is copied, so the Index window keeps its data set.
    /// Data that read as numbers but fail a data check (DataChecks) are
    /// listed first with the question whether to load them anyway: Yes
    /// loads as above, No leaves the window open and copies nothing.
    void cmdLoad_Click();
    /// Close: offers to load the data first, then hides the window (it stays
    /// open when the user wants to load and the total is not a number, or
    /// answers No to loading data that fail a data check).
    void cmdClose_Click();
    /// "%..." beside Intensity of Selection: the intensity from the proportion
    /// selected (IntensityDialog), written into the box when the breeder says OK.
    void cmdIntensity_Click();

signals:
    /// Load Data (or Open Data Set) has put a new data set into the Index window.
    void dataSetLoaded();
    /// importedTrial() now gives another analysis, or none.
    void importedTrialChanged();
    /// A line for the main window's status bar: where Save Data Set wrote.
    void statusNote(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// How Load Data ended: the data set copied; refused with a message (a
    /// total beyond the grids); or left in this window to be corrected.
    enum class LoadEnd { Loaded, Refused, KeptToCorrect };
    LoadEnd loadData();

    void createControls();
    void createMenus();
    void setTabOrderChain();
    void placeWindow();
    int twipsToPixelsX(int twips) const;
    int twipsToPixelsY(int twips) const;

    void txtTotal_Change();
    bool totalIsNumeric() const;
    MessageAnswer showMessage(const QString &text, MessageIcon icon = MessageIcon::Information,
                              MessageButtons buttons = MessageButtons::Ok);

    void newMatrix(MatrixGrid &grid);
    void openMatrix(MatrixGrid &grid);
    void saveMatrix(MatrixGrid &grid);
    void cutBlock(MatrixGrid &grid);
    void copyBlock(MatrixGrid &grid);
    void pasteBlock(MatrixGrid &grid);
    void pasteSpreadsheet(MatrixGrid &grid);
    void rememberFileDialogPath(const QString &path);
    void importTrial(const QString &text, const QString &source);
    void applyTrial(const TrialAnalysis &analysis);
    void forgetTrial();

    DialogService &m_dialogs;
    ResultDocumentSource &m_documents;
    std::function<IndexWindowModel &()> m_indexWindow;

    MatrixGrid m_gridP;
    MatrixGrid m_gridG;
    /// The window's one file dialog: folder and file name persist between
    /// uses; each command sets only its filters and default extension.
    FileDialogRequest m_fileDialog;

    QLineEdit *m_txtTotal = nullptr;
    MatrixGridView *m_grdP = nullptr;
    MatrixGridView *m_grdG = nullptr;
    std::array<QLineEdit *, kMaxTraits> m_txtEcon{};
    QLineEdit *m_txtIntensity = nullptr;
    QPushButton *m_cmdIntensity = nullptr;
    QPushButton *m_cmdLoad = nullptr;
    QPushButton *m_cmdClose = nullptr;
    QStringList m_traitNames;
    std::optional<TrialAnalysis> m_importedTrial;
    QString m_dataSetFile;
    TrialImportDialog::Runner m_runTrialDialog;
    DataSetCommands m_dataSets;
};

} // namespace zev
