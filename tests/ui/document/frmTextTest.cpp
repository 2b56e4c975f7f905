/*
 * Tests the result document window frmText. Each test gets a fresh window, a temporary folder and
 * a ScriptedDialogService. That service supplies the queued answers and file choices and records
 * every message the window shows. Tests call the window's public operations (appendText, LoadFile,
 * SaveFile, AskFilename, close, the clipboard actions, PrintDoc) and then check its text, modified
 * flag and caption, the bytes on disk and the dialog record. The save prompt on close is driven by
 * a table of document states and answers run as one parameterized test. Printing is checked by
 * writing real PDFs and reading them back with pdftotext and pdfinfo.
 */
#include "datafile/TextFileCodec.h"
#include "support/ScriptedDialogService.h"
#include "support/SmallFileSystem.h"
#include "ui/document/frmText.h"
#include "support/TextAssertions.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>

#include <sys/stat.h>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace zev;
using zev::test::ScriptedDialogService;

namespace {

// The prompt uses a lone \r between its two sentences, and messages are compared whole, so the
// window's wording and separator must match this exactly.
const QString kPromptText = QStringLiteral("The text in this window has been modified.\rDo you wish to save it?");

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one; tests that must tell them apart also use QFileInfo::exists.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper returns only from the helper, so the calling test keeps running
// after an open failure.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// One result document window, on its own, with scripted dialogs.
class ResultDocumentWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The window is built with m_dialogs, so its messages and file dialogs come from, and are
        // recorded by, this fixture's script.
        m_doc = std::make_unique<frmText>(m_dialogs);
    }

    void TearDown() override
    {
        // Nothing left for a save prompt when the window goes away.
        if (m_doc)
            m_doc->IsDirty(false);
        EXPECT_TRUE(m_dialogs.exhausted());
    }

    // Names resolve inside the temporary folder, which QTemporaryDir removes with the fixture, so
    // files never leak between tests.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Puts the caret at [from, to) of the text as the editor holds it.
    void select(int from, int to)
    {
        // Positions count editor characters, where a line break is one character; on "alpha beta",
        // select(0, 5) covers "alpha".
        QTextCursor cursor = m_doc->txtLog()->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        // The cursor taken above is a copy, so the selection only takes effect once it is set back
        // on the editor.
        m_doc->txtLog()->setTextCursor(cursor);
    }

    void replaceAllText(const QString &text)
    {
        // The text is cleared through the editor and refilled through appendText, so the new
        // content takes the same path as report output; callers reset the dirty flag themselves
        // when it matters.
        m_doc->txtLog()->selectAll();
        m_doc->txtLog()->textCursor().removeSelectedText();
        m_doc->appendText(text);
    }

    // Declared before m_doc, so it is destroyed after the window that was built with it.
    ScriptedDialogService m_dialogs;
    QTemporaryDir m_dir;
    std::unique_ptr<frmText> m_doc;
};

} // namespace

// A new window holds the introductory text and counts as modified, so it can be saved at once even
// though it has no file name.
TEST_F(ResultDocumentWindow, StartsWithTheIntroductoryTextAndModified)
{
    EXPECT_EQ(m_doc->text(), ResultDocument::introductoryText());
    EXPECT_TRUE(m_doc->IsDirty());
    EXPECT_TRUE(m_doc->CanSave());
    EXPECT_TRUE(m_doc->filename().isEmpty());
    EXPECT_EQ(m_doc->windowTitle(), QStringLiteral("Result"));
    EXPECT_EQ(m_doc->txtLog()->objectName(), QStringLiteral("txtLog"));
    EXPECT_EQ(m_doc->txtLog()->lineWrapMode(), QPlainTextEdit::NoWrap);
    // Fixed pitch by measurement: some monospaced fonts (Noto Sans Mono)
    // do not say so to fontconfig.
    const QFontMetrics pitch(m_doc->txtLog()->font());
    // Wide and narrow glyphs must all advance as far as 'i'; any difference means the font is
    // proportional.
    for (const QChar glyph : {QLatin1Char('M'), QLatin1Char('.'), QLatin1Char('W'), QLatin1Char('1')})
        EXPECT_EQ(pitch.horizontalAdvance(glyph), pitch.horizontalAdvance(QLatin1Char('i'))) << glyph.toLatin1();
    // The point size is compared exactly, so a font that cannot take 9.75 points fails here.
    EXPECT_DOUBLE_EQ(m_doc->txtLog()->font().pointSizeF(), 9.75);
    EXPECT_EQ(m_doc->txtLog()->palette().color(QPalette::Text), QColor(Qt::blue));
}

