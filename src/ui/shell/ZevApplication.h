#pragma once

#include "DialogService.h"
#include "ui/charts/ChartResults.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QDialog;

namespace zev {

class frmBegin;
class frmCharts;
class frmDataGrd;
class frmIndex;
class frmMain;

/// The program's wiring, so that main() stays a few lines: it keeps Qt's
/// settings for the session only (see SessionSettings.h), names the
/// application and gives it its icon, starts with the splash, and on the
/// splash's OK creates the main window with the first result document. It
/// owns the dialog service and the application's windows: the splash, the
/// main window, and the Data and Index windows, which it creates on first
/// use and shows modally for the main window's Data Window and Index Window
/// commands. About ZEV... opens a new About window each time, modally.
/// Index > Charts... opens the chart window inside the main window; the
/// charts are drawn from the results the Data and Index windows hand over
/// (ChartResults), whether the chart window is open or not.
///
/// Every file dialog opens in the folder last used in the session, the
/// examples folder at first (SessionFolderDialogs); files the Data, Index
/// and chart windows write are named in the main window's status bar.
///
/// The pictures and icons are compiled into every program that links
/// zev_ui (see src/ui/shell/CMakeLists.txt); nothing needs initialising.
class ZevApplication : public QObject {
    Q_OBJECT

public:
    /// dialogs answers every message box and file dialog of the windows;
    /// when null, the Qt dialogs are used. Needs a QApplication.
    explicit ZevApplication(std::unique_ptr<DialogService> dialogs = nullptr, QObject *parent = nullptr);
    /// Deletes the windows that are still there.
    ~ZevApplication() override;

    /// Shows the splash. Closing it other than with OK leaves the event loop.
    void start();

    /// The splash while it is open (nullptr before start() and after it closed).
    frmBegin *splash() const;
    /// The main window once OK has been pressed, else nullptr.
    frmMain *mainWindow() const;
    /// The Data and Index windows, created hidden on first use (needs the
    /// main window, which is where their result documents live).
    frmDataGrd &dataWindow();
    frmIndex &indexWindow();
    /// The dialogs every window uses (in the session's folder).
    DialogService &dialogs() { return *m_dialogs; }
    /// The results the charts are drawn from.
    ChartResults &chartResults() { return m_chartResults; }
    /// The chart window while it is open, else nullptr.
    frmCharts *chartWindow() const;
    /// Opens the chart window in the main window, or brings it to the front.
    void showCharts();
    /// Index > Information Sources...: the dialog on the Index window's data
    /// set and request, or a message when there is none to start from.
    void showSources();

    /// The About window, created anew, centred and shown modally.
    void showAbout();

private:
    void openMainWindow();
    /// Shows a window modally, then gives the keyboard back to the main window.
    void runModally(QDialog &window);

    std::unique_ptr<DialogService> m_shownDialogs; ///< Qt's, or a test's
    std::unique_ptr<DialogService> m_dialogs;      ///< the windows': m_shownDialogs in the session's folder
    QPointer<frmBegin> m_splash;
    QPointer<frmMain> m_mainWindow;
    QPointer<frmIndex> m_indexWindow;
    QPointer<frmDataGrd> m_dataWindow;
    QPointer<frmCharts> m_chartWindow;
    ChartResults m_chartResults;
};

} // namespace zev
