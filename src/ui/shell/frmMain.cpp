/*
 * Builds and runs the main MDI window: one table of command definitions becomes QActions, which
 * the menus and toolbar then pick up by name, and the File and Edit commands forward to whichever
 * result document is active. Each document is made by createDocument(), which wires its signals
 * back to updateCommandStates(), so the enabled states follow the active window, the selection and
 * the clipboard. The Index and About commands run functions that the application installs later;
 * each setter enables or disables its command at once. The mouse and key handling in eventFilter()
 * feeds the status bar and the Help menu. Closing goes through closeEvent(), which prompts for
 * every modified document before calling the session-end function.
 */
#include "frmMain.h"

#include "common/Message.h"
#include "ui/document/frmText.h"
#include "ui/shell/DialogService.h"
#include "ui/shell/MainStatusBar.h"
#include "ui/shell/ManualViewer.h"
#include "ui/shell/WindowUtilities.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>

namespace zev {

// m_printing is built from the same dialog service, so its prompts and notices use the service
// this window uses.
frmMain::frmMain(DialogService &dialogs, QWidget *parent) : QMainWindow(parent), m_dialogs(dialogs), m_printing(dialogs)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Zevatrix"));

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Mouse tracking plus the filter let moves over the empty client area reach eventFilter(),
    // which clears a toolbar hint there.
    m_mdiArea->viewport()->setMouseTracking(true);
    m_mdiArea->viewport()->installEventFilter(this);
    setCentralWidget(m_mdiArea);

    // The order matters: the menus, the toolbar, updateHookedCommands() and updateCommandStates()
    // all look up actions through command(), so the actions must exist first.
    createActions();
    createMenus();
    createToolBar();
    m_statusBar = new MainStatusBar(this);
    setStatusBar(m_statusBar);
    updateHookedCommands();

    // The commands follow the active document, its text and selection, and
    // the clipboard, whichever way they change.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &frmMain::updateCommandStates);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &frmMain::updateCommandStates);
    // Sets the first states before any document exists: with no child window, Close, Save, Save
    // As, Print, Cut, Copy and Paste all start disabled.
    updateCommandStates();

    // Default session end leaves the event loop with code 0; setSessionEnd() can replace it.
    m_sessionEnd = [] { QCoreApplication::exit(0); };
    // True only when the file exists, the desktop names a viewer for it and ShellOpenDocument()
    // returns 0; any false result sends Help to ZEV's own viewer.
    m_openOnDesktop = [](const QString &file) {
        return QFileInfo::exists(file) && desktopHasViewerFor(file) && ShellOpenDocument(file, QString()) == 0;
    };
    m_manualSource = QUrl(QStringLiteral("qrc:/manual/manual.html"));
    // Each side is the smaller of the default and 95% of the screen's free area, e.g. a 1280x720
    // area gives 1216x684 at most, so the window becomes 1100x684.
    resize(QSize(1100, 760).boundedTo(screen()->availableGeometry().size() * 0.95));
}

frmMain::~frmMain()
{
    // The documents and the MDI area go down with the window's base class,
    // after this class's members: they must not call back into it.
    m_mdiArea->disconnect(this);
    // Each document's signals to this window (documentClosed, commandStatesChanged) are cut as
    // well, not just the area's activation signal.
    for (QMdiSubWindow *window : m_mdiArea->subWindowList()) {
        if (QWidget *document = window->widget())
            document->disconnect(this);
    }
}

// ---- Building the window -------------------------------------------------

