/*
 * Drives the real main window through its menus, toolbar, status bar and keyboard while a scripted
 * service answers every dialog. The tests check which commands are enabled for the active child
 * window, and how result documents open, save, print and close. They also check how Help finds the
 * manual and how Exit or closing ends the session. The MainWindow fixture builds a fresh window
 * for each test and puts a counter in place of the program's end. On teardown it marks every
 * result document unchanged and checks that the scripted dialogs are exhausted. Tests queue
 * answers and file choices on the service before they trigger the command that asks for them.
 */
#include "support/ScriptedDialogService.h"
#include "support/SmallFileSystem.h"
#include "ui/document/frmText.h"
#include "ui/shell/ManualViewer.h"
#include "ui/shell/frmMain.h"
#include "support/TextAssertions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <set>

using namespace zev;
using zev::test::ScriptedDialogService;

namespace {

// The status bar text expected when the mouse is over no toolbar button, for example over empty
// client area or over a document.
const QString kReady = QStringLiteral("Ready");

// Deletes the objects queued by deleteLater, such as a closed sub-window, and then runs pending
// events, so a closed document is really gone before the test looks at the window's lists.
void processDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The main window, shown and active, with scripted dialogs and a recorder
// in place of the end of the program.
class MainWindow : public ::testing::Test {
protected:
    // Each test starts from a new window that is visible and active; if activation fails, the
    // ASSERT ends the test before its body runs.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_main = std::make_unique<frmMain>(m_dialogs);
        // The counter stands in for the program's end, so Exit and close can be checked through
        // m_sessionEnds without quitting the test run.
        m_main->setSessionEnd([this] { ++m_sessionEnds; });
        m_main->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    }

    // Every document is marked unchanged first, so destroying the window raises no save prompt for
    // which no scripted answer is queued.
    void TearDown() override
    {
        for (frmText *document : m_main->resultDocuments())
            document->IsDirty(false);
        m_main.reset();
        processDeletions();
        EXPECT_TRUE(m_dialogs.exhausted());
    }

    // Looks an action up by object name anywhere under the main window; a missing name is reported
    // as a non-fatal failure that names it, and null comes back.
    QAction *action(const char *name) const
    {
        auto *found = m_main->findChild<QAction *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QMenu *menu(const char *name) const { return m_main->findChild<QMenu *>(QString::fromLatin1(name)); }
    // The status bar panels are QLabels named Panel1 to Panel6, found by number.
    QLabel *panel(int number) const { return m_main->findChild<QLabel *>(QStringLiteral("Panel%1").arg(number)); }
    QToolBar *toolBar() const { return m_main->findChild<QToolBar *>(QStringLiteral("tbToolBar")); }
    // Searches only inside the toolbar, by the button's short object name such as Save or Index,
    // not by the command name.
    QToolButton *toolButton(const char *key) const
    {
        auto *button = toolBar()->findChild<QToolButton *>(QString::fromLatin1(key));
        EXPECT_NE(button, nullptr) << key;
        return button;
    }

    // The names of the items of a menu that are enabled as it opens.
    std::set<std::string> enabledOnOpening(const char *menuName) const
    {
        // Emitting aboutToShow by hand stands in for opening the menu, so whatever the window does
        // as the menu opens runs before the states are read.
        QMenu *m = menu(menuName);
        emit m->aboutToShow();
        std::set<std::string> enabled;
        // Separators are actions too, so they are skipped to keep their names out of the set.
        for (QAction *item : m->actions())
            if (!item->isSeparator() && item->isEnabled())
                enabled.insert(item->objectName().toStdString());
        return enabled;
    }

    // Uses File > New Result and returns whichever document the window then reports as active.
    frmText *newResult()
    {
        action("mnuFileNew")->trigger();
        return m_main->activeDocument();
    }

    // Selects the characters from `from` up to `to` in the document's text edit; when from equals
    // to, the cursor is only placed and nothing is selected, which the Edit tests use to drop a
    // selection.
    void select(frmText *document, int from, int to)
    {
        QTextCursor cursor = document->txtLog()->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        document->txtLog()->setTextCursor(cursor);
    }

    // Files go into the fixture's temporary folder, which is removed together with the fixture.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The text of a PDF file as pdftotext reads it back.
    static QString pdfText(const QString &pdf)
    {
        // With "-" as its output, pdftotext writes the text to standard output; if the process
        // does not run, the text read back is empty and the content checks fail.
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_TRUE(reader.waitForFinished()) << "pdftotext (poppler-utils) is needed";
        return QString::fromUtf8(reader.readAllStandardOutput());
    }

    QByteArray readBytes(const QString &file) const
    {
        QFile f(file);
        // A missing or unreadable file gives an empty array, so content checks fail instead of
        // throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Members are destroyed in reverse order, so the window, which is built on m_dialogs, is
    // destroyed before the dialog service even without the reset in TearDown.
    ScriptedDialogService m_dialogs;
    QTemporaryDir m_dir;
    std::unique_ptr<frmMain> m_main;
    // Counts calls of the session-end hook; it stays 0 unless ending the session is confirmed.
    int m_sessionEnds = 0;
};

// One expected menu item: the action's object name, its caption with & before the accelerator
// letter, and its shortcut text, which is empty when the item has none.
struct MenuItem {
    const char *name;
    const char *caption;
    const char *shortcut;
};

// Save As uses Ctrl+E; Close, Print Setup, Exit, Clear and all Index and Help items have no
// shortcut.
const MenuItem kMenuItems[] = {
    {"mnuFileNew", "&New Result", "Ctrl+N"},
    {"mnuFileOpen", "&Open Result...", "Ctrl+O"},
    {"mnuFileClose", "&Close", ""},
    {"mnuFileSave", "&Save", "Ctrl+S"},
    {"mnuFileSaveAs", "Save &As...", "Ctrl+E"},
    {"mnuFilePrintSetup", "Print Set&up...", ""},
    {"mnuFilePrint", "&Print", "Ctrl+P"},
    {"mnuFileExit", "E&xit", ""},
    {"mnuEditCut", "Cu&t", "Ctrl+X"},
    {"mnuEditCopy", "&Copy", "Ctrl+C"},
    {"mnuEditPaste", "&Paste", "Ctrl+V"},
    {"mnuEditClear", "Clea&r", ""},
    {"mnuEditSelect", "Select &All", "Ctrl+A"},
    {"mnuIndexData", "&Data Window...", ""},
    {"mnuIndexConstruct", "&Index Window...", ""},
    {"mnuIndexCharts", "&Charts...", ""},
    {"mnuHelpZEV", "Help on ZEV...", ""},
    {"mnuHelpAbout", "&About ZEV...", ""},
};

} // namespace

// The menus are compared in bar order as objectName=caption; the Index menu's object name is View.
TEST_F(MainWindow, HasTheMenusOfTheProgram)
{
    EXPECT_EQ(m_main->windowTitle(), QStringLiteral("Zevatrix"));
    QStringList titles;
    for (QAction *item : m_main->menuBar()->actions())
        titles << item->menu()->objectName() + QLatin1Char('=') + item->text();
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("mnuFile=&File"), QStringLiteral("mnuEdit=&Edit"),
                           QStringLiteral("View=&Index"), QStringLiteral("mnuHelp=&Help")}));
    for (const MenuItem &item : kMenuItems) {
        QAction *found = action(item.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(), QString::fromUtf8(item.caption)) << item.name;
        // An empty shortcut text gives an empty QKeySequence, so an item listed with no shortcut
        // must really have none.
        EXPECT_EQ(found->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut))) << item.name;
    }
    for (const char *separator : {"mnuFileBar1", "mnuFileBar2", "mnuFileBar3", "mnuEditSep1", "mnuHelpSep1"})
        EXPECT_TRUE(action(separator)->isSeparator()) << separator;
}