// text() must give back every appended \r\n pair and the no-break space unchanged; appendText adds
// nothing between calls, so "next" follows the report's final \r\n directly.
TEST_F(ResultDocumentWindow, AppendedTextKeepsItsLineBreaksExactly)
{
    m_doc->IsDirty(false);
    const QString report = QStringLiteral("\r\n\r\nTitle\r\n\tb(1) = 0.1234\u00a0kg\r\n\r\n");
    m_doc->appendText(report);
    m_doc->appendText(QStringLiteral("next"));

    EXPECT_EQ(m_doc->text(), ResultDocument::introductoryText() + report + QStringLiteral("next"));
    EXPECT_TRUE(m_doc->IsDirty());
}

// A Return typed into the editor must read back from text() as a \r\n pair, and typing alone must
// set the modified flag.
TEST_F(ResultDocumentWindow, TypingIsAChangeAndItsLineBreaksAreCrLf)
{
    replaceAllText(QString());
    m_doc->IsDirty(false);
    m_doc->show();
    m_doc->txtLog()->setFocus();
    QTest::keyClicks(m_doc->txtLog(), QStringLiteral("ab"));
    QTest::keyClick(m_doc->txtLog(), Qt::Key_Return);
    QTest::keyClicks(m_doc->txtLog(), QStringLiteral("c"));

    EXPECT_TRUE(m_doc->IsDirty());
    EXPECT_EQ(m_doc->text(), QStringLiteral("ab\r\nc"));
}

TEST_F(ResultDocumentWindow, CaretMovesToTheEnd)
{
    m_doc->moveCaretToEnd();
    // characterCount includes the document's final paragraph separator, so the last caret position
    // is the count minus one.
    EXPECT_EQ(m_doc->txtLog()->textCursor().position(), m_doc->txtLog()->document()->characterCount() - 1);
}

// Once the window is shown, the caption is "(untitled)" or the file name whatever title was set.
// The resize after processEvents checks that a later resize puts it back.
TEST_F(ResultDocumentWindow, CaptionFollowsTheFileNameAndEveryResize)
{
    m_doc->setWindowTitle(QStringLiteral("Result 3"));
    m_doc->resize(300, 200);
    m_doc->show();
    EXPECT_EQ(m_doc->windowTitle(), QStringLiteral("(untitled)"));

    m_doc->filename(path(QStringLiteral("a.txt")));
    EXPECT_EQ(m_doc->windowTitle(), path(QStringLiteral("a.txt")));

    m_doc->setWindowTitle(QStringLiteral("something else"));
    m_doc->resize(320, 220);
    QApplication::processEvents();
    EXPECT_EQ(m_doc->windowTitle(), path(QStringLiteral("a.txt")));

    m_doc->filename(QString());
    EXPECT_EQ(m_doc->windowTitle(), QStringLiteral("(untitled)"));
}

// Each save writes the text plus one \r\n, and a load keeps that break. Two save and load rounds
// therefore give the original plus "\r\n\r\n".
TEST_F(ResultDocumentWindow, SavingAndLoadingAddsOneLineBreakEachTime)
{
    const QString file = path(QStringLiteral("result.txt"));
    const QString original = m_doc->text();

    ASSERT_TRUE(m_doc->SaveFile(file));
    EXPECT_EQ(readBytes(file), TextFileCodec::encode(original + QStringLiteral("\r\n")));
    EXPECT_FALSE(m_doc->IsDirty());
    EXPECT_EQ(m_doc->filename(), file);
    EXPECT_EQ(m_doc->windowTitle(), file);

    frmText reloaded(m_dialogs);
    ASSERT_TRUE(reloaded.LoadFile(file));
    EXPECT_EQ(reloaded.text(), original + QStringLiteral("\r\n"));
    EXPECT_FALSE(reloaded.IsDirty());
    EXPECT_EQ(reloaded.windowTitle(), file);

    ASSERT_TRUE(reloaded.SaveFile(file));
    ASSERT_TRUE(reloaded.LoadFile(file));
    EXPECT_EQ(reloaded.text(), original + QStringLiteral("\r\n\r\n"));
}

