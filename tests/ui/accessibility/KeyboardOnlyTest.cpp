// The typical request of the README done with the keyboard alone, through the
// real program: the splash's OK, the Data window opened from the menu, the
// data typed and loaded, the Index window, the trait lists, the General index
// constructed from the window's menu, the window closed, the report saved and
// printed (into a PDF file, as on a machine without a printer). Every key
// goes to the window that has the keyboard, as a real key press would.

#include "datafile/TextFileCodec.h"
#include "support/ScriptedDialogService.h"
#include "ui/data/frmDataGrd.h"
#include "ui/document/frmText.h"
#include "ui/index/frmIndex.h"
#include "ui/shell/ZevApplication.h"
#include "ui/shell/frmBegin.h"
#include "ui/shell/frmMain.h"
#include "support/TextAssertions.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zev::test {
namespace {

class KeyboardOnly : public ::testing::Test {
protected:
    KeyboardOnly()
    {
        auto dialogs = std::make_unique<ScriptedDialogService>();
        m_dialogs = dialogs.get();
        m_zev = std::make_unique<ZevApplication>(std::move(dialogs));
    }

    // The window that receives the keyboard: an open menu, else a modal
    // window, else the active window.
    static QWindow *keyboardWindow()
    {
        QWidget *window = QApplication::activePopupWidget();
        if (!window)
            window = QApplication::activeModalWidget();
        if (!window)
            window = QApplication::activeWindow();
        return window ? window->windowHandle() : nullptr;
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWindow *window = keyboardWindow();
        ASSERT_NE(window, nullptr) << "no window has the keyboard";
        QTest::keyClick(window, key, modifiers);
    }

    static void type(const QString &text)
    {
        for (const QChar c : text) {
            QWindow *window = keyboardWindow();
            ASSERT_NE(window, nullptr) << "no window has the keyboard";
            QTest::keyClick(window, c.toLatin1());
        }
    }

    // A menu of the window with the keyboard: Alt and the menu's letter,
    // then the item's letter.
    static void chooseMenu(Qt::Key menu, Qt::Key item)
    {
        press(menu, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
            << "the menu did not open";
        press(item);
    }

    // Tab until the focus is on `target`, as a user does (at most 60 times).
    static void tabTo(QWidget *target)
    {
        for (int k = 0; k < 60 && QApplication::focusWidget() != target; ++k)
            press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), target) << "Tab never reached " << target->objectName().toStdString();
    }

    // Types a symmetric 3 × 3 matrix into the grid with the focus: the lower
    // triangle column by column, Enter moving down, the mirror cells
    // following.
    static void typeMatrix(const QStringList &lower)
    {
        type(lower[0]); // (1,1)
        press(Qt::Key_Return);
        type(lower[1]); // (2,1)
        press(Qt::Key_Return);
        type(lower[2]); // (3,1)
        press(Qt::Key_Right);
        press(Qt::Key_Up);
        type(lower[3]); // (2,2)
        press(Qt::Key_Return);
        type(lower[4]); // (3,2)
        press(Qt::Key_Right);
        type(lower[5]); // (3,3)
    }

    // Runs `steps` inside the modal window `name` as soon as it is open and
    // has the keyboard; the command that opens it returns once it closes.
    static void whenOpen(const QString &name, std::function<void()> steps)
    {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, name, steps] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != name || !modal->isActiveWindow())
                return;
            poll->stop();
            poll->deleteLater();
            steps();
        });
        poll->start(0);
    }

    static void waitForKeyboard(QWidget *window)
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
    }

    ScriptedDialogService *m_dialogs = nullptr;
    std::unique_ptr<ZevApplication> m_zev;
};

