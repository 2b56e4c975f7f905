#pragma once

#include "MatrixGrid.h"
#include "dataset/GeneticParameters.h"

#include <QDialog>
#include <QLocale>
#include <functional>
#include <optional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace zev {

class DialogService;
class MatrixGridView;
struct FileDialogRequest;

/// "Enter Parameters": a data set as a paper publishes it. One row per trait
/// (name, phenotypic SD or variance, heritability) and the phenotypic and
/// genetic correlation matrices in grids that mirror as the P and G grids
/// do: typing r(j,k) also writes r(k,j). Open... reads a parameters file
/// (ParametersFile) into the controls.
///
/// OK reads the controls in the locale and refuses, naming the cell, a name
/// given twice, a cell that is not a number, an SD or variance not above 0,
/// an h² outside [0, 1], a correlation outside [-1, 1], a diagonal other
/// than 1, or r(j,k) ≠ r(k,j); the dialog then stays open with the focus on
/// that cell. Then the data checks judge the P and G the parameters give
/// (see dataChecksAllow); when they fail, the breeder is asked whether to
/// enter them anyway, and No keeps the dialog open. Only parameters taken
/// close it with Accepted.
class ParametersDialog : public QDialog {
    Q_OBJECT

public:
    /// Runs a dialog modally and says whether it ended with parameters. The
    /// Data window hands in exec(); tests drive the widgets instead.
    using Runner = std::function<bool(ParametersDialog &)>;

    /// The dialog service and the file dialog request (whose folder Open...
    /// remembers) must outlive the dialog. Numbers are read and written in
    /// `locale`.
    ParametersDialog(DialogService &dialogs, FileDialogRequest &fileDialog, const QLocale &locale,
                     QWidget *parent = nullptr);
    ~ParametersDialog() override;

    /// The caption of the dialog and of its messages.
    static QString title();

    /// Shows the parameters in the controls (numbers in the general number
    /// text of the locale, a NaN as an empty cell).
    void setParameters(const GeneticParameters &parameters);
    /// The parameters OK took, or nothing before that.
    const std::optional<GeneticParameters> &parameters() const { return m_parameters; }

    /// OK: reads and checks the controls; closes only when they were taken.
    void accept() override;
    /// Open...: reads a parameters file into the controls; a refusal is shown
    /// and the controls keep what they held.
    void cmdOpen_Click();

private:
    void createControls();
    void setTraitCount(int n);
    void showSpreadHeading();
    void fitTraitColumns();
    void showTraitNames();
    /// The controls read and checked, or nothing after showing the refusal.
    std::optional<GeneticParameters> readControls();
    bool readTraits(GeneticParameters &parameters);
    bool readCorrelations(MatrixGrid &grid, MatrixGridView *view, const QString &gridName, const QString &what,
                          Matrix &r);
    bool refuseTraitCell(int row, int column, const QString &text);
    bool refuseGridCell(MatrixGridView *view, int row, int column, const QString &text);
    QString number(double value) const;

    DialogService &m_dialogs;
    FileDialogRequest &m_fileDialog;
    QLocale m_locale;
    std::optional<GeneticParameters> m_parameters;

    MatrixGrid m_gridPhenotypic;
    MatrixGrid m_gridGenetic;
    QSpinBox *m_spnTraits = nullptr;
    QComboBox *m_cboSpread = nullptr;
    QPushButton *m_cmdOpen = nullptr;
    QTableWidget *m_grdTraits = nullptr;
    MatrixGridView *m_grdPhenotypic = nullptr;
    MatrixGridView *m_grdGenetic = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace zev