TEST_F(ResultDocumentWindow, LoadingTakesWindows1252WhenTheFileIsNotUtf8)
{
    const QString file = path(QStringLiteral("old.txt"));
    // Bytes 0xE9 and 0x80 are not valid UTF-8, so the loader must fall back to Windows-1252, where
    // they are é and €.
    writeBytes(file, QByteArray("Caf\xe9 \x80 5\r\nx"));

    ASSERT_TRUE(m_doc->LoadFile(file));
    EXPECT_EQ(m_doc->text(), QStringLiteral("Caf\u00e9 \u20ac 5\r\nx"));
}

TEST_F(ResultDocumentWindow, EmptyFileNamesDoNothing)
{
    // Empty names must return false with no message at all, and the text and modified flag must
    // stay untouched.
    m_dialogs.setStrict(true);
    EXPECT_FALSE(m_doc->LoadFile(QString()));
    EXPECT_FALSE(m_doc->SaveFile(QString()));
    EXPECT_TRUE(m_dialogs.messages().empty());
    EXPECT_EQ(m_doc->text(), ResultDocument::introductoryText());
    EXPECT_TRUE(m_doc->IsDirty());
}

TEST_F(ResultDocumentWindow, AFileThatCannotBeOpenedLeavesTheTextAndSaysSo)
{
    const QString file = path(QStringLiteral("missing.txt"));
    EXPECT_FALSE(m_doc->LoadFile(file));

    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    // The message is the opening header with the path, then \r\n and a second sentence naming the
    // path and the reason; filename stays empty, so a failed load does not take the path.
    EXPECT_EQ(m_dialogs.messages()[0],
              (Message{QStringLiteral("ZEV"),
                       QStringLiteral("Error while opening file: ") + file
                           + QStringLiteral("\r\nThe result document %1 cannot be read: no such file.").arg(file),
                       MessageIcon::Critical, MessageButtons::Ok}));
    EXPECT_EQ(m_doc->text(), ResultDocument::introductoryText());
    EXPECT_TRUE(m_doc->filename().isEmpty());
}

// A FIFO would block the window until some program wrote to it.
TEST_F(ResultDocumentWindow, OpeningAFifoOrADeviceSaysSoAtOnce)
{
    const QString fifo = path(QStringLiteral("fifo"));
    // The FIFO lives in the temporary folder, and /dev/zero is a character device; both must be
    // refused as "not a regular file" without reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &file : {fifo, QStringLiteral("/dev/zero")}) {
        // Cleared each round so index 0 is that round's own message.
        m_dialogs.clear();
        EXPECT_FALSE(m_doc->LoadFile(file));
        ASSERT_EQ(m_dialogs.messages().size(), 1u);
        EXPECT_EQ(m_dialogs.messages()[0].text,
                  QStringLiteral("Error while opening file: ") + file
                      + QStringLiteral("\r\nThe result document %1 cannot be read: not a regular file.").arg(file));
        EXPECT_EQ(m_doc->text(), ResultDocument::introductoryText());
    }
}

