#pragma once

#include "ParametersDialog.h"
#include "common/Message.h"
#include "dataset/GeneticParameters.h"

#include <functional>
#include <optional>

namespace zev {

class DialogService;
class IndexWindowModel;
class ResultDocumentSource;
class frmDataGrd;

/// The Data window's commands on a data set as a whole:
///
/// - Enter Parameters...: the parameters dialog, starting from the
///   parameters of the grids when they hold a data set; OK fills the total
///   and both grids (the general number text) and keeps the names.
/// - Show Parameters: appends the SDs, heritabilities and both correlation
///   matrices of the grids' P and G to the first result document.
/// - Save Data Set...: the Data window's data set and the Index window's
///   request in a data set file (.zevset).
/// - Open Data Set...: a data set file fills the Data window and, as Load
///   Data would, the Index window, with the request it holds. A data set
///   that fails the data checks is listed with Load Data's question; No
///   leaves both windows as they were.
///
/// Messages and file dialogs go through the DialogService. The window, the
/// services and the Index window must outlive the commands.
class DataSetCommands {
public:
    DataSetCommands(frmDataGrd &window, DialogService &dialogs, ResultDocumentSource &documents,
                    std::function<IndexWindowModel &()> indexWindow);

    void enterParameters();
    /// A total or cell that does not read as a number is named in a message
    /// and nothing is appended.
    void showParameters();
    /// Refused with a message when the total is not a number of traits from
    /// 1 to 10 (the file could not be opened again); a failed save leaves an
    /// existing file whole and says why. The name proposed always ends in
    /// .zevset: a file last read as another kind (a parameters file, a
    /// matrix file) is never proposed, so Enter would not overwrite it.
    void saveDataSet();
    /// A file that cannot be read, is damaged or cut short, or is of a later
    /// format is refused with a message naming it, and a data set the
    /// breeder declines after the data checks is not taken: either way both
    /// windows stay as they were.
    void openDataSet();

    /// How the parameters dialog is run; exec() unless a test drives it.
    void setParametersDialogRunner(ParametersDialog::Runner runner) { m_runParametersDialog = std::move(runner); }

private:
    /// The parameters of the grids' data set, when the total and the cells
    /// of traits 1..n read as numbers.
    std::optional<GeneticParameters> gridParameters() const;
    void showMessage(const QString &text, MessageIcon icon = MessageIcon::Information);
    void setDataSetFilters();
    /// Proposes a data set's name in the file dialog for Save Data Set.
    void proposeDataSetName();
    void rememberPath(const QString &path);

    frmDataGrd &m_window;
    DialogService &m_dialogs;
    ResultDocumentSource &m_documents;
    std::function<IndexWindowModel &()> m_indexWindow;
    ParametersDialog::Runner m_runParametersDialog;
};

} // namespace zev
