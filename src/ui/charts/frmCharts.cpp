/*
 * Keeps one tab for each chart kind that currently has something to draw, and redraws that chart
 * on demand for Export, Print and Copy. m_views maps each kind to the ChartPageView shown in its
 * tab. ChartResults::changed calls refresh(kind), which asks createChartPage for a fresh page and
 * then adds, updates or removes that kind's tab. updateCommands then shows either the tabs or the
 * "no chart" label and turns the three buttons on or off. The commands do not reuse the view's
 * page: currentPicture builds a new page for the current kind and wraps it in a ChartPicture.
 */
#include "frmCharts.h"

#include "AccessibleChartView.h"
#include "ChartPageView.h"
#include "ChartPages.h"
#include "ChartPicture.h"
#include "ChartResults.h"
#include "common/Message.h"
#include "ui/shell/AccessibleTabBar.h"
#include "ui/shell/DialogService.h"
#include "ui/shell/ResultPrinter.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zev {

namespace {

// Auto-default is off so that the button does not become the default button when it takes the
// focus.
QPushButton *commandButton(const QString &name, const QString &caption, const QString &accessibleName,
                           const QString &toolTip, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The steps run in order: buttons and shortcuts, tabs and label, layout, tab order, and then the
// results connection. The initial refresh of every kind comes last so that the first tabs find all
// widgets in place.
frmCharts::frmCharts(ChartResults &results, DialogService &dialogs, ResultPrinter &printing, QWidget *parent)
    : QWidget(parent), m_results(results), m_dialogs(dialogs), m_printing(printing)
{
    setObjectName(QStringLiteral("frmCharts"));
    AccessibleTabBar::install();    // tab bars that say which tabs they hold
    AccessibleChartView::install(); // charts that say they are charts
    setWindowTitle(QStringLiteral("Charts"));

    m_cmdExport = commandButton(QStringLiteral("cmdExport"), QStringLiteral("E&xport..."),
                                QStringLiteral("Export the chart as a file"),
                                QStringLiteral("Save the chart as a PNG picture, an SVG drawing or a PDF file"), this);
    m_cmdPrint = commandButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), QStringLiteral("Print the chart"),
                               QStringLiteral("Print the chart (Ctrl+P)"), this);
    m_cmdCopy =
        commandButton(QStringLiteral("cmdCopy"), QStringLiteral("&Copy"), QStringLiteral("Copy the chart as a picture"),
                      QStringLiteral("Copy the chart to the clipboard as a picture (Ctrl+C)"), this);
    connect(m_cmdExport, &QPushButton::clicked, this, &frmCharts::cmdExport_Click);
    connect(m_cmdPrint, &QPushButton::clicked, this, &frmCharts::cmdPrint_Click);
    connect(m_cmdCopy, &QPushButton::clicked, this, &frmCharts::cmdCopy_Click);
    // The main window's Print and Copy act on result documents and are off
    // while this window is the active one; here the keys mean this chart.
    for (const auto &[key, button] : {std::pair{QKeySequence::Print, m_cmdPrint}, {QKeySequence::Copy, m_cmdCopy}}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        // These shortcuts fire only while the focus is inside this window or one of its children,
        // so other windows keep Ctrl+P and Ctrl+C.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabCharts"));
    m_tabs->setDocumentMode(true);
    m_tabs->setFocusPolicy(Qt::NoFocus); // its tab bar takes the focus
    // The tab bar takes the focus so that Tab can reach it and the arrow keys can choose a chart.
    m_tabs->tabBar()->setFocusPolicy(Qt::StrongFocus);
    m_tabs->tabBar()->setAccessibleName(QStringLiteral("Charts shown"));
    m_lblNoChart = new QLabel(QStringLiteral("No chart yet. Construct an index, compare trait subsets or score "
                                             "candidates in the Index window, or import a field trial in the "
                                             "Data window, and its chart appears here."),
                              this);
    m_lblNoChart->setObjectName(QStringLiteral("lblNoChart"));
    m_lblNoChart->setWordWrap(true);
    m_lblNoChart->setAlignment(Qt::AlignCenter);

    addChartSwitchKeys();

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_cmdExport);
    commands->addWidget(m_cmdPrint);
    commands->addWidget(m_cmdCopy);
    commands->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(m_tabs, 1);
    // The tabs and the label share the same stretch and take the same space; updateCommands keeps
    // exactly one of them visible.
    layout->addWidget(m_lblNoChart, 1);