TEST_F(ResultDocumentWindow, AFailedSaveKeepsTheOldFileAndTheModifiedFlag)
{
    const QString old = path(QStringLiteral("kept.txt"));
    // The first save gives the window a name and bytes to compare against; appendText then makes
    // it modified again.
    ASSERT_TRUE(m_doc->SaveFile(old));
    const QByteArray oldBytes = readBytes(old);
    m_doc->appendText(QStringLiteral("more"));

    // Tests run as root, so only a folder that does not exist makes a save fail.
    const QString bad = path(QStringLiteral("no-such-folder/result.txt"));
    EXPECT_FALSE(m_doc->SaveFile(bad));

    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_EQ(m_dialogs.messages()[0],
              (Message{QStringLiteral("ZEV"),
                       QStringLiteral("Error while writing file: ") + bad + QStringLiteral("\r\n")
                           + QString::fromLocal8Bit(std::strerror(ENOENT)),
                       MessageIcon::Critical, MessageButtons::Ok}));
    EXPECT_TRUE(m_doc->IsDirty());
    // filename keeps the old path, so a failed save does not take the new name, and the old file's
    // bytes stay the same.
    EXPECT_EQ(m_doc->filename(), old);
    EXPECT_FALSE(QFileInfo::exists(bad));
    EXPECT_EQ(readBytes(old), oldBytes);
}

// On a full disk the save fails with the system's reason and the old file
// stays byte for byte.
TEST_F(ResultDocumentWindow, ASaveOntoAFullDiskSaysWhyAndKeepsTheOldFile)
{
    test::SmallFileSystem disk;
    // Skips the test when the small file system is not mounted.
    ZEV_SKIP_UNLESS_MOUNTED(disk);
    disk.put(QStringLiteral("result.txt"), "the old result\r\n");
    disk.fill();
    // 20000 extra characters make the encoded text far larger than the old file, so it cannot fit
    // into the space the old file held.
    m_doc->appendText(QString(20000, QLatin1Char('x')));
    const QString file = disk.path(QStringLiteral("result.txt"));
    EXPECT_FALSE(m_doc->SaveFile(file));
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_EQ(m_dialogs.messages()[0].text, QStringLiteral("Error while writing file: ") + file
                                                 + QStringLiteral("\r\n") + QString::fromLocal8Bit(std::strerror(ENOSPC)));
    EXPECT_TRUE(m_doc->IsDirty());
    EXPECT_EQ(readBytes(file), QByteArray("the old result\r\n"));
}

// A save onto a FIFO (or a device) would have replaced it with a regular
// file; it is refused with the same message as any failed save.
TEST_F(ResultDocumentWindow, ASaveOntoAFileThatIsNotARegularFileIsRefused)
{
    const QString fifo = path(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(m_doc->SaveFile(fifo));

    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_EQ(m_dialogs.messages()[0],
              (Message{QStringLiteral("ZEV"),
                       QStringLiteral("Error while writing file: ") + fifo + QStringLiteral("\r\n") + fifo
                           + QStringLiteral(" is not a regular file"),
                       MessageIcon::Critical, MessageButtons::Ok}));
    EXPECT_TRUE(m_doc->IsDirty());
    EXPECT_TRUE(m_doc->filename().isEmpty());
    struct stat info {};
    // lstat does not follow links, so this checks that the path itself is still a FIFO and was not
    // replaced by a regular file.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(ResultDocumentWindow, AskFilenameOffersBothFiltersAndStartsAtTheLastChoice)
{
    const QString first = path(QStringLiteral("first.txt"));
    m_dialogs.chooseFile(first);
    // AskFilename(true) is the "Save As" request and AskFilename(false) the "Open" one; a
    // cancelled dialog comes back as an empty string.
    EXPECT_EQ(m_doc->AskFilename(true), first);

    m_dialogs.chooseFile(QString()); // Cancel
    EXPECT_EQ(m_doc->AskFilename(false), QString());

    const auto &requests = m_dialogs.fileRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].filters,
              (QStringList{QStringLiteral("All Files (*)"), QStringLiteral("Text Files (*.txt)")}));
    EXPECT_EQ(requests[0].title, QStringLiteral("Save As"));
    EXPECT_EQ(requests[1].title, QStringLiteral("Open"));
    // The folder is left to the session's dialogs (SessionFolderDialogs).
    EXPECT_TRUE(requests[1].directory.isEmpty());
    EXPECT_EQ(requests[1].fileName, QStringLiteral("first.txt"));
}