QAction *frmMain::addCommand(const CommandDefinition &definition)
{
    // Every command is owned by the window and is later found by its object name, the menu item's
    // name.
    auto *action = new QAction(QString::fromUtf8(definition.caption), this);
    action->setObjectName(QString::fromLatin1(definition.name));
    // An empty shortcut string gives an empty key sequence, so the command has no shortcut.
    action->setShortcut(QKeySequence(QString::fromLatin1(definition.shortcut)));
    // Only definitions that carry a key are toolbar commands; the others keep no icon or tool-tip.
    if (definition.key) {
        // The drawn images come from the resources; a missing one falls back
        // to the style's nearest picture so the button never shows up blank.
        const QString iconPath = QString::fromLatin1(definition.icon);
        action->setIcon(QFile::exists(iconPath) ? QIcon(iconPath)
                                                : style()->standardIcon(definition.fallbackIcon, nullptr, this));
        action->setToolTip(QString::fromLatin1(definition.toolTip));
        // addToolButton() reads this property to name the button, e.g. "Save" for mnuFileSave.
        action->setProperty("toolbarKey", QString::fromLatin1(definition.key));
    }
    connect(action, &QAction::triggered, this, definition.handler);
    // The hash is the single lookup behind command(), the menus, the toolbar and the state
    // updates.
    m_commands.insert(action->objectName(), action);
    return action;
}

void frmMain::createActions()
{
    // Entries with four fields leave key, tool-tip and icon null, so they appear in the menus
    // only; nine entries carry toolbar data.
    const CommandDefinition commands[] = {
        {"mnuFileNew", "&New Result", "Ctrl+N", &frmMain::mnuFileNew_Click},
        {"mnuFileOpen", "&Open Result...", "Ctrl+O", &frmMain::mnuFileOpen_Click, "Open", "Open", ":/icons/open.png",
         QStyle::SP_DialogOpenButton},
        {"mnuFileClose", "&Close", "", &frmMain::mnuFileClose_Click},
        {"mnuFileSave", "&Save", "Ctrl+S", &frmMain::mnuFileSave_Click, "Save", "Save", ":/icons/save.png",
         QStyle::SP_DialogSaveButton},
        {"mnuFileSaveAs", "Save &As...", "Ctrl+E", &frmMain::mnuFileSaveAs_Click},
        {"mnuFilePrintSetup", "Print Set&up...", "", &frmMain::mnuFilePrintSetup_Click},
        {"mnuFilePrint", "&Print", "Ctrl+P", &frmMain::mnuFilePrint_Click, "Print", "Print", ":/icons/print.png",
         QStyle::SP_FileIcon},
        {"mnuFileExit", "E&xit", "", &frmMain::mnuFileExit_Click},
        {"mnuEditCut", "Cu&t", "Ctrl+X", &frmMain::mnuEditCut_Click, "Cut", "Cut", ":/icons/cut.png",
         QStyle::SP_DialogDiscardButton},
        {"mnuEditCopy", "&Copy", "Ctrl+C", &frmMain::mnuEditCopy_Click, "Copy", "Copy", ":/icons/copy.png",
         QStyle::SP_FileLinkIcon},
        {"mnuEditPaste", "&Paste", "Ctrl+V", &frmMain::mnuEditPaste_Click, "Paste", "Paste", ":/icons/paste.png",
         QStyle::SP_DialogApplyButton},
        {"mnuEditClear", "Clea&r", "", &frmMain::mnuEditClear_Click},
        {"mnuEditSelect", "Select &All", "Ctrl+A", &frmMain::mnuEditSelect_Click},
        {"mnuIndexData", "&Data Window...", "", &frmMain::mnuIndexData_Click, "Data", "Data Window", ":/icons/data.png",
         QStyle::SP_FileDialogDetailedView},
        {"mnuIndexConstruct", "&Index Window...", "", &frmMain::mnuIndexConstruct_Click, "Index", "Index Window",
         ":/icons/index.png", QStyle::SP_FileDialogContentsView},
        {"mnuIndexCharts", "&Charts...", "", &frmMain::mnuIndexCharts_Click, "Charts", "Charts", ":/icons/charts.png",
         QStyle::SP_FileDialogInfoView},
        {"mnuIndexSources", "Information &Sources...", "", &frmMain::mnuIndexSources_Click},
        {"mnuHelpZEV", "Help on ZEV...", "", &frmMain::mnuHelpZEV_Click},
        {"mnuHelpAbout", "&About ZEV...", "", &frmMain::mnuHelpAbout_Click},
    };
    for (const CommandDefinition &definition : commands)
        addCommand(definition);
}

