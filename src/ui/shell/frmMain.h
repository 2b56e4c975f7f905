#pragma once

#include "common/ResultDocument.h"
#include "ui/shell/KeyboardState.h"
#include "ui/shell/ManualViewer.h"
#include "ui/shell/ResultPrinter.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStyle>
#include <QUrl>

#include <functional>
#include <initializer_list>

class QAction;
class QMdiArea;
class QKeyEvent;
class QMenu;
class QToolBar;
class QToolButton;

namespace zev {

class DialogService;
class MainStatusBar;
class frmText;

/// The application's frame "Zevatrix": an MDI window whose children are
/// result documents (frmText) and the chart window. It carries the menus,
/// the toolbar and the status bar (MainStatusBar), forwards the File and
/// Edit commands to the active result document, starts the Data and Index
/// windows, the charts and About through commands the application hands in,
/// and ends the program through its closing step.
///
/// Each command is one QAction, named after its menu item ("mnuFileSave"),
/// shown by the menu and, for nine of them, by the toolbar, whose buttons
/// keep the names of their keys ("Save"). So menu and toolbar can never
/// disagree: an action is enabled exactly when its command can act on the
/// active document, kept up to date as documents, selections and the
/// clipboard change, and computed again as a menu opens.
///
/// It also hands out the first result document, which receives every report
/// and data-loading note.
///
/// The names frmMain, mnuEditSelect and mnuEditSelect_Click (and the other
/// windows' frmIndex, frmDataGrd, txtIndex, ...) are the program's original
/// vocabulary, kept so that they match the manual and the first program's
/// documentation; new code uses ordinary Qt names.
class frmMain : public QMainWindow, public ResultDocumentSource {
    Q_OBJECT

public:
    /// The dialog service must outlive the window.
    explicit frmMain(DialogService &dialogs, QWidget *parent = nullptr);
    ~frmMain() override;

    /// The first result document; when the user has closed it, a new one
    /// (with its introductory text) is opened, shown and made the first.
    ResultDocument &firstResultDocument() override;
    /// Opens and shows the first result document (modified from the start,
    /// because of its introductory text) and shows the main window. When a
    /// first document is already open, shows and returns that one.
    frmText *openFirstResultDocument();

    /// 0 when no child window is active, 1 for a result document, -1 for
    /// any other kind of child.
    int ChildFormType() const;
    /// Flips a keyboard toggle by virtual-key code: 20 Caps Lock, 144 Num
    /// Lock, 45 Insert; other codes are ignored. The status bar follows.
    void ToggleKey(int virtualKey);

    /// What Data Window, Index Window and About ZEV... run; each command is
    /// disabled while it has none (an empty function unsets it).
    void setDataWindowCommand(std::function<void()> command);
    void setIndexWindowCommand(std::function<void()> command);
    /// What Index > Charts... runs.
    void setChartsCommand(std::function<void()> command);
    /// Index > Information Sources...: an index on relatives' records.
    void setSourcesCommand(std::function<void()> command);
    void setAboutCommand(std::function<void()> command);
    /// What ends the program after the closing notice; by default the
    /// application's event loop is left. Tests put a recorder here.
    void setSessionEnd(std::function<void()> end);
    /// How Help on ZEV hands Manual.pdf to the desktop: true when a viewer
    /// took it. By default the file must exist and the desktop must name a
    /// viewer for PDF files; otherwise ZEV shows the manual itself.
    void setDesktopOpener(std::function<bool(const QString &file)> opener);
    /// Where ZEV's own manual viewer finds the manual's HTML; by default the
    /// copy compiled into the program, "qrc:/manual/manual.html".
    void setManualSource(const QUrl &source);
    /// Shows a window that is no result document (the chart window) inside
    /// this one and makes it the active child, adding it on the first call;
    /// closing it deletes it.
    void showChildWindow(QWidget *window);
    /// ZEV's own manual window once Help has needed it, else nullptr.
    ManualViewer *manualViewer() const { return m_manualViewer; }

    /// The command (menu item) of that name, for example "mnuFileSave";
    /// nullptr for an unknown name.
    QAction *command(const QString &name) const;
    /// The active result document, or nullptr.
    frmText *activeDocument() const;
    /// Every open result document, in the order they were created.
    QList<frmText *> resultDocuments() const;
    QMdiArea *mdiArea() const { return m_mdiArea; }
    /// The printer Print Setup configures and Print uses.
    QPrinter &printer() { return m_printing.printer(); }
    /// Print and Print Setup, for the windows that print on the session's printer.
    ResultPrinter &printing() { return m_printing; }
    const KeyboardState &keyboardState() const;
    /// The text of the status bar's first panel.
    QString statusText() const;
    /// Puts a note in the status bar's first panel, where it stays until
    /// the panel shows a tool-tip or "Ready" again: where a file went.
    void showStatusNote(const QString &text);

public slots:
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileClose_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFilePrintSetup_Click();
    void mnuFilePrint_Click();
    void mnuFileExit_Click();
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    void mnuEditClear_Click();
    void mnuEditSelect_Click();
    void mnuIndexData_Click();
    void mnuIndexConstruct_Click();
    void mnuIndexCharts_Click();
    void mnuIndexSources_Click();
    void mnuHelpZEV_Click();
    void mnuHelpAbout_Click();
    /// Menu states, computed as the File and Edit menus open.
    void mnuFile_Click();
    void mnuEdit_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Handler = void (frmMain::*)();

    /// One command: its name (the menu item's), caption, shortcut and
    /// handler; for the commands on the toolbar also the button's key, its
    /// tool-tip and picture, and the style's picture used when that is
    /// missing.
    struct CommandDefinition {
        const char *name;
        const char *caption;
        const char *shortcut;
        Handler handler;
        const char *key = nullptr;
        const char *toolTip = nullptr;
        const char *icon = nullptr;
        QStyle::StandardPixmap fallbackIcon = QStyle::SP_CustomBase;
    };

    void createActions();
    void createMenus();
    void createToolBar();
    QAction *addCommand(const CommandDefinition &definition);
    /// A menu of commands by name; "-" followed by a name is a separator.
    QMenu *addMenu(const QString &name, const QString &caption, std::initializer_list<const char *> items);
    void addToolButton(const char *commandName);

    frmText *createDocument();
    void showDocument(frmText *document);
    frmText *newResult();
    void updateCommandStates();
    void updateHookedCommands();
    void toolbarMouseMove(int x);
    bool helpMenuKey(QKeyEvent *event);

    DialogService &m_dialogs;
    ResultPrinter m_printing;
    QMdiArea *m_mdiArea = nullptr;
    QToolBar *m_toolBar = nullptr;
    MainStatusBar *m_statusBar = nullptr;
    QMenu *m_helpMenu = nullptr;
    QHash<QString, QAction *> m_commands;
    QList<QToolButton *> m_toolButtons;

    int m_resultCounter = 0;
    bool m_hintShown = false;
    bool m_ending = false;
    QPointer<frmText> m_first;
    std::function<void()> m_dataWindowCommand;
    std::function<void()> m_indexWindowCommand;
    std::function<void()> m_chartsCommand;
    std::function<void()> m_sourcesCommand;
    std::function<void()> m_aboutCommand;
    std::function<void()> m_sessionEnd;
    std::function<bool(const QString &)> m_openOnDesktop;
    QUrl m_manualSource;
    QPointer<ManualViewer> m_manualViewer;
};

} // namespace zev