namespace {

// One path through the save prompt: how the document stands, what the user
// answers, and what must follow.
struct PromptCase {
    // Used as the test name suffix by the instantiation below.
    const char *name;
    bool savedBefore; // the document has a file name already
    bool askedBefore; // its dialog returned a name earlier
    // The button the scripted prompt returns.
    MessageAnswer answer;
    const char *dialogChoice; // nullptr: no dialog expected; "": Cancel
    bool failingFile;         // the save goes to a folder that does not exist
    // What close() must return.
    bool closes;
    // Whether the target file must hold the typed text; the modified flag must then be clear, and
    // set otherwise.
    bool written;
};

// Rows cover No, Cancel, Yes with a known name, and Yes without one, where the file dialog
// chooses, cancels or points into a folder that does not exist.
const PromptCase kPromptCases[] = {
    {"NoClosesWithoutSaving", false, false, MessageAnswer::No, nullptr, false, true, false},
    {"CancelKeepsTheWindow", false, false, MessageAnswer::Cancel, nullptr, false, false, false},
    {"YesSavesUnderTheKnownName", true, false, MessageAnswer::Yes, nullptr, false, true, true},
    {"YesAsksForANameWhenNeverSaved", false, false, MessageAnswer::Yes, "new.txt", false, true, true},
    {"CancelInTheDialogKeepsTheWindow", false, false, MessageAnswer::Yes, "", false, false, false},
    {"CancelInTheDialogIgnoresAnEarlierName", false, true, MessageAnswer::Yes, "", false, false, false},
    {"AFailedSaveKeepsTheWindow", false, false, MessageAnswer::Yes, "no-such-folder/x.txt", true, false, false},
};

// Reuses the fixture, so each row gets its own window, folder and script.
class SavePrompt : public ResultDocumentWindow, public ::testing::WithParamInterface<PromptCase> {};

} // namespace

TEST_P(SavePrompt, FollowsTheAnswer)
{
    const PromptCase &c = GetParam();
    const QString known = path(QStringLiteral("known.txt"));
    // Saving first gives the document a name, so Yes saves there without a dialog.
    if (c.savedBefore)
        ASSERT_TRUE(m_doc->SaveFile(known));
    if (c.askedBefore) {
        m_dialogs.chooseFile(path(QStringLiteral("earlier.txt")));
        // The name chosen here is never saved to; the check that earlier.txt does not exist shows
        // that Cancel in the prompt's dialog does not fall back to it.
        m_doc->AskFilename(true);
    }
    m_doc->appendText(QStringLiteral("typed"));
    m_doc->show();
    // Drops messages and requests from the setup steps, so index 0 is the save prompt.
    m_dialogs.clear();

    m_dialogs.answer(c.answer);
    if (c.dialogChoice)
        m_dialogs.chooseFile(*c.dialogChoice ? path(QString::fromUtf8(c.dialogChoice)) : QString());
    // Read before close because the prompt's title must be the window's caption.
    const QString caption = m_doc->windowTitle();
    const bool closed = m_doc->close();

    EXPECT_EQ(closed, c.closes);
    ASSERT_GE(m_dialogs.messages().size(), 1u);
    EXPECT_EQ(m_dialogs.messages()[0],
              (Message{caption, kPromptText, MessageIcon::Information, MessageButtons::YesNoCancel}));
    // A failing save adds its error message after the prompt, so that row expects two messages.
    EXPECT_EQ(m_dialogs.messages().size(), c.failingFile ? 2u : 1u);
    EXPECT_EQ(m_dialogs.fileRequests().size(), c.dialogChoice ? 1u : 0u);

    // The known name when the document was saved before, otherwise the dialog's choice; it is only
    // read when the row expects a write.
    const QString target = c.savedBefore ? known : c.dialogChoice ? path(QString::fromUtf8(c.dialogChoice)) : QString();
    if (c.written)
        EXPECT_CONTAINS(readBytes(target), "typed\r\n");
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("earlier.txt"))));
    EXPECT_EQ(m_doc->IsDirty(), !c.written);
}