QAction *frmMain::command(const QString &name) const
{
    // nullptr for an unknown name; updateHookedCommands() and updateCommandStates() call through
    // the result directly, so every name they use must appear in createActions().
    return m_commands.value(name, nullptr);
}

QMenu *frmMain::addMenu(const QString &name, const QString &caption, std::initializer_list<const char *> items)
{
    QMenu *menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    for (const char *item : items) {
        // An item such as "-mnuFileBar1" becomes a separator whose object name is "mnuFileBar1".
        if (item[0] == '-')
            menu->addSeparator()->setObjectName(QString::fromLatin1(item + 1));
        else
            menu->addAction(command(QString::fromLatin1(item)));
    }
    return menu;
}

void frmMain::createMenus()
{
    QMenu *file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"),
                          {"mnuFileNew", "mnuFileOpen", "mnuFileClose", "-mnuFileBar1", "mnuFileSave", "mnuFileSaveAs",
                           "-mnuFileBar2", "mnuFilePrintSetup", "mnuFilePrint", "-mnuFileBar3", "mnuFileExit"});
    QMenu *edit =
        addMenu(QStringLiteral("mnuEdit"), QStringLiteral("&Edit"),
                {"mnuEditCut", "mnuEditCopy", "mnuEditPaste", "mnuEditClear", "-mnuEditSep1", "mnuEditSelect"});
    addMenu(QStringLiteral("View"), QStringLiteral("&Index"), {"mnuIndexData", "mnuIndexConstruct", "mnuIndexSources", "mnuIndexCharts"});
    m_helpMenu =
        addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"), {"mnuHelpZEV", "-mnuHelpSep1", "mnuHelpAbout"});
    // The filter lets helpMenuKey() see the keys pressed while the Help menu is open.
    m_helpMenu->installEventFilter(this);
    // Opening File or Edit recomputes the states, so a menu never shows a stale entry even if a
    // signal was missed.
    connect(file, &QMenu::aboutToShow, this, &frmMain::mnuFile_Click);
    connect(edit, &QMenu::aboutToShow, this, &frmMain::mnuEdit_Click);
}

void frmMain::addToolButton(const char *commandName)
{
    QAction *action = command(QString::fromLatin1(commandName));
    m_toolBar->addAction(action);
    // widgetForAction() gives the button the toolbar made for the action; when it is not a
    // QToolButton the command stays on the toolbar but gets no status-bar hint.
    auto *button = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(action));
    if (!button)
        return;
    button->setObjectName(action->property("toolbarKey").toString());
    button->setAccessibleName(action->toolTip());
    button->setMouseTracking(true);
    // Tracking and the filter make moves over the button itself reach eventFilter(), not only
    // moves over the bar's gaps.
    button->installEventFilter(this);
    // toolbarMouseMove() searches this list in insertion order.
    m_toolButtons.append(button);
}

