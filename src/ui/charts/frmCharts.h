#pragma once

#include "ChartKind.h"

#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;

namespace zev {

class ChartPageView;
class ChartPicture;
class ChartResults;
class DialogService;
class ResultPrinter;

/// The chart window ("Charts"), a window inside the main window: one tab
/// for each chart that has something to show, in the order Responses,
/// Trait subsets, Field trial, Ranking; a chart without results has no tab
/// at all. While open it
/// follows the results: a new construction, comparison of subsets, trial
/// import or scoring draws its chart again, and a chart whose results are
/// gone loses its tab.
///
/// Export... writes the current chart as a PNG, SVG or PDF file, Print
/// prints it on the session's printer (or, without one, offers a PDF file,
/// as the main window's Print does), and Copy puts it on the clipboard as a
/// picture. Each draws the chart at the size the window shows it, a PNG and
/// the copied image with twice as many pixels each way, so they stay sharp
/// in a printed report.
///
/// From the keyboard: Tab reaches the buttons, the chart tabs (the arrow
/// keys then choose a chart) and the chart; Ctrl+Tab or Ctrl+PgDn and
/// Ctrl+Shift+Tab or Ctrl+PgUp switch charts from anywhere in the window.
class frmCharts : public QWidget {
    Q_OBJECT

public:
    /// The PNG and the copied image hold this many pixels per pixel shown.
    static constexpr qreal kPictureRatio = 2.0;

    /// The results, dialogs and printing must outlive the window.
    frmCharts(ChartResults &results, DialogService &dialogs, ResultPrinter &printing, QWidget *parent = nullptr);
    ~frmCharts() override;

    /// The charts that have a tab, in tab order.
    std::vector<ChartKind> shownCharts() const;
    /// The chart of the current tab, or nothing when no chart has results.
    std::optional<ChartKind> currentChart() const;
    /// Brings a chart's tab to the front (if it has one).
    void showChart(ChartKind kind);
    /// The view of a chart's tab, or nullptr.
    ChartPageView *view(ChartKind kind) const;
    /// The current chart drawn afresh at the size it is shown, or nullptr.
    std::unique_ptr<ChartPicture> currentPicture() const;

    void cmdExport_Click();
    void cmdPrint_Click();
    void cmdCopy_Click();

    QSize sizeHint() const override;

    /// Brings the chart `step` tabs on (or back, when negative) to the
    /// front, round from the last to the first; as Ctrl+Tab and Ctrl+PgDn do.
    void switchChart(int step);

signals:
    /// A line for the main window's status bar: where Export wrote.
    void statusNote(const QString &text);

private:
    void addChartSwitchKeys();
    void refresh(ChartKind kind);
    void updateCommands();
    int tabPosition(ChartKind kind) const;

    ChartResults &m_results;
    DialogService &m_dialogs;
    ResultPrinter &m_printing;
    QTabWidget *m_tabs = nullptr;
    QLabel *m_lblNoChart = nullptr;
    QPushButton *m_cmdExport = nullptr;
    QPushButton *m_cmdPrint = nullptr;
    QPushButton *m_cmdCopy = nullptr;
    std::map<ChartKind, ChartPageView *> m_views;
    QString m_lastExport; ///< where the export dialog starts; for the session only
};

} // namespace zev