// Tips are read in toolbar order with | for each separator, which gives three groups: file, edit,
// and the three Index windows; every button that is not a separator must also carry an icon.
TEST_F(MainWindow, ToolbarHasNineButtonsWithTheirTips)
{
    QStringList tips;
    for (QAction *item : toolBar()->actions())
        tips << (item->isSeparator() ? QStringLiteral("|") : item->toolTip());
    EXPECT_EQ(tips,
              (QStringList{"Open", "Save", "Print", "|", "Cut", "Copy", "Paste", "|", "Charts", "Data Window",
                           "Index Window"}));
    for (QAction *item : toolBar()->actions())
        EXPECT_TRUE(item->isSeparator() || !item->icon().isNull()) << item->toolTip().toStdString();
}

TEST_F(MainWindow, StatusBarHasSixPanels)
{
    EXPECT_EQ(m_main->statusBar()->objectName(), QStringLiteral("StatusBar1"));
    // Panels 1 to 5 have fixed text and tips, and panel 5 starts empty until the clock fills it;
    // panel 6 is checked apart because its text depends on the locale and the day.
    const struct {
        int number;
        const char *text;
        const char *tip;
    } panels[] = {{1, "Ready", "Gristel is ready"},
                  {2, "CAPS", "Double click for CAPS Lock"},
                  {3, "NUM", "Double click for NUM Lock"},
                  {4, "INS", "Double click for Insert"},
                  {5, "", "Time Now"}};
    for (const auto &p : panels) {
        ASSERT_NE(panel(p.number), nullptr);
        EXPECT_EQ(panel(p.number)->text(), QString::fromLatin1(p.text));
        EXPECT_EQ(panel(p.number)->toolTip(), QString::fromLatin1(p.tip));
    }
    EXPECT_EQ(panel(6)->toolTip(), QStringLiteral("Today's Date"));
    // The expected date is built the same way, in the default locale's short format.
    EXPECT_EQ(panel(6)->text(), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));

    // The clock fills panel 5 on its first tick.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel(5)->text().isEmpty(); }, 5000));
    // The clock text must be HH:MM:SS, with two digits in each of the three fields.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(panel(5)->text()).hasMatch());
}

// ChildFormType 0 means no child window is active; even then, Edit keeps Clear and Select All
// enabled.
TEST_F(MainWindow, WithoutADocumentOnlyTheAlwaysAvailableItemsAreEnabled)
{
    EXPECT_EQ(m_main->ChildFormType(), 0);
    EXPECT_EQ(enabledOnOpening("mnuFile"),
              (std::set<std::string>{"mnuFileNew", "mnuFileOpen", "mnuFilePrintSetup", "mnuFileExit"}));
    EXPECT_EQ(enabledOnOpening("mnuEdit"), (std::set<std::string>{"mnuEditClear", "mnuEditSelect"}));
}