    // Tab walks Export, Print, Copy, the chart tabs, the chart.
    setTabOrder(m_cmdExport, m_cmdPrint);
    setTabOrder(m_cmdPrint, m_cmdCopy);
    setTabOrder(m_cmdCopy, m_tabs->tabBar());

    // Every later change of results redraws only the kind that changed.
    connect(&m_results, &ChartResults::changed, this, &frmCharts::refresh);
    connect(m_tabs, &QTabWidget::currentChanged, this, &frmCharts::updateCommands);
    // Each call also runs updateCommands, so the label and the buttons start right even when no
    // kind has results.
    for (ChartKind kind : kChartKinds)
        refresh(kind);
    // Inserting tabs one after another does not reliably leave the first tab current, so the first
    // one is chosen explicitly.
    if (!m_views.empty())
        m_tabs->setCurrentIndex(0);
}

// The keys of Qt's tab widgets, anywhere in the window: Ctrl+Tab and
// Ctrl+PgDn the next chart, Ctrl+Shift+Tab and Ctrl+PgUp the one before,
// round from the last to the first. As shortcuts of this window they come
// before the main window's Ctrl+Tab, which moves among its documents.
void frmCharts::addChartSwitchKeys()
{
    // Shift+Tab is bound both as Backtab and as Tab, because Qt can report the key either way
    // depending on the platform.
    const struct {
        QKeySequence key;
        int step;
    } keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
                {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
    for (const auto &key : keys) {
        auto *shortcut = new QShortcut(key.key, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // The step is copied into a local so that each lambda captures its own value.
        const int step = key.step;
        connect(shortcut, &QShortcut::activated, this, [this, step] { switchChart(step); });
    }
}

void frmCharts::switchChart(int step)
{
    const int count = m_tabs->count();
    // With no tab or a single tab there is nothing to switch to, and currentIndex would be -1 on
    // an empty widget.
    if (count < 2)
        return;
    // Adding count keeps the left operand non-negative, since % of a negative number is negative
    // in C++. With 4 tabs, at tab 0 and step -1: (0 - 1 + 4) % 4 = 3, the last tab. At tab 3 and
    // step 1: 8 % 4 = 0, the first tab.
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
}

frmCharts::~frmCharts()
{
    // The results outlive the window, so the connection is cut here and refresh is not called once
    // destruction has begun.
    m_results.disconnect(this);
}

QSize frmCharts::sizeHint() const
{
    return QSize(940, 640);
}

int frmCharts::tabPosition(ChartKind kind) const
{
    // Counts the kinds before `kind` in kChartKinds that already have a tab. Example: the order is
    // A, B, C, D and only A and D have tabs; C gets position 1, between A and D.
    int position = 0;
    for (ChartKind shown : kChartKinds) {
        if (shown == kind)
            break;
        if (m_views.count(shown))
            ++position;
    }
    return position;
}

void frmCharts::refresh(ChartKind kind)
{
    // A null page means this kind has nothing to show now.
    std::unique_ptr<ChartPage> page = createChartPage(kind, m_results);
    const auto found = m_views.find(kind);
    if (!page) {
        if (found != m_views.end()) {
            // removeTab does not delete the widget, so the view is deleted and erased from m_views
            // by hand.
            m_tabs->removeTab(m_tabs->indexOf(found->second));
            delete found->second;
            m_views.erase(found);
        }
    } else if (found != m_views.end()) {
        // An existing tab keeps its place and its current state; only its page is replaced.
        found->second->setPage(std::move(page));
    } else {
        auto *view = new ChartPageView;
        view->setObjectName(QStringLiteral("view_") + chartFileName(kind));
        view->setAccessibleName(chartTabName(kind) + QStringLiteral(" chart"));
        view->setPage(std::move(page));
        // Recording the view first does not change tabPosition, which only counts kinds that come
        // before this one.
        m_views[kind] = view;
        // insertTab reparents the view to the tab widget, which then owns it.
        m_tabs->insertTab(tabPosition(kind), view, chartTabName(kind));
    }
    // Runs after every case, so removing the last tab shows the label and turns the buttons off.
    updateCommands();
}

void frmCharts::updateCommands()
{
    const bool any = !m_views.empty();
    m_tabs->setVisible(any);
    m_lblNoChart->setVisible(!any);
    for (QPushButton *button : {m_cmdExport, m_cmdPrint, m_cmdCopy})
        button->setEnabled(any);
}

std::vector<ChartKind> frmCharts::shownCharts() const
{
    std::vector<ChartKind> shown;
    // The outer loop goes over tab indexes, so the result follows tab order, not the map's key
    // order.
    for (int k = 0; k < m_tabs->count(); ++k) {
        for (const auto &[kind, view] : m_views) {
            if (m_tabs->widget(k) == view)
                shown.push_back(kind);
        }
    }
    return shown;
}

std::optional<ChartKind> frmCharts::currentChart() const
{
    for (const auto &[kind, view] : m_views) {
        // With no tabs currentWidget is null, which matches no stored view, so the result is
        // nullopt.
        if (m_tabs->currentWidget() == view)
            return kind;
    }
    return std::nullopt;
}

void frmCharts::showChart(ChartKind kind)
{
    if (ChartPageView *shown = view(kind))
        m_tabs->setCurrentWidget(shown);
}

ChartPageView *frmCharts::view(ChartKind kind) const
{
    const auto found = m_views.find(kind);
    return found == m_views.end() ? nullptr : found->second;
}

std::unique_ptr<ChartPicture> frmCharts::currentPicture() const
{
    // The page is built again from the current results rather than taken from the view. The
    // picture owns its page, and the view's page stays with the view.
    const std::optional<ChartKind> kind = currentChart();
    if (!kind)
        return nullptr;
    std::unique_ptr<ChartPage> page = createChartPage(*kind, m_results);
    if (!page)
        return nullptr;
    // What the window shows, at the size it shows it; a window not yet
    // shown draws at its view's preferred size.
    const ChartPageView *shown = view(*kind);
    QSize size = shown->viewport()->size();
    // A hidden view, or one not yet laid out and smaller than its minimum, would give a cramped or
    // empty picture, so the preferred size is used instead.
    if (!shown->isVisible() || size.width() < shown->minimumSizeHint().width()
        || size.height() < shown->minimumSizeHint().height())
        size = shown->sizeHint();
    return std::make_unique<ChartPicture>(std::move(page), size,
                                          chartTabName(*kind) + QStringLiteral(" chart, drawn by ZEV"));
}

// Only the suffix of the last export is reused; the name always comes from the current chart.
// Example: after exporting "ranking.svg", exporting Responses proposes "responses.svg", assuming
// that is the chart's file name.
void frmCharts::cmdExport_Click()
{
    const std::optional<ChartKind> kind = currentChart();
    if (!kind)
        return;
    FileDialogRequest request;
    request.title = QStringLiteral("Export Chart");
    request.filters = {QStringLiteral("PNG Picture (*.png)"), QStringLiteral("SVG Drawing (*.svg)"),
                       QStringLiteral("PDF Document (*.pdf)")};
    request.defaultSuffix = QStringLiteral("png");
    // The folder is the session's (SessionFolderDialogs); the last type is kept.
    const QString name = m_lastExport.isEmpty()
        ? chartFileName(*kind) + QStringLiteral(".png")
        : chartFileName(*kind) + QLatin1Char('.') + QFileInfo(m_lastExport).suffix();
    request.fileName = name;
    const QString path = m_dialogs.saveFileName(this, request);
    if (path.isEmpty())
        return;
    // The path is remembered before writing, so even a failed save keeps the chosen type for the
    // next export.
    m_lastExport = path;
    QString error;
    std::unique_ptr<ChartPicture> picture = currentPicture();
    // Passes kPictureRatio so the picture is drawn at twice the pixel size it is shown at; on
    // failure the error text goes into a critical message and no status note is sent.
    if (!picture->save(path, kPictureRatio, &error)) {
        m_dialogs.message(this, Message{kAppTitle, error, MessageIcon::Critical, MessageButtons::Ok});
        return;
    }
    emit statusNote(QStringLiteral("Chart exported to ") + QDir::toNativeSeparators(path));
}

void frmCharts::cmdPrint_Click()
{
    const std::optional<ChartKind> kind = currentChart();
    if (!kind)
        return;
    // A shared_ptr lets the copyable print lambda keep the picture alive for as long as the job
    // holds it.
    std::shared_ptr<ChartPicture> picture = currentPicture();
    m_printing.print(PrintJob{QStringLiteral("chart"), QString(), chartFileName(*kind) + QStringLiteral(".pdf"),
                              [picture](QPrinter &printer) { return picture->print(printer); }},
                     this);
}

void frmCharts::cmdCopy_Click()
{
    // With no current chart the clipboard is left unchanged; otherwise the clipboard takes
    // ownership of the mime data.
    if (std::unique_ptr<ChartPicture> picture = currentPicture())
        QGuiApplication::clipboard()->setMimeData(picture->mimeData(kPictureRatio));
}

} // namespace zev
