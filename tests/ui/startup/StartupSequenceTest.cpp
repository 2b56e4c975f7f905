// The program's start: splash, OK, then the main window around a single
// first result document; and the windows the main window's commands open.

#include "common/ResultDocument.h"
#include "support/ScriptedDialogService.h"
#include "ui/data/frmDataGrd.h"
#include "ui/document/frmText.h"
#include "ui/index/frmIndex.h"
#include "ui/shell/ZevApplication.h"
#include "ui/shell/frmAbout.h"
#include "ui/shell/frmBegin.h"
#include "ui/shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace zev {
namespace {

// Each test gets a fresh ZevApplication whose dialogs go through a scripted service instead of
// real message boxes.
class StartupSequence : public ::testing::Test {
protected:
    StartupSequence()
    {
        // The raw pointer is taken before ownership moves into ZevApplication, so tests can read
        // the recorded messages as long as m_zev lives.
        auto dialogs = std::make_unique<test::ScriptedDialogService>();
        m_dialogs = dialogs.get();
        m_zev = std::make_unique<ZevApplication>(std::move(dialogs));
    }

    /// Starts the program and presses OK on the loaded splash.
    void startAndPressOk()
    {
        m_zev->start();
        // start() must have created the splash before OK can be pressed on it.
        ASSERT_NE(m_zev->splash(), nullptr);
        QCoreApplication::processEvents(); // the splash loads its pictures
        // The click only counts once loading is done, which is why the events are processed first.
        QTest::mouseClick(m_zev->splash()->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        ASSERT_NE(m_zev->mainWindow(), nullptr);
    }

    // Finds a main-window command by object name; null if absent, and it needs the main window to
    // exist.
    QAction *action(const char *name) const
    {
        return m_zev->mainWindow()->findChild<QAction *>(QString::fromLatin1(name));
    }

    /// What a command showed while its modal loop ran.
    struct ModalWindow {
        QPointer<QWidget> window; ///< null once the window is gone
        QString className;
        QString title;
        bool modal = false;
    };

    /// Triggers a main-window command that opens a modal window, notes what
    /// came up and closes it again from inside its modal loop.
    ModalWindow modalWindowOpenedBy(QAction *command)
    {
        ModalWindow seen;
        // A zero-delay timer runs only when an event loop turns, which is the modal loop the
        // command starts; seen is captured by reference because trigger() blocks until that loop
        // ends. If no modal widget is active then, seen stays empty.
        QTimer::singleShot(0, [&seen] {
            QWidget *window = QApplication::activeModalWidget();
            if (!window)
                return;
            seen = {window, QString::fromLatin1(window->metaObject()->className()), window->windowTitle(),
                    window->isModal()};
            window->hide(); // ends the modal loop as Close does
        });
        // Returns only after the modal loop has ended, so seen is filled by the time it is read.
        command->trigger();
        return seen;
    }

    test::ScriptedDialogService *m_dialogs = nullptr;
    std::unique_ptr<ZevApplication> m_zev;
};

TEST_F(StartupSequence, OkLeavesTheMainWindowWithOneIntroductoryDocumentAndNoSplash)
{
    startAndPressOk();
    // Taken before the deferred deletions run, so it tells whether the splash object was destroyed
    // and not merely forgotten.
    QPointer<frmBegin> splash = m_zev->splash();
    // Carries out pending deleteLater() calls now; without this the splash object would still
    // exist when checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmMain *main = m_zev->mainWindow();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Zevatrix"));
    ASSERT_EQ(main->resultDocuments().size(), 1);
    frmText *first = main->resultDocuments().constFirst();
    EXPECT_EQ(first->text(), ResultDocument::introductoryText());
    EXPECT_EQ(main->activeDocument(), first);
    EXPECT_TRUE(first->IsDirty()) << "the introductory text counts as a change";
    EXPECT_TRUE(splash.isNull());
    EXPECT_EQ(m_zev->splash(), nullptr);
    // No frmBegin may remain among the top-level windows, not even a hidden one.
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<frmBegin *>(window), nullptr) << "a splash is left";
    // The scripted service records every message box; a clean start shows none.
    EXPECT_TRUE(m_dialogs->messages().empty());
}

TEST_F(StartupSequence, ClosingTheSplashOtherwiseOpensNoMainWindow)
{
    m_zev->start();
    QCoreApplication::processEvents();
    // Closing without OK must end the start-up with neither a splash nor a main window.
    m_zev->splash()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(m_zev->splash(), nullptr);
    EXPECT_EQ(m_zev->mainWindow(), nullptr);
}

TEST_F(StartupSequence, AboutOpensANewModalAboutWindowEachTime)
{
    startAndPressOk();
    QAction *about = action("mnuHelpAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isEnabled());

    const ModalWindow first = modalWindowOpenedBy(about);
    EXPECT_EQ(first.className, QStringLiteral("zev::frmAbout"));
    EXPECT_EQ(first.title, QStringLiteral("About ZEV"));
    EXPECT_TRUE(first.modal);
    // The QPointer is already null after the modal loop, so the window was destroyed on closing
    // and the next trigger has to build a new one.
    EXPECT_TRUE(first.window.isNull()) << "each opening has a window of its own";
    EXPECT_EQ(modalWindowOpenedBy(about).className, QStringLiteral("zev::frmAbout"));
}

TEST_F(StartupSequence, DataAndIndexWindowsOpenModallyAndStayTheSameWindows)
{
    startAndPressOk();
    QAction *data = action("mnuIndexData");
    QAction *index = action("mnuIndexConstruct");
    ASSERT_NE(data, nullptr);
    ASSERT_NE(index, nullptr);

    const ModalWindow dataWindow = modalWindowOpenedBy(data);
    EXPECT_TRUE(dataWindow.modal);
    // These windows belong to ZevApplication and are reused, so the modal widget must be the very
    // object dataWindow() returns.
    EXPECT_EQ(dataWindow.window, static_cast<QWidget *>(&m_zev->dataWindow()));
    EXPECT_EQ(dataWindow.className, QStringLiteral("zev::frmDataGrd"));
    const ModalWindow indexWindow = modalWindowOpenedBy(index);
    EXPECT_TRUE(indexWindow.modal);
    EXPECT_EQ(indexWindow.window, static_cast<QWidget *>(&m_zev->indexWindow()));
    EXPECT_EQ(indexWindow.className, QStringLiteral("zev::frmIndex"));

    // A second opening must bring up the same object again, not a new window.
    EXPECT_EQ(modalWindowOpenedBy(data).window, dataWindow.window);
    EXPECT_EQ(modalWindowOpenedBy(index).window, indexWindow.window);
}

} // namespace
} // namespace zev