void frmMain::createToolBar()
{
    m_toolBar = addToolBar(QStringLiteral("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("tbToolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setMouseTracking(true);
    m_toolBar->installEventFilter(this);

    // Files, clipboard, then the windows: Data second from the right and
    // Index last, as the introductory text of a document says, so Charts
    // comes before them.
    for (const char *name : {"mnuFileOpen", "mnuFileSave", "mnuFilePrint", "-", "mnuEditCut", "mnuEditCopy",
                             "mnuEditPaste", "-", "mnuIndexCharts", "mnuIndexData", "mnuIndexConstruct"}) {
        // A plain "-" only adds a separator; unlike menu separators, these get no name.
        if (name[0] == '-')
            m_toolBar->addSeparator();
        else
            addToolButton(name);
    }
}

// ---- Result documents ------------------------------------------------------

frmText *frmMain::createDocument()
{
    // The document is created hidden; showDocument() shows it and makes it active.
    auto *document = new frmText(m_dialogs);
    // Every document prints on the one printer that Print Setup configures.
    document->setPrinter(&m_printing.printer());
    // Moving the mouse over a document's text puts "Ready" back in the status bar in place of any
    // toolbar hint.
    connect(document, &frmText::mouseOverText, m_statusBar, &MainStatusBar::showReady);
    connect(document, &frmText::commandStatesChanged, this, &frmMain::updateCommandStates);
    // Closing the last document leaves no active one; the queued update sees
    // the window gone.
    connect(document, &frmText::documentClosed, this, &frmMain::updateCommandStates, Qt::QueuedConnection);
    // Clearing m_first on close lets firstResultDocument() open a fresh first document the next
    // time one is needed.
    connect(document, &frmText::documentClosed, this, [this, document] {
        if (m_first == document)
            m_first = nullptr;
    });
    QMdiSubWindow *window = m_mdiArea->addSubWindow(document);
    // Closing the sub-window deletes it and the document with it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon, nullptr, window));
    return document;
}

void frmMain::showDocument(frmText *document)
{
    document->show();
    if (auto *window = qobject_cast<QMdiSubWindow *>(document->parentWidget())) {
        // A new document takes its preferred size, but never more than the
        // client area shows.
        if (m_mdiArea->isVisible())
            window->resize(window->size().boundedTo(m_mdiArea->viewport()->size()));
        m_mdiArea->setActiveSubWindow(window);
    }
    document->setFocus();
}

frmText *frmMain::newResult()
{
    // The counter is raised before the title is set, so the first new result is "Result 1". It
    // never goes down: after Result 2 is closed, the next is still "Result 3". The first result
    // document never uses the counter.
    ++m_resultCounter;
    frmText *document = createDocument();
    document->setWindowTitle(QStringLiteral("Result ") + QString::number(m_resultCounter));
    showDocument(document);
    // Marked clean after it is shown, so an empty new result needs no save prompt.
    document->IsDirty(false);
    return document;
}

ResultDocument &frmMain::firstResultDocument()
{
    // A closed first document leaves the QPointer null, so this opens and shows a new one.
    if (!m_first)
        openFirstResultDocument();
    return *m_first;
}

frmText *frmMain::openFirstResultDocument()
{
    if (!m_first)
        m_first = createDocument();
    // The main window is shown before showDocument(), so the area is visible there and the new
    // document's size is bounded by the viewport.
    if (!isVisible())
        show();
    showDocument(m_first);
    return m_first;
}

frmText *frmMain::activeDocument() const
{
    QMdiSubWindow *window = m_mdiArea->currentSubWindow();
    // qobject_cast gives nullptr when the active child is the chart window or another
    // non-document.
    return window ? qobject_cast<frmText *>(window->widget()) : nullptr;
}

QList<frmText *> frmMain::resultDocuments() const
{
    QList<frmText *> documents;
    for (QMdiSubWindow *window : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        // A closed window is hidden until its deletion is processed.
        if (window->isHidden())
            continue;
        if (auto *document = qobject_cast<frmText *>(window->widget()))
            documents.append(document);
    }
    return documents;
}

int frmMain::ChildFormType() const
{
    QMdiSubWindow *window = m_mdiArea->currentSubWindow();
    if (!window)
        return 0;
    // The chart window or any other non-document child gives -1.
    return qobject_cast<frmText *>(window->widget()) ? 1 : -1;
}

// ---- Commands --------------------------------------------------------------

void frmMain::mnuFileNew_Click()
{
    newResult();
}

void frmMain::mnuFileOpen_Click()
{
    frmText *document = activeDocument();
    // An active, empty document is reused; otherwise, including when the chart window is active, a
    // new result is made to take the file.
    if (!document || !document->IsEmpty())
        document = newResult();
    document->LoadFile(document->AskFilename(false));
}

void frmMain::mnuFileClose_Click()
{
    if (QMdiSubWindow *window = m_mdiArea->currentSubWindow())
        window->close();
}

void frmMain::mnuFileSave_Click()
{
    frmText *document = activeDocument();
    if (!document)
        return;
    // A document with no file name yet goes through Save As, so the user is asked for one.
    if (document->filename().isEmpty())
        mnuFileSaveAs_Click();
    else
        document->SaveFile(document->filename());
}

void frmMain::mnuFileSaveAs_Click()
{
    if (frmText *document = activeDocument())
        document->SaveFile(document->AskFilename(true));
}

void frmMain::mnuFilePrintSetup_Click()
{
    m_printing.setup(this);
}

void frmMain::mnuFilePrint_Click()
{
    // Without a printer the document goes into a PDF file; either way the
    // user learns what became of it (see ResultPrinter).
    if (frmText *document = activeDocument())
        m_printing.print(*document, this);
}

void frmMain::mnuFileExit_Click()
{
    // A yes/no question; only Yes closes, and closing still passes through closeEvent() and its
    // save prompts.
    const Message question{kAppTitle, QStringLiteral("Do you to close ZEV now?"), MessageIcon::Information,
                           MessageButtons::YesNo};
    if (m_dialogs.message(this, question) == MessageAnswer::Yes)
        close();
}

void frmMain::mnuEditCut_Click()
{
    // The clipboard is emptied before the document cuts, and also when no document is active.
    QGuiApplication::clipboard()->clear();
    if (frmText *document = activeDocument())
        document->Cut();
}

void frmMain::mnuEditCopy_Click()
{
    QGuiApplication::clipboard()->clear();
    if (frmText *document = activeDocument())
        document->Copy();
}

void frmMain::mnuEditPaste_Click()
{
    if (frmText *document = activeDocument())
        document->Paste();
}

void frmMain::mnuEditClear_Click()
{
    // textCursor() hands back a copy, but it still edits the same text; with no selection nothing
    // changes.
    if (frmText *document = activeDocument())
        document->txtLog()->textCursor().removeSelectedText();
}

void frmMain::mnuEditSelect_Click()
{
    if (frmText *document = activeDocument())
        document->txtLog()->selectAll();
}

void frmMain::mnuIndexData_Click()
{
    // With no function installed, Data Window does nothing; updateHookedCommands() also keeps it
    // disabled.
    if (m_dataWindowCommand)
        m_dataWindowCommand();
}

void frmMain::mnuIndexConstruct_Click()
{
    if (m_indexWindowCommand)
        m_indexWindowCommand();
}

void frmMain::mnuIndexCharts_Click()
{
    if (m_chartsCommand)
        m_chartsCommand();
}

void frmMain::mnuIndexSources_Click()
{
    if (m_sourcesCommand)
        m_sourcesCommand();
}

void frmMain::setSourcesCommand(std::function<void()> command)
{
    m_sourcesCommand = std::move(command);
    // Enables or disables Information Sources at once to match whether a function is installed.
    updateHookedCommands();
}

void frmMain::showChildWindow(QWidget *window)
{
    auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    // A window already framed in this area keeps its frame and size; any other window is wrapped
    // in a new sub-window, sized to its hint bounded by the viewport.
    if (!frame || frame->mdiArea() != m_mdiArea) {
        frame = m_mdiArea->addSubWindow(window);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowIcon(windowIcon());
        frame->resize(window->sizeHint().boundedTo(m_mdiArea->viewport()->size()));
    }
    // Showing the main window first means a child shown before the first document still appears.
    if (!isVisible())
        show();
    window->show();
    frame->show();
    m_mdiArea->setActiveSubWindow(frame);
    window->setFocus();
}

void frmMain::mnuHelpZEV_Click()
{
    // Help always answers: the PDF in the desktop's viewer where there is
    // one, otherwise ZEV's own window on the same manual.
    if (m_openOnDesktop(QCoreApplication::applicationDirPath() + QStringLiteral("/Manual.pdf")))
        return;
    // The viewer is created and placed only once; if it is deleted, the QPointer goes null and the
    // next Help creates and places a new one.
    if (!m_manualViewer) {
        m_manualViewer = new ManualViewer(this);
        placeOnScreen(m_manualViewer);
    }
    // The source is loaded on every Help, so a setManualSource() call takes effect the next time.
    m_manualViewer->showManual(m_manualSource);
    m_manualViewer->show();
    m_manualViewer->raise();
    m_manualViewer->activateWindow();
}

void frmMain::setDesktopOpener(std::function<bool(const QString &)> opener)
{
    // Used from the next Help on; the default is the lambda installed in the constructor.
    m_openOnDesktop = std::move(opener);
}

void frmMain::setManualSource(const QUrl &source)
{
    m_manualSource = source;
}

void frmMain::mnuHelpAbout_Click()
{
    if (m_aboutCommand)
        m_aboutCommand();
}

void frmMain::setDataWindowCommand(std::function<void()> command)
{
    m_dataWindowCommand = std::move(command);
    updateHookedCommands();
}

void frmMain::setIndexWindowCommand(std::function<void()> command)
{
    m_indexWindowCommand = std::move(command);
    updateHookedCommands();
}

void frmMain::setChartsCommand(std::function<void()> command)
{
    m_chartsCommand = std::move(command);
    updateHookedCommands();
}

void frmMain::setAboutCommand(std::function<void()> command)
{
    m_aboutCommand = std::move(command);
    updateHookedCommands();
}

void frmMain::setSessionEnd(std::function<void()> end)
{
    m_sessionEnd = std::move(end);
}

void frmMain::updateHookedCommands()
{
    // A std::function converts to true only when it holds a target, so each of these five commands
    // is enabled exactly while a function is installed.
    command(QStringLiteral("mnuIndexData"))->setEnabled(bool(m_dataWindowCommand));
    command(QStringLiteral("mnuIndexConstruct"))->setEnabled(bool(m_indexWindowCommand));
    command(QStringLiteral("mnuIndexCharts"))->setEnabled(bool(m_chartsCommand));
    command(QStringLiteral("mnuIndexSources"))->setEnabled(bool(m_sourcesCommand));
    command(QStringLiteral("mnuHelpAbout"))->setEnabled(bool(m_aboutCommand));
}

// ---- Command states ------------------------------------------------------

// Close needs a child window (a result document or the charts); Save As,
// Save and Print need a result document (Save only with changes to save,
// Print only with text to print); Cut and Copy need a selection, Paste text
// on the clipboard. New Result, Open Result, Print Setup, Exit, Clear and
// Select All are always available.
void frmMain::updateCommandStates()
{
    // With the chart window active, document is null: Close is enabled and every document command
    // is disabled.
    frmText *document = ChildFormType() > 0 ? activeDocument() : nullptr;
    const struct {
        const char *name;
        bool enabled;
    } states[] = {
        {"mnuFileClose", ChildFormType() != 0},
        {"mnuFileSaveAs", document != nullptr},
        {"mnuFileSave", document && document->CanSave()},
        {"mnuFilePrint", document && document->CanPrint()},
        {"mnuEditCut", document && document->CanCut()},
        {"mnuEditCopy", document && document->CanCopy()},
        {"mnuEditPaste", document && document->CanPaste()},
    };
    // Commands left out of this table keep their current state; the Index and About commands are
    // managed by updateHookedCommands() instead.
    for (const auto &state : states)
        command(QString::fromLatin1(state.name))->setEnabled(state.enabled);
}

void frmMain::mnuFile_Click()
{
    updateCommandStates();
}

void frmMain::mnuEdit_Click()
{
    updateCommandStates();
}

// ---- Status bar ------------------------------------------------------------

QString frmMain::statusText() const
{
    return m_statusBar->text();
}

void frmMain::showStatusNote(const QString &text)
{
    m_statusBar->setText(text);
}

const KeyboardState &frmMain::keyboardState() const
{
    return m_statusBar->keyboardState();
}

void frmMain::ToggleKey(int virtualKey)
{
    m_statusBar->toggleKey(virtualKey);
}

void frmMain::toolbarMouseMove(int x)
{
    // The x position is in toolbar coordinates. The test is strict on both sides, so a button at
    // left 10 and width 24 claims x from 11 to 33.
    for (QToolButton *button : std::as_const(m_toolButtons)) {
        const QRect box = button->geometry();
        if (x > box.left() && x < box.left() + box.width()) {
            m_statusBar->setText(button->toolTip());
            // The flag lets eventFilter() put "Ready" back once the mouse moves over the client
            // area.
            m_hintShown = true;
            return;
        }
    }
    // A position between buttons, or over a separator, brings back "Ready".
    m_statusBar->showReady();
}

// "Help on ZEV..." keeps its caption as the first system wrote it, without
// a marked letter; H chooses it in the open Help menu all the same (Alt+H,
// H), as its first letter would if it were marked: the menu takes it as
// Return on that item.
bool frmMain::helpMenuKey(QKeyEvent *event)
{
    // Masking off Alt accepts both H and Alt+H; any other modifier, such as Shift, leaves the key
    // to the menu.
    if (event->key() != Qt::Key_H || (event->modifiers() & ~Qt::AltModifier) != Qt::NoModifier)
        return false;
    QAction *help = command(QStringLiteral("mnuHelpZEV"));
    // A disabled Help entry lets the menu handle the key as usual.
    if (!help->isEnabled())
        return false;
    m_helpMenu->setActiveAction(help);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return on the active item triggers it just as a click would, so mnuHelpZEV_Click() runs
    // through the action.
    QCoreApplication::sendEvent(m_helpMenu, &enter);
    // True tells eventFilter() to consume the key so the menu does not handle H a second time.
    return true;
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_helpMenu && event->type() == QEvent::KeyPress && helpMenuKey(static_cast<QKeyEvent *>(event)))
        return true;
    // Events other than the Help key and mouse moves pass on unchanged.
    if (event->type() != QEvent::MouseMove)
        return QMainWindow::eventFilter(watched, event);
    if (watched == m_toolBar || m_toolButtons.contains(qobject_cast<QToolButton *>(watched))) {
        auto *widget = static_cast<QWidget *>(watched);
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        // Button coordinates are mapped to the toolbar's, so a move on a button and a move on the
        // bar itself are measured the same way.
        toolbarMouseMove(widget->mapTo(m_toolBar, at).x());
    } else if (watched == m_mdiArea->viewport() && m_hintShown) {
        m_statusBar->showReady();
        m_hintShown = false;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Closing ---------------------------------------------------------------

void frmMain::closeEvent(QCloseEvent *event)
{
    // Once the session is ending, any later close is accepted without prompting or showing the
    // notice again.
    if (m_ending) {
        event->accept();
        return;
    }
    // Every modified document is offered its save prompt before the session
    // ends; Cancel in any of them keeps the program running.
    for (frmText *document : resultDocuments()) {
        if (!document->IsDirty())
            continue;
        // The dirty document is made active before its prompt so the user can see which one is
        // being asked about.
        if (auto *window = qobject_cast<QMdiSubWindow *>(document->parentWidget()))
            m_mdiArea->setActiveSubWindow(window);
        // Documents that are not modified are skipped; the first Cancel stops the loop, so later
        // documents are not asked.
        if (!document->confirmClose()) {
            event->ignore();
            return;
        }
    }
    m_dialogs.message(this,
                      Message{QStringLiteral("Gristel"), QStringLiteral("This session of ZEV will end now!"),
                              MessageIcon::Information, MessageButtons::Ok});
    // Set before the session-end call, so a close that this call triggers again is accepted at
    // once.
    m_ending = true;
    event->accept();
    // An empty function ends nothing: the window closes, and the rest is left to the application.
    if (m_sessionEnd)
        m_sessionEnd();
}

} // namespace zev
