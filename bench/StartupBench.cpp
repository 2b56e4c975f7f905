// Start-up, offscreen: from creating the splash to the main window showing
// its first result document, as a user sees it after pressing OK. The
// process's peak memory (resident set) is reported after the runs.

#include "ui/shell/DialogService.h"
#include "ui/shell/ZevApplication.h"
#include "ui/shell/frmBegin.h"
#include "ui/shell/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <optional>

namespace {

// Start-up asks no questions; should anything ask, it gets the safe answer
// at once instead of a window nobody can see.
class SilentDialogService : public zev::DialogService {
public:
    zev::MessageAnswer message(QWidget *, const zev::Message &message) override
    {
        return message.buttons == zev::MessageButtons::Ok ? zev::MessageAnswer::Ok : zev::MessageAnswer::No;
    }
    QString openFileName(QWidget *, const zev::FileDialogRequest &) override { return QString(); }
    QString saveFileName(QWidget *, const zev::FileDialogRequest &) override { return QString(); }
    bool printerSetup(QWidget *, QPrinter &) override { return false; }
};

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // Linux reports kilobytes
}

// Lets deleted windows go, outside the timed part.
void tearDown(std::optional<zev::ZevApplication> &zev)
{
    zev.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// One start-up to the main window; false when it did not come up.
bool startToMainWindow(std::optional<zev::ZevApplication> &zev)
{
    zev.emplace(std::make_unique<SilentDialogService>());
    zev->start();
    QCoreApplication::processEvents(); // splash shown, pictures loaded
    zev->splash()->cmdOK_Click();
    QCoreApplication::processEvents(); // the main window and its document painted
    const zev::frmMain *main = zev->mainWindow();
    return main && main->isVisible() && main->resultDocuments().size() == 1;
}

// The offscreen platform says this for every fixed-size window; it is noise here.
QtMessageHandler g_previousHandler = nullptr;

void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")) && g_previousHandler)
        g_previousHandler(type, context, text);
}

void BM_SplashLoaded(benchmark::State &state)
{
    std::optional<zev::ZevApplication> zev;
    for (auto _ : state) {
        zev.emplace(std::make_unique<SilentDialogService>());
        zev->start();
        QCoreApplication::processEvents(); // shown, pictures loaded, first slide painted
        if (!zev->splash() || !zev->splash()->isLoaded())
            state.SkipWithError("the splash did not load");
        state.PauseTiming();
        tearDown(zev);
        state.ResumeTiming();
    }
}

void BM_StartupToMainWindow(benchmark::State &state)
{
    std::optional<zev::ZevApplication> zev;
    for (auto _ : state) {
        if (!startToMainWindow(zev))
            state.SkipWithError("the main window did not come up with one result document");
        state.PauseTiming();
        tearDown(zev);
        state.ResumeTiming();
    }
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}

} // namespace

BENCHMARK(BM_SplashLoaded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_previousHandler = qInstallMessageHandler(dropSizeHintWarnings);

    // The very first start-up of a process also loads fonts, styles and
    // plug-ins; the benchmarks below measure the ones after it.
    {
        std::optional<zev::ZevApplication> zev;
        QElapsedTimer clock;
        clock.start();
        const bool ok = startToMainWindow(zev);
        std::printf("First start-up in this process: %.1f ms%s\n", clock.nsecsElapsed() / 1e6,
                    ok ? "" : " (the main window did not come up)");
        tearDown(zev);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Peak resident memory of the process: %.1f MiB\n", peakResidentMiB());
    return 0;
}