TEST_F(MainWindow, FileItemsFollowTheActiveDocument)
{
    frmText *document = newResult();
    ASSERT_NE(document, nullptr);
    // ChildFormType 1 marks a result document as the active child.
    EXPECT_EQ(m_main->ChildFormType(), 1);

    // Unchanged and not empty: nothing to save, something to print.
    auto enabled = enabledOnOpening("mnuFile");
    // A new document has text, so Close, Save As and Print are enabled, while Save waits for a
    // change.
    EXPECT_TRUE(enabled.count("mnuFileClose") && enabled.count("mnuFileSaveAs") && enabled.count("mnuFilePrint"));
    EXPECT_FALSE(enabled.count("mnuFileSave"));

    document->appendText(QStringLiteral("x"));
    EXPECT_TRUE(enabledOnOpening("mnuFile").count("mnuFileSave"));

    // Clearing empties the document, so Print turns off, but clearing is itself a change and Save
    // stays on.
    document->txtLog()->clear();
    enabled = enabledOnOpening("mnuFile");
    EXPECT_FALSE(enabled.count("mnuFilePrint"));
    EXPECT_TRUE(enabled.count("mnuFileSave"));
}

TEST_F(MainWindow, EditItemsFollowTheSelectionAndTheClipboard)
{
    frmText *document = newResult();
    // The clipboard is emptied first, so Paste starts off whatever earlier tests or the desktop
    // left there.
    QGuiApplication::clipboard()->clear();
    select(document, 0, 0);
    EXPECT_EQ(enabledOnOpening("mnuEdit"), (std::set<std::string>{"mnuEditClear", "mnuEditSelect"}));

    // A selection of characters 2 to 8 turns on Cut and Copy.
    select(document, 2, 8);
    EXPECT_EQ(enabledOnOpening("mnuEdit"),
              (std::set<std::string>{"mnuEditCut", "mnuEditCopy", "mnuEditClear", "mnuEditSelect"}));

    // Text on the clipboard turns Paste on even when nothing is selected.
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    select(document, 0, 0);
    EXPECT_EQ(enabledOnOpening("mnuEdit"), (std::set<std::string>{"mnuEditPaste", "mnuEditClear", "mnuEditSelect"}));
}

TEST_F(MainWindow, MenuAndToolbarShareOneActionPerCommand)
{
    // Pairs each toolbar button's key with the menu command whose action the button must carry.
    const struct {
        const char *key;
        const char *command;
    } buttons[] = {{"Open", "mnuFileOpen"},  {"Save", "mnuFileSave"},        {"Print", "mnuFilePrint"},
                   {"Cut", "mnuEditCut"},    {"Copy", "mnuEditCopy"},        {"Paste", "mnuEditPaste"},
                   {"Data", "mnuIndexData"}, {"Index", "mnuIndexConstruct"}, {"Charts", "mnuIndexCharts"}};
    for (const auto &button : buttons) {
        QAction *shared = action(button.command);
        // The button, the window's command lookup and a menu must all hold the very same QAction,
        // so one enabled state and one handler serve every place.
        EXPECT_EQ(toolButton(button.key)->defaultAction(), shared) << button.key;
        EXPECT_EQ(m_main->command(QString::fromLatin1(button.command)), shared) << button.key;
        const QObjectList shownBy = shared->associatedObjects();
        // associatedObjects lists what the action was added to; at least one of these must be a
        // QMenu.
        EXPECT_TRUE(std::any_of(shownBy.begin(), shownBy.end(), [](QObject *o) { return qobject_cast<QMenu *>(o); }))
            << "also in a menu: " << button.key;
    }
}

// No menu is opened here: the shared actions follow the document, its
// selection and the clipboard as they change, on the toolbar as in the menus.
TEST_F(MainWindow, CommandStatesFollowTheDocumentWithoutOpeningAMenu)
{
    QGuiApplication::clipboard()->clear();
    for (const char *key : {"Save", "Print", "Cut", "Copy", "Paste"})
        EXPECT_FALSE(toolButton(key)->isEnabled()) << "no document: " << key;

    frmText *document = newResult();
    EXPECT_FALSE(toolButton("Save")->isEnabled()); // nothing changed yet
    EXPECT_TRUE(toolButton("Print")->isEnabled());
    document->appendText(QStringLiteral("typed"));
    EXPECT_TRUE(toolButton("Save")->isEnabled());
    EXPECT_TRUE(action("mnuFileSave")->isEnabled());

    select(document, 0, 4);
    EXPECT_TRUE(toolButton("Cut")->isEnabled());
    EXPECT_TRUE(toolButton("Copy")->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    EXPECT_TRUE(toolButton("Paste")->isEnabled());

    // Marking the document unchanged lets Close go through without a save prompt, for which no
    // answer is queued.
    document->IsDirty(false);
    action("mnuFileClose")->trigger();
    // The closed sub-window is deleted later, so deletions are processed before the states are
    // read.
    processDeletions();
    for (const char *name :
         {"mnuFileClose", "mnuFileSave", "mnuFileSaveAs", "mnuFilePrint", "mnuEditCut", "mnuEditCopy", "mnuEditPaste"})
        EXPECT_FALSE(action(name)->isEnabled()) << "document closed: " << name;
}

TEST_F(MainWindow, NewResultIsUntitledAndUnmodified)
{
    m_dialogs.setStrict(true);
    frmText *document = newResult();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->windowTitle(), QStringLiteral("(untitled)"));
    EXPECT_FALSE(document->IsDirty());
    // A new result starts with the introductory text and still counts as unchanged.
    EXPECT_EQ(document->text(), ResultDocument::introductoryText());

    // Closing it unchanged asks nothing.
    QPointer<frmText> watched(document);
    action("mnuFileClose")->trigger();
    processDeletions();
    // The QPointer goes null once the deferred deletion has run, which proves the document was
    // destroyed without a prompt.
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(m_dialogs.messages().empty());
}