TEST_F(KeyboardOnly, TheTypicalRequestFromDataToPrintedReport)
{
    QTemporaryDir folder;
    m_zev->start();
    waitForKeyboard(m_zev->splash());
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_zev->splash()->isLoaded(); }));
    press(Qt::Key_Return); // OK
    frmMain *main = m_zev->mainWindow();
    ASSERT_NE(main, nullptr);
    waitForKeyboard(main);

    // Step 1: the Data window from the Index menu; the cursor starts in the
    // total number of traits.
    whenOpen(QStringLiteral("frmDataGrd"), [] {
        type(QStringLiteral("3"));
        press(Qt::Key_Tab);
        typeMatrix({"4", "1", "0", "9", "1", "16"});
        press(Qt::Key_Tab);
        typeMatrix({"1", "0.5", "0", "2", "0.5", "4"});
        press(Qt::Key_Tab);
        for (int k = 1; k <= 10; ++k) { // the weights, Enter from box to box
            type(k <= 3 ? QStringLiteral("1") : QString());
            press(Qt::Key_Return);
        }
        press(Qt::Key_A, Qt::ControlModifier); // over the intensity's 1.40
        type(QStringLiteral("1"));
        press(Qt::Key_Tab); // "%...", the intensity from a proportion
        press(Qt::Key_Tab);
        press(Qt::Key_Return); // Load Data
    });
    chooseMenu(Qt::Key_I, Qt::Key_D);
    ASSERT_FALSE(m_zev->dataWindow().isVisible());
    ASSERT_FALSE(m_dialogs->messages().empty());
    EXPECT_EQ(m_dialogs->messages().back().text, QStringLiteral("Data on 3 traits are loaded successfully"));
    waitForKeyboard(main);

    // Step 2: the Index window, the trait lists, the General index from its
    // own Index menu, then File > Close.
    frmIndex &index = m_zev->indexWindow();
    whenOpen(QStringLiteral("frmIndex"), [&index] {
        tabTo(index.box(QStringLiteral("txtIndex"), 1));
        for (const char *trait : {"1", "2", "3"}) {
            type(QString::fromLatin1(trait));
            press(Qt::Key_Return);
        }
        tabTo(index.box(QStringLiteral("txtAggre"), 1));
        type(QStringLiteral("1"));
        press(Qt::Key_Return);
        type(QStringLiteral("2"));
        chooseMenu(Qt::Key_I, Qt::Key_G);
        chooseMenu(Qt::Key_F, Qt::Key_C);
    });
    chooseMenu(Qt::Key_I, Qt::Key_I);
    ASSERT_FALSE(index.isVisible());
    EXPECT_EQ(m_dialogs->messages().back().text,
              QStringLiteral(
                  "Construction of General Selection Index completed\r\n\r\nCheck Result window to view the result"));
    waitForKeyboard(main);

    // Save the report (Ctrl+S asks for a name the first time) and print it:
    // with no printer it becomes a PDF file.
    const QString saved = folder.filePath(QStringLiteral("report.txt"));
    m_dialogs->chooseFile(saved);
    press(Qt::Key_S, Qt::ControlModifier);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString report = TextFileCodec::decode(file.readAll());
    for (const char *line : {"GENERAL SELECTION INDEX", "b(1) = 0.3147\r\n", "b(2) = 0.2410\r\n",
                             "Response(2) = 0.6223\r\n", "Accuracy of the Index = 0.5203\r\n"})
        EXPECT_CONTAINS(report, QLatin1String(line)) << line;

    main->printer().setOutputFormat(QPrinter::PdfFormat);
    main->printer().setOutputFileName(QString()); // what Qt makes of "no printer"
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    m_dialogs->chooseFile(pdf);
    press(Qt::Key_P, Qt::ControlModifier);
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished());
    EXPECT_CONTAINS(reader.readAllStandardOutput(), "b(1) = 0.3147");
    EXPECT_TRUE(m_dialogs->exhausted());

    for (frmText *document : main->resultDocuments())
        document->IsDirty(false);
}

// The kind of index is chosen with the arrow keys, and the window follows.
TEST_F(KeyboardOnly, ArrowKeysChooseTheKindOfIndex)
{
    m_zev->start();
    QCoreApplication::processEvents();
    m_zev->splash()->cmdOK_Click();
    frmIndex &index = m_zev->indexWindow();
    whenOpen(QStringLiteral("frmIndex"), [&index] {
        tabTo(index.control(QStringLiteral("optIndex"), 0));
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        EXPECT_EQ(index.control(QStringLiteral("cmdIndex"))->property("text").toString(),
                  QStringLiteral("Construct Partially Restricted SI"));
        EXPECT_TRUE(index.box(QStringLiteral("txtPartial"), 1)->isEnabled());
        chooseMenu(Qt::Key_F, Qt::Key_C);
    });
    m_zev->mainWindow()->command(QStringLiteral("mnuIndexConstruct"))->trigger();
    EXPECT_FALSE(index.isVisible());
    for (frmText *document : m_zev->mainWindow()->resultDocuments())
        document->IsDirty(false);
}

} // namespace
} // namespace zev::test
