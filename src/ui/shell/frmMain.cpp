#include "frmMain.h"

#include "common/Message.h"
#include "ui/document/frmText.h"
#include "ui/shell/DialogService.h"
#include "ui/shell/WindowUtilities.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace zev {

namespace {

const QString kReady = QStringLiteral("Ready");

// Panels of the status bar, numbered from 1 as the user sees them.
constexpr int kTextPanel = 1;
constexpr int kCapsPanel = 2;
constexpr int kNumPanel = 3;
constexpr int kInsertPanel = 4;
constexpr int kTimePanel = 5;
constexpr int kDatePanel = 6;

// Passes on each key press once, as it reaches a window of the program,
// before the key is handed to the widget with the focus.
class KeyPressWatcher : public QObject {
public:
    KeyPressWatcher(std::function<void(int)> pressed, QObject *parent)
        : QObject(parent), m_pressed(std::move(pressed))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (!key->isAutoRepeat())
                m_pressed(key->key());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int)> m_pressed;
};

QString todayText()
{
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
}

} // namespace

frmMain::frmMain(DialogService &dialogs, QWidget *parent) : QMainWindow(parent), m_dialogs(dialogs),
    m_printer(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Zevatrix"));

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->viewport()->setMouseTracking(true);
    m_mdiArea->viewport()->installEventFilter(this);
    setCentralWidget(m_mdiArea);

    createMenus();
    createToolBar();
    createStatusBar();
    updateHookedCommands();

    m_sessionEnd = [] { QCoreApplication::exit(0); };

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);
    m_timer1->start();

    // The Insert indicator follows the Insert key wherever it is pressed.
    qApp->installEventFilter(new KeyPressWatcher([this](int key) { noteKeyPress(key); }, this));
    resize(QSize(1100, 760).boundedTo(screen()->availableGeometry().size() * 0.95));
}

frmMain::~frmMain() = default;

// ---- Building the window -------------------------------------------------

QMenu *frmMain::addMenu(const QString &name, const QString &caption, std::initializer_list<MenuItem> items)
{
    QMenu *menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    for (const MenuItem &item : items) {
        QAction *action = item.command ? menu->addAction(QString::fromUtf8(item.caption)) : menu->addSeparator();
        action->setObjectName(QString::fromLatin1(item.name));
        if (!item.command)
            continue;
        action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        connect(action, &QAction::triggered, this, item.command);
    }
    return menu;
}

QAction *frmMain::menuItem(const char *name) const
{
    return findChild<QAction *>(QString::fromLatin1(name));
}

void frmMain::createMenus()
{
    // Items without a command are separators.
    m_mnuFile = addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"),
                        {{"mnuFileNew", "&New Result", "Ctrl+N", &frmMain::mnuFileNew_Click},
                         {"mnuFileOpen", "&Open Result...", "Ctrl+O", &frmMain::mnuFileOpen_Click},
                         {"mnuFileClose", "&Close", "", &frmMain::mnuFileClose_Click},
                         {"mnuFileBar1", "", "", nullptr},
                         {"mnuFileSave", "&Save", "Ctrl+S", &frmMain::mnuFileSave_Click},
                         {"mnuFileSaveAs", "Save &As...", "Ctrl+E", &frmMain::mnuFileSaveAs_Click},
                         {"mnuFileBar2", "", "", nullptr},
                         {"mnuFilePrintSetup", "Print Set&up...", "", &frmMain::mnuFilePrintSetup_Click},
                         {"mnuFilePrint", "&Print", "Ctrl+P", &frmMain::mnuFilePrint_Click},
                         {"mnuFileBar3", "", "", nullptr},
                         {"mnuFileExit", "E&xit", "", &frmMain::mnuFileExit_Click}});
    m_mnuEdit = addMenu(QStringLiteral("mnuEdit"), QStringLiteral("&Edit"),
                        {{"mnuEditCut", "Cu&t", "Ctrl+X", &frmMain::mnuEditCut_Click},
                         {"mnuEditCopy", "&Copy", "Ctrl+C", &frmMain::mnuEditCopy_Click},
                         {"mnuEditPaste", "&Paste", "Ctrl+V", &frmMain::mnuEditPaste_Click},
                         {"mnuEditClear", "Clea&r", "", &frmMain::mnuEditClear_Click},
                         {"mnuEditSep1", "", "", nullptr},
                         {"mnuEditSelect", "Select &All", "Ctrl+A", &frmMain::mnuEditSelect_Click}});
    addMenu(QStringLiteral("View"), QStringLiteral("&Index"),
            {{"mnuIndexData", "&Data Window...", "", &frmMain::mnuIndexData_Click},
             {"mnuIndexConstruct", "&Index Window...", "", &frmMain::mnuIndexConstruct_Click}});
    addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"),
            {{"mnuHelpZEV", "Help on ZEV...", "", &frmMain::mnuHelpZEV_Click},
             {"mnuHelpSep1", "", "", nullptr},
             {"mnuHelpAbout", "&About ZEV...", "", &frmMain::mnuHelpAbout_Click}});

    m_documentFileItems = {menuItem("mnuFileClose"), menuItem("mnuFileSave"), menuItem("mnuFileSaveAs"),
                           menuItem("mnuFilePrint")};
    m_mnuFileSave = menuItem("mnuFileSave");
    m_mnuFilePrint = menuItem("mnuFilePrint");
    m_mnuEditCut = menuItem("mnuEditCut");
    m_mnuEditCopy = menuItem("mnuEditCopy");
    m_mnuEditPaste = menuItem("mnuEditPaste");
    m_mnuHelpAbout = menuItem("mnuHelpAbout");
    m_dataWindowItems.append(menuItem("mnuIndexData"));
    m_indexWindowItems.append(menuItem("mnuIndexConstruct"));

    connect(m_mnuFile, &QMenu::aboutToShow, this, &frmMain::mnuFile_Click);
    connect(m_mnuFile, &QMenu::aboutToHide, this, &frmMain::enableAllFileAndEditItems);
    connect(m_mnuEdit, &QMenu::aboutToShow, this, &frmMain::mnuEdit_Click);
    connect(m_mnuEdit, &QMenu::aboutToHide, this, &frmMain::enableAllFileAndEditItems);
}