TEST_F(MainWindow, OpenResultReusesAnActiveEmptyDocument)
{
    const QString file = path(QStringLiteral("saved.txt"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("saved text\r\n");
    out.close();

    // The new document is cleared so that it is empty; Open then loads the file into it instead of
    // adding a second window.
    frmText *empty = newResult();
    empty->txtLog()->clear();
    m_dialogs.chooseFile(file);
    action("mnuFileOpen")->trigger();

    EXPECT_EQ(m_main->resultDocuments().size(), 1);
    EXPECT_EQ(m_main->activeDocument(), empty);
    EXPECT_EQ(empty->text(), QStringLiteral("saved text\r\n"));
    // After loading, the title is the file's full path and the document counts as unchanged.
    EXPECT_EQ(empty->windowTitle(), file);
    EXPECT_FALSE(empty->IsDirty());
}

TEST_F(MainWindow, OpenResultMakesANewDocumentBesideOneWithText)
{
    const QString file = path(QStringLiteral("other.txt"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("other");
    out.close();

    frmText *first = newResult();
    m_dialogs.chooseFile(file);
    toolButton("Open")->setFocus();
    QTest::mouseClick(toolButton("Open"), Qt::LeftButton);

    // The first document holds text, so the file opens in a second document that becomes active,
    // and the first keeps its introductory text.
    ASSERT_EQ(m_main->resultDocuments().size(), 2);
    frmText *opened = m_main->activeDocument();
    EXPECT_NE(opened, first);
    EXPECT_EQ(opened->text(), QStringLiteral("other"));
    EXPECT_EQ(first->text(), ResultDocument::introductoryText());
}

TEST_F(MainWindow, CancelledOpenLoadsNothing)
{
    frmText *document = newResult();
    document->txtLog()->clear();
    m_dialogs.chooseFile(path(QStringLiteral("chosen.txt")));
    document->AskFilename(false); // an earlier choice in this window's dialog
    // The Open dialog is then answered with Cancel, given as an empty name.
    m_dialogs.chooseFile(QString());
    action("mnuFileOpen")->trigger();

    // Despite the earlier choice, the document keeps no filename and no message appears.
    EXPECT_TRUE(document->filename().isEmpty());
    EXPECT_TRUE(m_dialogs.messages().empty());
}

TEST_F(MainWindow, SaveAsksForANameOnlyOnceAndCancelSavesNothing)
{
    frmText *document = newResult();
    document->appendText(QStringLiteral("typed"));

    // Cancel on the name dialog of the first Save leaves the document changed and without a name.
    m_dialogs.chooseFile(QString());
    action("mnuFileSave")->trigger();
    EXPECT_TRUE(document->IsDirty());
    EXPECT_TRUE(document->filename().isEmpty());

    const QString file = path(QStringLiteral("out.txt"));
    m_dialogs.chooseFile(file);
    // The second attempt goes through the Ctrl+S shortcut sent to the window.
    QTest::keySequence(m_main.get(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_FALSE(document->IsDirty());
    EXPECT_EQ(document->windowTitle(), file);
    // The raw bytes are compared, so the CR LF ending of the saved text is checked too.
    EXPECT_TRUE(readBytes(file).endsWith("typed\r\n"));

    document->appendText(QStringLiteral(" again"));
    action("mnuFileSave")->trigger(); // no dialog: the name is known
    EXPECT_TRUE(readBytes(file).endsWith("typed again\r\n"));
    // Two requests were made, the cancelled one and the named one; the third save asked for
    // nothing.
    EXPECT_EQ(m_dialogs.fileRequests().size(), 2u);
}

TEST_F(MainWindow, PrintGoesToThePrinterOfPrintSetup)
{
    frmText *document = newResult();
    // Print Setup is accepted, and then the printer is pointed straight at a PDF file.
    m_dialogs.answerPrinterSetup(true);
    action("mnuFilePrintSetup")->trigger();

    // As the print dialog leaves the printer when a PDF file is chosen there.
    const QString pdf = path(QStringLiteral("main.pdf"));
    m_main->printer().setOutputFormat(QPrinter::PdfFormat);
    m_main->printer().setOutputFileName(pdf);
    // CanPrint must hold, or Print would do nothing and the PDF check would fail for another
    // reason.
    ASSERT_TRUE(document->CanPrint());
    action("mnuFilePrint")->trigger();

    // The introductory text reaches the PDF.
    EXPECT_CONTAINS(pdfText(pdf), QStringLiteral("ZEV: Zevatrix"));
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_TRUE(m_dialogs.messages()[0].text.endsWith(pdf));
    // With a file already set on the printer, Print asks for no file, and its one message ends
    // with the PDF's path.
    EXPECT_TRUE(m_dialogs.fileRequests().empty());
}

// With no printer installed Qt's default printer writes PDF to no file, so
// printing would produce nothing; Print offers a PDF file instead.
TEST_F(MainWindow, PrintWithoutAPrinterSavesAPdfAndSaysWhere)
{
    frmText *document = newResult();
    document->appendText(QStringLiteral("\r\nb(1) = 0.3147"));
    // A PDF printer with an empty file name is the case the window treats as no printer installed.
    m_main->printer().setOutputFormat(QPrinter::PdfFormat);
    m_main->printer().setOutputFileName(QString());

    const QString pdf = path(QStringLiteral("report.pdf"));
    m_dialogs.chooseFile(pdf);
    action("mnuFilePrint")->trigger();

    // Print asked for a file exactly once, and that request is checked for a PDF title, a single
    // PDF filter and the pdf suffix.
    ASSERT_EQ(m_dialogs.fileRequests().size(), 1u);
    const FileDialogRequest &request = m_dialogs.fileRequests()[0];
    EXPECT_CONTAINS(request.title, QStringLiteral("PDF"));
    EXPECT_EQ(request.filters, QStringList{QStringLiteral("PDF Files (*.pdf)")});
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("pdf"));
    const QString text = pdfText(pdf);
    EXPECT_CONTAINS(text, QStringLiteral("ZEV: Zevatrix"));
    EXPECT_CONTAINS(text, QStringLiteral("b(1) = 0.3147"));
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_EQ(m_dialogs.messages()[0].icon, MessageIcon::Information);
    EXPECT_TRUE(m_dialogs.messages()[0].text.startsWith(QStringLiteral("No printer is installed")));
    EXPECT_TRUE(m_dialogs.messages()[0].text.endsWith(pdf));
    // The session's printer is untouched: the next Print asks again.
    EXPECT_TRUE(m_main->printer().outputFileName().isEmpty());

    // The service's record is cleared, so the counts below cover only the second Print.
    m_dialogs.clear();
    m_dialogs.chooseFile(QString()); // Cancel: nothing written, nothing said
    action("mnuFilePrint")->trigger();
    // One request again, from this Print, which was cancelled and showed no message.
    EXPECT_EQ(m_dialogs.fileRequests().size(), 1u);
    EXPECT_TRUE(m_dialogs.messages().empty());
}

TEST_F(MainWindow, APdfThatCannotBeWrittenIsReported)
{
    newResult();
    m_main->printer().setOutputFormat(QPrinter::PdfFormat);
    m_main->printer().setOutputFileName(QString());
    // The folder in this path does not exist, so the PDF cannot be created; the critical message
    // must contain the path followed by CR LF.
    const QString unwritable = path(QStringLiteral("no-such-folder/report.pdf"));
    m_dialogs.chooseFile(unwritable);
    action("mnuFilePrint")->trigger();

    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_EQ(m_dialogs.messages()[0].icon, MessageIcon::Critical);
    EXPECT_CONTAINS(m_dialogs.messages()[0].text, unwritable + QStringLiteral("\r\n"));
}

// QPrinter writes into its file as it goes; on a full disk the PDF is made
// aside and saved all or nothing, so the old file stays and the system's
// reason is given, whether the PDF goes where Print Setup sent it or into a
// file chosen because there is no printer.
TEST_F(MainWindow, APdfOntoAFullDiskSaysWhyAndKeepsTheOldFile)
{
    // The test is skipped unless the small file system is mounted.
    test::SmallFileSystem disk;
    ZEV_SKIP_UNLESS_MOUNTED(disk);
    // Both targets hold old content before the disk is filled, so the test can see afterwards that
    // they were left as they were.
    disk.put(QStringLiteral("setup.pdf"), "an old PDF");
    disk.put(QStringLiteral("chosen.pdf"), "an old PDF");
    disk.fill();
    frmText *document = newResult();
    // Twenty thousand characters make the PDF need room that the full disk does not have.
    document->appendText(QString(20000, QLatin1Char('x')));
    // The expected reason is the C library's text for ENOSPC in the local encoding, and the
    // window's message must end with it.
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOSPC));

    m_main->printer().setOutputFormat(QPrinter::PdfFormat);
    m_main->printer().setOutputFileName(disk.path(QStringLiteral("setup.pdf")));
    action("mnuFilePrint")->trigger();
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_EQ(m_dialogs.messages()[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(m_dialogs.messages()[0].text.endsWith(reason)) << m_dialogs.messages()[0].text.toStdString();
    EXPECT_EQ(readBytes(disk.path(QStringLiteral("setup.pdf"))), QByteArray("an old PDF"));

    // Second case: the printer has no file, so Print asks for one, and the chosen file lies on the
    // full disk.
    m_dialogs.clear();
    m_main->printer().setOutputFileName(QString());
    m_dialogs.chooseFile(disk.path(QStringLiteral("chosen.pdf")));
    action("mnuFilePrint")->trigger();
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_EQ(m_dialogs.messages()[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(m_dialogs.messages()[0].text.endsWith(reason)) << m_dialogs.messages()[0].text.toStdString();
    EXPECT_EQ(readBytes(disk.path(QStringLiteral("chosen.pdf"))), QByteArray("an old PDF"));
}

TEST_F(MainWindow, HelpHandsTheManualToTheDesktopWhenItHasAViewer)
{
    QString opened;
    // The opener records the path and returns true, as if a viewer took the manual, so no viewer
    // window of the program's own is made.
    m_main->setDesktopOpener([&opened](const QString &file) {
        opened = file;
        return true;
    });
    action("mnuHelpZEV")->trigger();
    // The manual is looked for as Manual.pdf beside the executable.
    EXPECT_EQ(opened, QCoreApplication::applicationDirPath() + QStringLiteral("/Manual.pdf"));
    EXPECT_EQ(m_main->manualViewer(), nullptr);
}

// "Help on ZEV..." keeps the first system's caption, which marks no letter;
// in the open Help menu H chooses it all the same.
TEST_F(MainWindow, HelpOnZevAnswersItsLetterInTheHelpMenu)
{
    QString opened;
    m_main->setDesktopOpener([&opened](const QString &file) {
        opened = file;
        return true;
    });
    m_main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    auto *help = m_main->findChild<QMenu *>(QStringLiteral("mnuHelp"));
    ASSERT_NE(help, nullptr);
    // The Help menu is popped up near the window's top left and must be exposed before the key is
    // sent; once the item is chosen the menu closes and the caption still marks no letter.
    help->popup(m_main->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    QTest::keyClick(help, Qt::Key_H);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, QCoreApplication::applicationDirPath() + QStringLiteral("/Manual.pdf"));
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(action("mnuHelpZEV")->text(), QStringLiteral("Help on ZEV..."));
}

// A fresh machine may have no PDF viewer: Help then shows the manual's HTML,
// pictures and all, in a window of ZEV's own.
TEST_F(MainWindow, HelpShowsTheManualItselfWhenTheDesktopCannot)
{
    // A 16 by 8 picture is saved under shots/ so that the HTML's relative img source resolves
    // against the HTML file's folder.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("shots")));
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(path(QStringLiteral("shots/main.png"))));
    QFile html(path(QStringLiteral("manual.html")));
    ASSERT_TRUE(html.open(QIODevice::WriteOnly));
    html.write("<html><head><title>ZEV User Manual</title></head><body>"
               "<h1>Starting ZEV</h1><p><img src=\"shots/main.png\"></p></body></html>");
    html.close();
    // The opener returns false, as on a desktop with no viewer, so Help falls back to its own
    // window on the given HTML source.
    m_main->setDesktopOpener([](const QString &) { return false; });
    m_main->setManualSource(QUrl::fromLocalFile(html.fileName()));

    action("mnuHelpZEV")->trigger();
    ManualViewer *viewer = m_main->manualViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    // The viewer's title comes from the HTML title element.
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("ZEV User Manual"));
    EXPECT_CONTAINS(viewer->txtManual()->toPlainText(), QStringLiteral("Starting ZEV"));
    // The image is requested by its relative URL; the resource may come back as a QImage or as raw
    // bytes, so both forms are turned into an image before its 16 by 8 size is checked.
    const QVariant shown =
        viewer->txtManual()->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("shots/main.png")));
    const QImage loaded = shown.canConvert<QImage>() ? shown.value<QImage>() : QImage::fromData(shown.toByteArray());
    EXPECT_EQ(loaded.size(), QSize(16, 8));

    action("mnuHelpZEV")->trigger(); // again: the same window comes forward
    EXPECT_EQ(m_main->manualViewer(), viewer);
}

TEST_F(MainWindow, HelpSaysWhereItLookedWhenTheManualIsMissing)
{
    m_main->setDesktopOpener([](const QString &) { return false; });
    const QString missing = path(QStringLiteral("nowhere/manual.html"));
    // The HTML source points into a folder that does not exist.
    m_main->setManualSource(QUrl::fromLocalFile(missing));
    action("mnuHelpZEV")->trigger();
    // A viewer still opens, and its text says "not found" and names the path it tried.
    ASSERT_NE(m_main->manualViewer(), nullptr);
    const QString text = m_main->manualViewer()->txtManual()->toPlainText();
    EXPECT_CONTAINS(text, QStringLiteral("not found"));
    EXPECT_CONTAINS(text, missing);
}

TEST_F(MainWindow, EditCommandsActOnTheActiveDocument)
{
    frmText *document = newResult();
    document->txtLog()->clear();
    // The text is now exactly "one two", so the positions below count from 0.
    document->appendText(QStringLiteral("one two"));
    QClipboard *clipboard = QGuiApplication::clipboard();

    // Characters 0 to 3 are "one".
    select(document, 0, 3);
    action("mnuEditCopy")->trigger();
    EXPECT_EQ(clipboard->text(), QStringLiteral("one"));

    // Cutting characters 3 to 7 takes " two" and leaves "one".
    select(document, 3, 7);
    action("mnuEditCut")->trigger();
    EXPECT_EQ(clipboard->text(), QStringLiteral(" two"));
    EXPECT_EQ(document->text(), QStringLiteral("one"));

    // Pasting at position 0 puts " two" before "one".
    select(document, 0, 0);
    action("mnuEditPaste")->trigger();
    EXPECT_EQ(document->text(), QStringLiteral(" twoone"));

    action("mnuEditSelect")->trigger();
    EXPECT_EQ(document->txtLog()->textCursor().selectedText(), QStringLiteral(" twoone"));
    // Clear after Select All leaves the document empty.
    action("mnuEditClear")->trigger();
    EXPECT_TRUE(document->IsEmpty());

    // With nothing selected there is nothing to copy: the command is off
    // and the clipboard keeps its text.
    clipboard->setText(QStringLiteral("old"));
    action("mnuEditCopy")->trigger();
    EXPECT_FALSE(action("mnuEditCopy")->isEnabled());
    EXPECT_EQ(clipboard->text(), QStringLiteral("old"));
}

TEST_F(MainWindow, CommandsWithoutADocumentDoNothing)
{
    m_dialogs.setStrict(true);
    // Each command is triggered with no document open; none may make a document or show a message.
    for (const char *name : {"mnuFileClose", "mnuFileSave", "mnuFileSaveAs", "mnuFilePrint", "mnuEditCut",
                             "mnuEditCopy", "mnuEditPaste", "mnuEditClear", "mnuEditSelect"})
        action(name)->trigger();
    EXPECT_TRUE(m_main->resultDocuments().isEmpty());
    EXPECT_TRUE(m_dialogs.messages().empty());
}

TEST_F(MainWindow, ChildFormTypeTellsTheKindOfTheActiveChild)
{
    EXPECT_EQ(m_main->ChildFormType(), 0);
    newResult();
    EXPECT_EQ(m_main->ChildFormType(), 1);
    // A plain QWidget added as a sub-window is a child of another kind, for which ChildFormType
    // gives -1.
    QMdiSubWindow *other = m_main->mdiArea()->addSubWindow(new QWidget);
    other->show();
    m_main->mdiArea()->setActiveSubWindow(other);
    EXPECT_EQ(m_main->ChildFormType(), -1);
}

TEST_F(MainWindow, TheFirstResultDocumentReopensAfterItWasClosed)
{
    // Unlike New Result, the first result document counts as changed from the start.
    frmText *first = m_main->openFirstResultDocument();
    EXPECT_TRUE(first->IsDirty()); // its introductory text is a change
    EXPECT_EQ(&m_main->firstResultDocument(), first);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("(untitled)"));

    // Closing the changed document asks whether to save, and the answer No closes it without
    // saving.
    m_dialogs.answer(MessageAnswer::No);
    first->parentWidget()->close();
    processDeletions();
    EXPECT_TRUE(m_main->resultDocuments().isEmpty());

    // Asking for the first document after it was closed makes a new one with the introductory
    // text, shown as the only result document.
    ResultDocument &reopened = m_main->firstResultDocument();
    EXPECT_EQ(reopened.text(), ResultDocument::introductoryText());
    ASSERT_EQ(m_main->resultDocuments().size(), 1);
    frmText *window = m_main->resultDocuments().constFirst();
    // The window in the list and the returned document are one and the same object.
    EXPECT_EQ(static_cast<ResultDocument *>(window), &reopened);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(&m_main->firstResultDocument(), &reopened);
}

TEST_F(MainWindow, ExitAnsweredNoChangesNothing)
{
    frmText *document = newResult();
    // The exit question is answered No.
    m_dialogs.answer(MessageAnswer::No);
    action("mnuFileExit")->trigger();

    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    // Title, text, icon and Yes/No buttons are compared together as one Message; the window stays
    // with its document and the session-end hook is not called.
    EXPECT_EQ(m_dialogs.messages()[0],
              (Message{QStringLiteral("ZEV"), QStringLiteral("Do you to close ZEV now?"), MessageIcon::Information,
                       MessageButtons::YesNo}));
    EXPECT_TRUE(m_main->isVisible());
    EXPECT_EQ(m_main->resultDocuments(), QList<frmText *>{document});
    EXPECT_EQ(m_sessionEnds, 0);
}

TEST_F(MainWindow, ExitAnsweredYesEndsTheSessionWithTheNotice)
{
    newResult();
    m_dialogs.answer(MessageAnswer::Yes);
    action("mnuFileExit")->trigger();

    // Yes brings a second message, an OK notice, after which the window hides and the session-end
    // hook runs once.
    ASSERT_EQ(m_dialogs.messages().size(), 2u);
    EXPECT_EQ(m_dialogs.messages()[1],
              (Message{QStringLiteral("Gristel"), QStringLiteral("This session of ZEV will end now!"),
                       MessageIcon::Information, MessageButtons::Ok}));
    EXPECT_FALSE(m_main->isVisible());
    EXPECT_EQ(m_sessionEnds, 1);
}

TEST_F(MainWindow, ClosingOffersTheSavePromptOfEveryModifiedDocumentFirst)
{
    frmText *typed = newResult();
    typed->appendText(QStringLiteral("typed at the end"));
    newResult(); // unchanged: no prompt

    // Cancel keeps the program running.
    m_dialogs.answer(MessageAnswer::Cancel);
    // Cancel on the save prompt makes close() return false, so the window stays and the session
    // does not end; the prompt offers Yes, No and Cancel.
    EXPECT_FALSE(m_main->close());
    EXPECT_TRUE(m_main->isVisible());
    EXPECT_EQ(m_sessionEnds, 0);
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_EQ(m_dialogs.messages()[0].buttons, MessageButtons::YesNoCancel);

    // Yes saves, then the notice, then the end.
    m_dialogs.clear();
    const QString file = path(QStringLiteral("kept.txt"));
    // The answers are queued in the order they are asked: Yes to the save prompt, then the file to
    // save into.
    m_dialogs.answer(MessageAnswer::Yes);
    m_dialogs.chooseFile(file);
    EXPECT_TRUE(m_main->close());
    EXPECT_TRUE(readBytes(file).endsWith("typed at the end\r\n"));
    // Two messages were shown, the save prompt and the end notice, and the hook ran once.
    ASSERT_EQ(m_dialogs.messages().size(), 2u);
    EXPECT_EQ(m_dialogs.messages()[1].title, QStringLiteral("Gristel"));
    EXPECT_EQ(m_sessionEnds, 1);
}

TEST_F(MainWindow, ToolbarHintsAndReady)
{
    QWidget *save = toolButton("Save");
    // With the mouse over a toolbar button, the status bar shows that button's hint.
    QTest::mouseMove(save, save->rect().center());
    EXPECT_EQ(m_main->statusText(), QStringLiteral("Save"));
    QWidget *index = toolButton("Index");
    QTest::mouseMove(index, index->rect().center());
    EXPECT_EQ(m_main->statusText(), QStringLiteral("Index Window"));

    // With no document open, the viewport's bottom right corner is empty client area, and there
    // the text returns to Ready.
    QWidget *client = m_main->mdiArea()->viewport();
    QTest::mouseMove(client, QPoint(client->width() - 5, client->height() - 5));
    EXPECT_EQ(m_main->statusText(), kReady);
}

TEST_F(MainWindow, MouseOverADocumentShowsReady)
{
    frmText *document = newResult();
    QTest::mouseMove(toolButton("Print"), QPoint(5, 5));
    EXPECT_EQ(m_main->statusText(), QStringLiteral("Print"));
    // The document's mouseOverText signal is emitted by hand in place of a real mouse move over
    // the text, and it brings back Ready.
    emit document->mouseOverText();
    EXPECT_EQ(m_main->statusText(), kReady);
}

// A window of another kind (the charts) lives inside the main window too:
// shown again it is brought forward, not added twice; while it is active
// the document commands rest but File > Close closes it, and then it is gone.
TEST_F(MainWindow, ShowsAChildWindowThatIsNoDocument)
{
    newResult();
    QPointer<QLabel> charts = new QLabel(QStringLiteral("charts"));
    // Shown twice, the label remains a single sub-window beside the document, so the area holds
    // two.
    m_main->showChildWindow(charts);
    m_main->showChildWindow(charts);
    EXPECT_EQ(m_main->mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(m_main->mdiArea()->activeSubWindow()->widget(), charts.data());
    // File keeps Close enabled for a child of this kind, but not Save, Save As or Print.
    EXPECT_EQ(m_main->ChildFormType(), -1);
    EXPECT_EQ(enabledOnOpening("mnuFile"),
              (std::set<std::string>{"mnuFileNew", "mnuFileOpen", "mnuFileClose", "mnuFilePrintSetup", "mnuFileExit"}));

    action("mnuFileClose")->trigger();
    // Only the deferred deletes are processed, which is enough for the closed child's QPointer to
    // go null; the document is then active again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(charts.isNull());
    EXPECT_EQ(m_main->ChildFormType(), 1);
}

TEST_F(MainWindow, HookedCommandsAreDisabledUntilSet)
{
    // With no handler set, Data, Index, Charts and About are disabled, both in the menus and on
    // the toolbar.
    for (const char *name : {"mnuIndexData", "mnuIndexConstruct", "mnuIndexCharts", "mnuHelpAbout"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    EXPECT_FALSE(toolButton("Data")->isEnabled());
    EXPECT_FALSE(toolButton("Index")->isEnabled());
    EXPECT_FALSE(toolButton("Charts")->isEnabled());

    int data = 0;
    int index = 0;
    int charts = 0;
    int about = 0;
    // Setting a handler enables its command.
    m_main->setDataWindowCommand([&] { ++data; });
    m_main->setIndexWindowCommand([&] { ++index; });
    m_main->setChartsCommand([&] { ++charts; });
    m_main->setAboutCommand([&] { ++about; });
    QTest::mouseClick(toolButton("Data"), Qt::LeftButton);
    QTest::mouseClick(toolButton("Index"), Qt::LeftButton);
    QTest::mouseClick(toolButton("Charts"), Qt::LeftButton);
    action("mnuIndexData")->trigger();
    action("mnuIndexCharts")->trigger();
    action("mnuHelpAbout")->trigger();
    // Data and Charts ran twice, once from the toolbar and once from the menu; Index and About ran
    // once each.
    EXPECT_EQ(data, 2);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(charts, 2);
    EXPECT_EQ(about, 1);

    // Setting an empty function disables the command again.
    m_main->setAboutCommand({});
    EXPECT_FALSE(action("mnuHelpAbout")->isEnabled());
}

TEST_F(MainWindow, DoubleClickOnAKeyPanelFlipsThatKey)
{
    // When the window follows the system's lock keys, the flips cannot be checked, so the test
    // runs only where the program keeps its own states.
    if (m_main->keyboardState().usesSystemLocks())
        GTEST_SKIP() << "runs against the program's own states (offscreen)";
    const struct {
        int panel;
        KeyboardState::Key key;
    } cases[] = {{2, KeyboardState::Key::CapsLock}, {3, KeyboardState::Key::NumLock}, {4, KeyboardState::Key::Insert}};
    for (const auto &c : cases) {
        const bool before = m_main->keyboardState().isOn(c.key);
        QTest::mouseDClick(panel(c.panel), Qt::LeftButton);
        EXPECT_NE(m_main->keyboardState().isOn(c.key), before) << c.panel;
        // The panel's accessible description reads on or off for the state after the double click.
        EXPECT_EQ(panel(c.panel)->accessibleDescription(), before ? QStringLiteral("off") : QStringLiteral("on"));
        // ToggleKey takes the panel's virtual key code, the same 20, 144 or 45 that fromVirtualKey
        // maps, and flips the key back, so each key ends as it began.
        m_main->ToggleKey(c.panel == 2 ? 20 : c.panel == 3 ? 144 : 45);
        EXPECT_EQ(m_main->keyboardState().isOn(c.key), before) << c.panel;
    }
}

TEST_F(MainWindow, PressingInsertFlipsTheInsertIndicator)
{
    const bool before = m_main->keyboardState().isOn(KeyboardState::Key::Insert);
    // An Insert key press sent to the window's QWindow flips the Insert state, whichever way it
    // started.
    QTest::keyClick(m_main->windowHandle(), Qt::Key_Insert);
    EXPECT_NE(m_main->keyboardState().isOn(KeyboardState::Key::Insert), before);
}
