#pragma once

#include "sources/SourcesConstruction.h"
#include "sources/SourcesRequest.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace zev {

class DialogService;
class IndexWindowModel;

/// Index > Information Sources...: an index on the records of the
/// candidate's relatives. A table of sources (kind, number of relatives, a
/// check box per trait measured, common environment), c² per trait, and the
/// kind of index; the data set, objective, weights, intensity, restrictions
/// and desired gains are the Index window's. Construct appends the section
/// of SourcesReport to the first result document and tells the charts
/// (constructed()); a refusal or an arithmetic fault is told in a message
/// and the dialog stays open. Open Sources File... reads a sources file
/// (SourcesFile), custom sources with their relationships included.
class SourcesDialog : public QDialog {
    Q_OBJECT

public:
    /// `start` is the window's request (sourcesRequestOf); the dialog
    /// service and the window must outlive the dialog.
    SourcesDialog(DialogService &dialogs, IndexWindowModel &window, SourcesRequest start, QWidget *parent = nullptr);

    /// Adds a row for a standard source with its textbook common environment.
    void addSource(SourceKind kind, int n, const std::vector<int> &traits);
    /// Replaces the rows with these sources (custom ones keep their a, w and q).
    void setSources(const SourceSet &sources);
    /// The sources as the table shows them.
    SourceSet sources() const;
    /// c² of each trait as the boxes show it.
    std::vector<double> commonEnvironment() const;

    /// The Construct button: builds and constructs the chosen kind.
    void construct();

signals:
    void constructed(const SourcesConstruction &construction);

private:
    struct Row {
        QComboBox *kind = nullptr;
        QSpinBox *n = nullptr;
        std::vector<QCheckBox *> traits;
        QCheckBox *commonEnvironment = nullptr;
        std::optional<InformationSource> custom; ///< a custom source read from a file
    };

    QWidget *createDataSetSummary();
    QWidget *createSourcesBox();
    QWidget *createCommonEnvironmentBox();
    QWidget *createKindRow();
    void addRow(const InformationSource &source);
    void removeSource();
    void openSourcesFile();
    void kindChanged(int row);
    void nameRow(int r);
    void describeCells();
    std::vector<int> checkedTraits(const Row &row) const;
    void tell(const QString &text, bool warning);

    DialogService &m_dialogs;
    IndexWindowModel &m_window;
    SourcesRequest m_start;
    SourceSet m_loaded; ///< the last file's sources, for the custom relationships
    std::vector<Row> m_rows;
    QTableWidget *m_table = nullptr;
    std::vector<QDoubleSpinBox *> m_c2;
    QComboBox *m_kind = nullptr;
};

} // namespace zev
