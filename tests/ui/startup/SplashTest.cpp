// The start-up splash frmBegin: its notices, its slide show and its two ways
// out (OK, or closing it otherwise).

#include "ui/shell/frmAbout.h"
#include "ui/shell/frmBegin.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace zev {
namespace {

// The notices break lines with CR LF pairs, so the expected texts are built from this constant.
const QString kCrLf = QStringLiteral("\r\n");

// Returns a marker text instead of failing when the label is absent, so EXPECT_EQ reports which
// control is missing rather than crashing on null.
QString label(const frmBegin &splash, const char *name)
{
    const auto *control = splash.findChild<QLabel *>(QString::fromLatin1(name));
    return control ? control->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// Null when there is no cmdOK; tests ASSERT on it before any other use.
QPushButton *okButton(const frmBegin &splash)
{
    return splash.findChild<QPushButton *>(QStringLiteral("cmdOK"));
}

// Image1(0) is the picture on display and Image1(1) to Image1(10) hold the slides; comparing their
// pixmaps as images compares content, not objects.
QImage shown(const frmBegin &splash, int index)
{
    return splash.Image1(index)->pixmap().toImage();
}

// The constructor shows the loading notice; the first pass of the event
// loop loads the pictures.
void finishLoading()
{
    // One pass is all it takes; every test that needs loaded pictures relies on loading finishing
    // within this single pass.
    QCoreApplication::processEvents();
}

// Before the first event-loop pass OK is disabled and reads "Loading...", so nothing can start
// before the pictures exist.
TEST(Splash, ShowsTheLoadingNoticeThenOffersOk)
{
    frmBegin splash;
    EXPECT_EQ(label(splash, "Label2"), QStringLiteral("ZEV"));
    EXPECT_EQ(label(splash, "Label3"), QString());
    EXPECT_EQ(label(splash, "Label1"),
              QStringLiteral("ZEV is loading ...") + kCrLf + kCrLf + QStringLiteral("Please wait..."));
    ASSERT_NE(okButton(splash), nullptr);
    EXPECT_EQ(okButton(splash)->text(), QStringLiteral("Loading..."));
    EXPECT_FALSE(okButton(splash)->isEnabled());

    finishLoading();

    EXPECT_TRUE(splash.isLoaded());
    EXPECT_EQ(label(splash, "Label1"),
              QStringLiteral("ZEV has been loaded ...") + kCrLf + kCrLf
                  + QStringLiteral("Click OK to begin.   Happy Indexing !"));
    EXPECT_EQ(okButton(splash)->text(), QStringLiteral("OK"));
    EXPECT_TRUE(okButton(splash)->isEnabled());
}

TEST(Splash, SlideShowRunsOneToTenAndWrapsToOne)
{
    frmBegin splash;
    finishLoading();
    // The tests never wait for the 250 ms timer; they call Timer1_Timer() directly for each tick.
    EXPECT_EQ(splash.Timer1().interval(), 250);
    EXPECT_TRUE(splash.Timer1().isActive());
    EXPECT_EQ(splash.pictureIndex(), 1);
    EXPECT_EQ(shown(splash, 0), shown(splash, 1)) << "the first slide is on display from the start";

    // pictureIndex names the slide the next tick shows: tick k shows slide k and moves the index
    // to k + 1, except tick 10, which wraps it to 1.
    for (int tick = 1; tick <= 10; ++tick) {
        splash.Timer1_Timer();
        EXPECT_EQ(shown(splash, 0), shown(splash, tick)) << "tick " << tick;
        EXPECT_EQ(splash.pictureIndex(), tick == 10 ? 1 : tick + 1) << "tick " << tick;
    }
    // The eleventh tick shows slide 1 again and leaves the index at 2, proving the wrap repeats.
    splash.Timer1_Timer();
    EXPECT_EQ(shown(splash, 0), shown(splash, 1));
    EXPECT_EQ(splash.pictureIndex(), 2);
}

TEST(Splash, HoldsTenDifferentHiddenSlides)
{
    frmBegin splash;
    finishLoading();
    // Asking past kSlideCount gives null rather than a widget.
    EXPECT_EQ(splash.Image1(11), nullptr);
    for (int k = 1; k <= frmBegin::kSlideCount; ++k) {
        ASSERT_FALSE(shown(splash, k).isNull()) << "slide " << k;
        EXPECT_TRUE(splash.Image1(k)->isHidden()) << "slide " << k;
        // Every pair is compared, 45 pairs for ten slides, so no slide may be a copy of another.
        for (int other = 1; other < k; ++other)
            EXPECT_NE(shown(splash, k), shown(splash, other)) << "slides " << other << " and " << k;
    }
}

TEST(Splash, SitsCentredAcrossAndAQuarterDown)
{
    frmBegin splash;
    const QRect free = splash.screen()->availableGeometry();
    // Across, the splash is centred; down, it sits at a quarter of the spare height: with 1040
    // free and a 240 high splash, y is free.y() + 200. The splash is never shown here, so its
    // place is set at construction.
    EXPECT_EQ(splash.x(), free.x() + (free.width() - splash.width()) / 2);
    EXPECT_EQ(splash.y(), free.y() + (free.height() - splash.height()) / 4);
}

// OK must also hide an open frmAbout, emit okClicked exactly once and never closedWithoutOk, and
// stop the slide timer.
TEST(Splash, OkClosesAboutAndTheSplashAndAsksForTheMainWindow)
{
    frmBegin splash;
    frmAbout about;
    about.show();
    splash.show();
    finishLoading();
    QSignalSpy ok(&splash, &frmBegin::okClicked);
    QSignalSpy otherwise(&splash, &frmBegin::closedWithoutOk);

    QTest::mouseClick(okButton(splash), Qt::LeftButton);

    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(otherwise.count(), 0);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(about.isVisible());
    EXPECT_FALSE(splash.Timer1().isActive());
}

TEST(Splash, OkIsIgnoredWhileLoading)
{
    frmBegin splash;
    QSignalSpy ok(&splash, &frmBegin::okClicked);
    // The slot is called directly because the disabled button would swallow a click; this checks
    // that the slot itself ignores OK until loading is done.
    splash.cmdOK_Click();
    EXPECT_EQ(ok.count(), 0);
}

// A way to end the splash other than OK: a name for the test and a captureless lambda, which
// converts to this plain function pointer.
struct OtherWayOut {
    const char *name;
    void (*close)(frmBegin &);
};

void PrintTo(const OtherWayOut &way, std::ostream *out)
{
    *out << way.name;
}

class SplashClosedOtherwise : public ::testing::TestWithParam<OtherWayOut> {};

// Whichever way the splash is closed, it must report closedWithoutOk exactly once and never
// okClicked.
TEST_P(SplashClosedOtherwise, EndsWithoutAskingForTheMainWindow)
{
    frmBegin splash;
    splash.show();
    finishLoading();
    QSignalSpy ok(&splash, &frmBegin::okClicked);
    QSignalSpy otherwise(&splash, &frmBegin::closedWithoutOk);

    GetParam().close(splash);

    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(ok.count(), 0);
    EXPECT_EQ(otherwise.count(), 1);
}

// Covers a plain close() request and the Escape key; the name generator gives the instances those
// names.
INSTANTIATE_TEST_SUITE_P(
    Ways, SplashClosedOtherwise,
    ::testing::Values(OtherWayOut{"CloseRequest", [](frmBegin &s) { s.close(); }},
                      OtherWayOut{"EscapeKey", [](frmBegin &s) { QTest::keyClick(&s, Qt::Key_Escape); }}),
    [](const ::testing::TestParamInfo<OtherWayOut> &info) { return std::string(info.param.name); });

} // namespace
} // namespace zev