QAction *frmMain::addToolButton(const ToolButton &item)
{
    // The drawn images come from the resources; a missing one falls back to
    // the style's nearest picture so the button never shows up blank.
    const QString iconPath = QString::fromLatin1(item.icon);
    const QIcon icon = QFile::exists(iconPath) ? QIcon(iconPath)
                                               : style()->standardIcon(item.fallbackIcon, nullptr, this);
    const QString key = QString::fromLatin1(item.key);
    const QString toolTip = QString::fromLatin1(item.toolTip);
    QAction *action = m_toolBar->addAction(icon, key);
    action->setObjectName(key);
    action->setToolTip(toolTip);
    connect(action, &QAction::triggered, this, item.command);

    if (auto *button = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(action))) {
        button->setObjectName(key);
        button->setAccessibleName(toolTip);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        m_toolButtons.append(button);
    }
    return action;
}

void frmMain::createToolBar()
{
    m_toolBar = addToolBar(QStringLiteral("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("tbToolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setMouseTracking(true);
    m_toolBar->installEventFilter(this);

    // Files, clipboard, then the two windows: Data second from the right
    // and Index last, as the introductory text of a document says.
    const ToolButton buttons[] = {
        {"Open", "Open", ":/icons/open.png", QStyle::SP_DialogOpenButton, &frmMain::mnuFileOpen_Click},
        {"Save", "Save", ":/icons/save.png", QStyle::SP_DialogSaveButton, &frmMain::mnuFileSave_Click},
        {"Print", "Print", ":/icons/print.png", QStyle::SP_FileIcon, &frmMain::mnuFilePrint_Click},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
        {"Cut", "Cut", ":/icons/cut.png", QStyle::SP_DialogDiscardButton, &frmMain::mnuEditCut_Click},
        {"Copy", "Copy", ":/icons/copy.png", QStyle::SP_FileLinkIcon, &frmMain::mnuEditCopy_Click},
        {"Paste", "Paste", ":/icons/paste.png", QStyle::SP_DialogApplyButton, &frmMain::mnuEditPaste_Click},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
        {"Data", "Data Window", ":/icons/data.png", QStyle::SP_FileDialogDetailedView, &frmMain::mnuIndexData_Click},
        {"Index", "Index Window", ":/icons/index.png", QStyle::SP_FileDialogContentsView, &frmMain::mnuIndexConstruct_Click},
    };
    for (const ToolButton &button : buttons) {
        if (!button.key)
            m_toolBar->addSeparator();
        else if (button.command == &frmMain::mnuIndexData_Click)
            m_dataWindowItems.append(addToolButton(button));
        else if (button.command == &frmMain::mnuIndexConstruct_Click)
            m_indexWindowItems.append(addToolButton(button));
        else
            addToolButton(button);
    }
}

QLabel *frmMain::addPanel(int number, const QString &text, const QString &toolTip, const QString &widestText)
{
    auto *panel = new QLabel(text, this);
    panel->setObjectName(QStringLiteral("Panel%1").arg(number));
    panel->setToolTip(toolTip);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(number == kTextPanel ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    panel->setMargin(1);
    panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance(widestText) + 16);
    panel->installEventFilter(this);
    statusBar()->addPermanentWidget(panel, number == kTextPanel ? 1 : 0);
    m_panels[number - 1] = panel;
    return panel;
}

void frmMain::createStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    addPanel(kTextPanel, kReady, QStringLiteral("Gristel is ready"), kReady);
    addPanel(kCapsPanel, QStringLiteral("CAPS"), QStringLiteral("Double click for CAPS Lock"), QStringLiteral("CAPS"));
    addPanel(kNumPanel, QStringLiteral("NUM"), QStringLiteral("Double click for NUM Lock"), QStringLiteral("CAPS"));
    addPanel(kInsertPanel, QStringLiteral("INS"), QStringLiteral("Double click for Insert"), QStringLiteral("CAPS"));
    addPanel(kTimePanel, QString(), QStringLiteral("Time Now"), QStringLiteral("00:00:00"));
    addPanel(kDatePanel, todayText(), QStringLiteral("Today's Date"), QLocale().toString(QDate(2000, 12, 28), QLocale::ShortFormat));
    refreshKeyPanels();
}

// ---- Result documents ------------------------------------------------------

frmText *frmMain::createDocument()
{
    auto *document = new frmText(m_dialogs);
    document->setPrinter(&m_printer);
    connect(document, &frmText::mouseOverText, this, [this] { setStatusText(kReady); });
    connect(document, &frmText::documentClosed, this, [this, document] {
        if (m_first == document)
            m_first = nullptr;
    });
    QMdiSubWindow *window = m_mdiArea->addSubWindow(document);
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
    ++m_resultCounter;
    frmText *document = createDocument();
    document->setWindowTitle(QStringLiteral("Result ") + QString::number(m_resultCounter));
    showDocument(document);
    document->IsDirty(false);
    return document;
}

ResultDocument &frmMain::firstResultDocument()
{
    if (!m_first)
        openFirstResultDocument();
    return *m_first;
}

frmText *frmMain::openFirstResultDocument()
{
    if (!m_first)
        m_first = createDocument();
    if (!isVisible())
        show();
    showDocument(m_first);
    return m_first;
}

frmText *frmMain::activeDocument() const
{
    QMdiSubWindow *window = m_mdiArea->currentSubWindow();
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
    m_dialogs.printerSetup(this, m_printer);
}

void frmMain::mnuFilePrint_Click()
{
    // A printer that cannot start prints nothing; the command says nothing.
    if (frmText *document = activeDocument())
        document->PrintDoc();
}

void frmMain::mnuFileExit_Click()
{
    const Message question{kAppTitle, QStringLiteral("Do you to close ZEV now?"), MessageIcon::Information,
                           MessageButtons::YesNo};
    if (m_dialogs.message(this, question) == MessageAnswer::Yes)
        close();
}

void frmMain::mnuEditCut_Click()
{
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
    if (m_dataWindowCommand)
        m_dataWindowCommand();
}

void frmMain::mnuIndexConstruct_Click()
{
    if (m_indexWindowCommand)
        m_indexWindowCommand();
}

void frmMain::mnuHelpZEV_Click()
{
    // The viewer's answer is not examined: a missing manual shows nothing.
    ShellOpenDocument(QCoreApplication::applicationDirPath() + QStringLiteral("/Manual.pdf"), QString());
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
    for (QAction *action : std::as_const(m_dataWindowItems))
        action->setEnabled(bool(m_dataWindowCommand));
    for (QAction *action : std::as_const(m_indexWindowItems))
        action->setEnabled(bool(m_indexWindowCommand));
    m_mnuHelpAbout->setEnabled(bool(m_aboutCommand));
}

// ---- Menu states -----------------------------------------------------------

void frmMain::mnuFile_Click()
{
    const bool hasDocument = ChildFormType() > 0;
    for (QAction *action : std::as_const(m_documentFileItems))
        action->setEnabled(hasDocument);
    if (frmText *document = hasDocument ? activeDocument() : nullptr) {
        m_mnuFileSave->setEnabled(document->CanSave());
        m_mnuFilePrint->setEnabled(document->CanPrint());
    }
}

void frmMain::mnuEdit_Click()
{
    frmText *document = ChildFormType() > 0 ? activeDocument() : nullptr;
    m_mnuEditCut->setEnabled(document && document->CanCut());
    m_mnuEditCopy->setEnabled(document && document->CanCopy());
    m_mnuEditPaste->setEnabled(document && document->CanPaste());
}

// The states describe the moment the menu opens. Once it closes, the
// shortcuts act on whatever is active when they are pressed, and each
// command copes with having nothing to act on.
void frmMain::enableAllFileAndEditItems()
{
    for (QAction *action : std::as_const(m_documentFileItems))
        action->setEnabled(true);
    m_mnuEditCut->setEnabled(true);
    m_mnuEditCopy->setEnabled(true);
    m_mnuEditPaste->setEnabled(true);
}

// ---- Status bar ------------------------------------------------------------

QString frmMain::statusText() const
{
    return m_panels[kTextPanel - 1]->text();
}

void frmMain::setStatusText(const QString &text)
{
    m_panels[kTextPanel - 1]->setText(text);
}

void frmMain::toolbarMouseMove(int x)
{
    for (QToolButton *button : std::as_const(m_toolButtons)) {
        const QRect box = button->geometry();
        if (x > box.left() && x < box.left() + box.width()) {
            setStatusText(button->toolTip());
            m_hintShown = true;
            return;
        }
    }
    setStatusText(kReady);
}

void frmMain::ToggleKey(int virtualKey)
{
    if (const auto key = KeyboardState::fromVirtualKey(virtualKey))
        m_keyboard.toggle(*key);
    refreshKeyPanels();
}

void frmMain::refreshKeyPanels()
{
    const struct {
        int panel;
        KeyboardState::Key key;
    } indicators[] = {{kCapsPanel, KeyboardState::Key::CapsLock},
                      {kNumPanel, KeyboardState::Key::NumLock},
                      {kInsertPanel, KeyboardState::Key::Insert}};
    // Off is a mid grey between text and background: dimmed, yet readable.
    const QColor text = palette().color(QPalette::WindowText);
    const QColor background = palette().color(QPalette::Window);
    const QColor dimmed = QColor::fromRgbF(0.4f * text.redF() + 0.6f * background.redF(),
                                           0.4f * text.greenF() + 0.6f * background.greenF(),
                                           0.4f * text.blueF() + 0.6f * background.blueF());
    for (const auto &indicator : indicators) {
        QLabel *panel = m_panels[indicator.panel - 1];
        const bool on = m_keyboard.isOn(indicator.key);
        QPalette colours = panel->palette();
        colours.setColor(QPalette::WindowText, on ? text : dimmed);
        panel->setPalette(colours);
        panel->setAccessibleDescription(on ? QStringLiteral("on") : QStringLiteral("off"));
    }
}

void frmMain::Timer1_Timer()
{
    m_panels[kTimePanel - 1]->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    m_panels[kDatePanel - 1]->setText(todayText());
    // Lock keys pressed in other programs show up within a second.
    refreshKeyPanels();
}

void frmMain::noteKeyPress(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_CapsLock:
        m_keyboard.keyPressed(KeyboardState::Key::CapsLock);
        break;
    case Qt::Key_NumLock:
        m_keyboard.keyPressed(KeyboardState::Key::NumLock);
        break;
    case Qt::Key_Insert:
        m_keyboard.keyPressed(KeyboardState::Key::Insert);
        break;
    default:
        return;
    }
    refreshKeyPanels();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (watched == m_toolBar || m_toolButtons.contains(qobject_cast<QToolButton *>(watched))) {
            auto *widget = static_cast<QWidget *>(watched);
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            toolbarMouseMove(widget->mapTo(m_toolBar, at).x());
        } else if (watched == m_mdiArea->viewport() && m_hintShown) {
            setStatusText(kReady);
            m_hintShown = false;
        }
        break;
    case QEvent::MouseButtonDblClick:
        for (int number = 1; number <= 6; ++number) {
            if (watched != m_panels[number - 1])
                continue;
            if (number == kCapsPanel)
                ToggleKey(KeyboardState::kVirtualCapsLock);
            else if (number == kNumPanel)
                ToggleKey(KeyboardState::kVirtualNumLock);
            else if (number == kInsertPanel)
                ToggleKey(KeyboardState::kVirtualInsert);
            statusBar()->repaint();
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Closing ---------------------------------------------------------------

void frmMain::closeEvent(QCloseEvent *event)
{
    if (m_ending) {
        event->accept();
        return;
    }
    // Every modified document is offered its save prompt before the session
    // ends; Cancel in any of them keeps the program running.
    for (frmText *document : resultDocuments()) {
        if (!document->IsDirty())
            continue;
        if (auto *window = qobject_cast<QMdiSubWindow *>(document->parentWidget()))
            m_mdiArea->setActiveSubWindow(window);
        if (!document->confirmClose()) {
            event->ignore();
            return;
        }
    }
    m_dialogs.message(this, Message{QStringLiteral("Gristel"), QStringLiteral("This session of ZEV will end now!"),
                                    MessageIcon::Information, MessageButtons::Ok});
    m_ending = true;
    event->accept();
    if (m_sessionEnd)
        m_sessionEnd();
}

} // namespace zev