// Names each instance after its row, e.g. SavePrompt.FollowsTheAnswer/NoClosesWithoutSaving.
INSTANTIATE_TEST_SUITE_P(ResultDocumentWindow, SavePrompt, ::testing::ValuesIn(kPromptCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ResultDocumentWindow, AnUnmodifiedDocumentClosesWithoutAsking)
{
    // Strict mode with no answers queued: close must succeed without any prompt.
    m_dialogs.setStrict(true);
    m_doc->IsDirty(false);
    m_doc->show();
    EXPECT_TRUE(m_doc->close());
    EXPECT_TRUE(m_dialogs.messages().empty());
}

TEST_F(ResultDocumentWindow, CopyCutAndPasteGoThroughTheClipboard)
{
    replaceAllText(QStringLiteral("alpha beta"));
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Cleared first so CanPaste starts false; with no selection, copy and cut are off too.
    clipboard->clear();

    EXPECT_FALSE(m_doc->CanCopy());
    EXPECT_FALSE(m_doc->CanCut());
    EXPECT_FALSE(m_doc->CanPaste());

    select(0, 5);
    EXPECT_TRUE(m_doc->CanCopy());
    EXPECT_TRUE(m_doc->CanCut());
    m_doc->Copy();
    EXPECT_EQ(clipboard->text(), QStringLiteral("alpha"));
    EXPECT_TRUE(m_doc->CanPaste());

    select(5, 10);
    m_doc->IsDirty(false);
    // Cutting [5, 10) of "alpha beta" removes " beta", leaves "alpha" and marks the document
    // modified.
    m_doc->Cut();
    EXPECT_EQ(clipboard->text(), QStringLiteral(" beta"));
    EXPECT_EQ(m_doc->text(), QStringLiteral("alpha"));
    EXPECT_TRUE(m_doc->IsDirty());

    select(0, 0);
    // An empty selection at 0 pastes in front: " beta" + "alpha".
    m_doc->Paste();
    EXPECT_EQ(m_doc->text(), QStringLiteral(" betaalpha"));

    clipboard->setText(QStringLiteral("X\r\nY"));
    select(0, 5);
    // Pasting over [0, 5), which is " beta", must keep the clipboard's \r\n as one break that
    // text() gives back as CR LF.
    m_doc->Paste();
    EXPECT_EQ(m_doc->text(), QStringLiteral("X\r\nYalpha"));
}

TEST_F(ResultDocumentWindow, EmptinessDecidesPrinting)
{
    // The introductory text is not empty, so a new window can print; clearing the text turns
    // printing off.
    EXPECT_FALSE(m_doc->IsEmpty());
    EXPECT_TRUE(m_doc->CanPrint());
    replaceAllText(QString());
    EXPECT_TRUE(m_doc->IsEmpty());
    EXPECT_FALSE(m_doc->CanPrint());
}

namespace {

int pdfPageCount(const QByteArray &pdf)
{
    // Page objects are found by "/Type /Page" followed by a newline, a space, a slash or '>', so
    // "/Type /Pages" (the page tree) is not counted.
    return pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/")
        + pdf.count("/Type /Page>");
}

} // namespace

TEST_F(ResultDocumentWindow, PrintsTheWholeTextToAPdfFile)
{
    QString longText;
    // 150 lines are more than fit on one page, so the PDF must have at least two pages.
    for (int line = 1; line <= 150; ++line)
        longText += QStringLiteral("Line %1 of the printed report\r\n").arg(line);
    m_doc->appendText(longText);

    const QString pdf = path(QStringLiteral("printout.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // PrintDoc() with no argument prints to the printer set here.
    m_doc->setPrinter(&printer);

    ASSERT_TRUE(m_doc->PrintDoc());
    const QByteArray bytes = readBytes(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 1000);
    EXPECT_GE(pdfPageCount(bytes), 2);
}

// The lines of a printed PDF as pdftotext reads them back (with their
// layout), and whether its first page is turned sideways.
struct PrintedPdf {
    QStringList lines;
    bool landscape = false; ///< the first page wider than high
};

PrintedPdf readPrintedPdf(const QString &file)
{
    PrintedPdf printed;
    QProcess text;
    // "-" sends the text to standard output; -layout keeps each printed line on one output line.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // Fails with a hint when pdftotext does not finish, for example because it is not installed.
    EXPECT_TRUE(text.waitForFinished()) << "pdftotext (poppler-utils) is needed";
    for (const QString &line : QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            printed.lines << line.simplified();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.waitForFinished());
    for (const QString &line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Page size:"))) {
            // pdfinfo gives "Page size: W x H pts ...", so after the label and simplified(), index
            // 0 is the width and index 2 the height; if several lines match, the last one wins.
            const QStringList size = line.mid(10).simplified().split(QLatin1Char(' '));
            // For example, 595 x 842 is upright and 842 x 595 is sideways.
            printed.landscape = size.value(0).toDouble() > size.value(2).toDouble();
        }
    return printed;
}

// A report's widest line stays whole on paper: a 75-character report prints
// upright at the window's size, a 120-character one (a ranking row, the
// banner) on a page turned sideways, and a 190-character one sideways in a
// smaller font. Each line comes back from the PDF as one line, the text as
// it is; the printer keeps the upright page Print Setup gave it.
TEST_F(ResultDocumentWindow, PrintedReportsKeepTheWidestLineWhole)
{
    const struct {
        int width;
        bool landscape;
    } cases[] = {{75, false}, {120, true}, {190, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        QStringList lines = {QString(c.width, QLatin1Char('*'))};
        for (int row = 1; row <= 5; ++row) {
            // A row starts with its number right-aligned in four columns and "G" plus the number;
            // "   1  G1" is 8 characters.
            QString line = QStringLiteral("%1  G%2").arg(row, 4).arg(row);
            while (line.size() + 9 <= c.width)
                line += QStringLiteral("  %1").arg(row * 1.2345, 7, 'f', 4);
            // Padding to width - 1 plus a closing '|' makes every row exactly the case's width, so
            // a cut line loses its '|'.
            lines << line.leftJustified(c.width - 1, QLatin1Char(' ')) + QLatin1Char('|');
        }
        // Set directly in the editor with \n breaks, bypassing appendText and the modified flag.
        m_doc->txtLog()->setPlainText(lines.join(QStringLiteral("\n")));
        const QString pdf = path(QStringLiteral("report-%1.pdf").arg(c.width));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Print Setup's upright A4 page; the orientation check after printing shows that any
        // sideways turn applies to this job only.
        printer.setPageOrientation(QPageLayout::Portrait);
        ASSERT_TRUE(m_doc->PrintDoc(printer));
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
        const PrintedPdf printed = readPrintedPdf(pdf);
        // The page turns sideways at 120 and 190 characters but not at 75.
        EXPECT_EQ(printed.landscape, c.landscape);
        QStringList expected;
        // simplified() on both sides makes the comparison ignore column spacing, and the text must
        // match line for line.
        for (const QString &line : lines)
            expected << line.simplified();
        EXPECT_EQ(printed.lines, expected);
    }
}

TEST_F(ResultDocumentWindow, APrinterThatCannotStartIsReportedToTheCaller)
{
    // The output folder does not exist, so the printer cannot start.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(QStringLiteral("no-such-folder/out.pdf")));
    // PrintDoc returns false and shows no message, leaving the report to its caller.
    EXPECT_FALSE(m_doc->PrintDoc(printer));
    EXPECT_TRUE(m_dialogs.messages().empty());
}

TEST_F(ResultDocumentWindow, MouseOverTheTextAsksForReady)
{
    QSignalSpy spy(m_doc.get(), &frmText::mouseOverText);
    m_doc->show();
    // The window must be exposed before the moves can reach the viewport; two moves to different
    // points make sure at least one move event arrives.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_doc.get()));
    QTest::mouseMove(m_doc->txtLog()->viewport(), QPoint(20, 20));
    QTest::mouseMove(m_doc->txtLog()->viewport(), QPoint(30, 25));
    EXPECT_GE(spy.count(), 1);
}
