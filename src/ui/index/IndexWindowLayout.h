#pragma once

#include "common/IndexKind.h"
#include "common/Traits.h"

#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

class QAction;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace zev {

class IndexBoxRegistry;

/// The Index window's controls, built and laid out as the window was
/// designed: a window of 9060 × 9150 twips at an 8-point font, its menus,
/// the three tabs (the request, the data set, the results) and the two
/// buttons. Like a Qt Designer form it builds everything once, into the
/// window, and keeps the controls the window works with as public members;
/// the boxes come from the window's IndexBoxRegistry. What the controls do
/// is frmIndex's.
class IndexWindowLayout {
public:
    /// Grids hold the heading row and column 0 plus ten traits.
    static constexpr int kGridSize = kMaxTraits + 1;

    /// The rows of boxes in which the breeder types the request, in the
    /// order of the tab chain; they get the Enter and focus behaviour of
    /// EntryBox.
    static const QStringList &entryRows();

    /// Builds every control into window (menus, tabs, buttons), taking the
    /// boxes from `boxes`. Both must outlive the layout.
    IndexWindowLayout(QDialog *window, IndexBoxRegistry &boxes);

    /// The window at its design size, centred on the screen.
    void sizeAndPlace() const;
    /// The tab chain of the request: the report options, the kinds of
    /// index, the entry rows, then the two buttons.
    void arrangeTabOrder() const;

    QAction *mnuFileExport = nullptr;
    QAction *mnuFileClose = nullptr;
    QAction *mnuIndexGeneral = nullptr;
    QAction *mnuIndexRestr = nullptr;
    QAction *mnuIndexPartial = nullptr;
    QAction *mnuIndexDesire = nullptr;
    QAction *mnuIndexAll = nullptr;
    QAction *mnuIndexSubsets = nullptr;
    QAction *mnuIndexScore = nullptr;

    QTabWidget *tabs = nullptr;
    std::array<QCheckBox *, 4> chkResult{};
    QComboBox *cboDecimal = nullptr;
    std::array<QRadioButton *, 5> optIndex{};
    QButtonGroup *options = nullptr;
    QLabel *lblOpt = nullptr;
    QGroupBox *fraGeneral = nullptr;
    QGroupBox *fraRestr = nullptr;
    QGroupBox *fraPartial = nullptr;
    QGroupBox *fraDesire = nullptr;
    QLabel *lblRestr = nullptr;
    QLabel *lblPartial = nullptr;
    QLabel *lblDesire = nullptr;
    QTableWidget *grdP = nullptr;
    QTableWidget *grdG = nullptr;
    QPushButton *cmdIndex = nullptr;
    QPushButton *cmdClose = nullptr;

private:
    void useDesignFont();
    void createMenus(QBoxLayout *outer);
    QWidget *createConstructionTab();
    QGroupBox *createInfoFrame();
    QGroupBox *createEntryFrame(const QString &frameName, const QString &caption,
                                const std::vector<std::pair<QLabel *, QString>> &labelledRows,
                                const QStringList &hiddenBoxes);
    QWidget *createDataTab();
    QTableWidget *createGrid(const QString &name);
    QWidget *createResultTab();
    QGroupBox *createResultFrame(const QString &frameName, const QString &caption, IndexKind kind);

    QDialog *m_window;
    IndexBoxRegistry &m_boxes;
};

} // namespace zev
