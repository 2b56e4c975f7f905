// The pictures the windows use are compiled in: every icon and slide loads
// from its resource path at the size it was drawn.

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

namespace {

// One compiled-in picture: its resource path and the width it must load at.
struct Picture {
    const char *path;
    int size; ///< width; slides are 320 × 240, icons square
};

// Lets gtest report a failing instance by its resource path.
void PrintTo(const Picture &picture, std::ostream *out)
{
    *out << picture.path;
}

// Builds the instance name from the path, because gtest names may hold only letters, digits and
// underscores.
std::string pictureName(const ::testing::TestParamInfo<Picture> &info)
{
    // ":/icons/open@2x.png" -> "open_2x"
    QString name = QString::fromLatin1(info.param.path).section(QLatin1Char('/'), -1);
    // Drops a four-character extension; every listed path ends in ".png".
    name.chop(4);
    // '@' is not allowed in a test name, so "@2x" becomes "_2x".
    return name.replace(QLatin1Char('@'), QLatin1Char('_')).toStdString();
}

class CompiledInPicture : public ::testing::TestWithParam<Picture> {};

TEST_P(CompiledInPicture, LoadsAtItsSize)
{
    // A ":/" path loads from the Qt resource system; a null image means the file is not compiled
    // in or cannot be decoded.
    const QImage image(QString::fromLatin1(GetParam().path));
    ASSERT_FALSE(image.isNull()) << GetParam().path;
    EXPECT_EQ(image.width(), GetParam().size);
    // Slides are told apart by their ":/splash/" prefix; they are 240 high, everything else must
    // be square.
    const bool slide = QString::fromLatin1(GetParam().path).startsWith(QLatin1String(":/splash/"));
    EXPECT_EQ(image.height(), slide ? 240 : GetParam().size);
}

// Each toolbar icon appears at 24 pixels and as its @2x file at 48, plus the 256 pixel application
// icon.
INSTANTIATE_TEST_SUITE_P(ToolbarIcons, CompiledInPicture,
                         ::testing::Values(Picture{":/icons/open.png", 24}, Picture{":/icons/save.png", 24},
                                           Picture{":/icons/print.png", 24}, Picture{":/icons/cut.png", 24},
                                           Picture{":/icons/copy.png", 24}, Picture{":/icons/paste.png", 24},
                                           Picture{":/icons/data.png", 24}, Picture{":/icons/index.png", 24},
                                           Picture{":/icons/open@2x.png", 48}, Picture{":/icons/save@2x.png", 48},
                                           Picture{":/icons/print@2x.png", 48}, Picture{":/icons/cut@2x.png", 48},
                                           Picture{":/icons/copy@2x.png", 48}, Picture{":/icons/paste@2x.png", 48},
                                           Picture{":/icons/data@2x.png", 48}, Picture{":/icons/index@2x.png", 48},
                                           Picture{":/icons/zev.png", 256}),
                         pictureName);

// The ten slides are numbered with two digits, slide01 to slide10, which is how draw_assets names
// them.
INSTANTIATE_TEST_SUITE_P(SplashSlides, CompiledInPicture,
                         ::testing::Values(Picture{":/splash/slide01.png", 320}, Picture{":/splash/slide02.png", 320},
                                           Picture{":/splash/slide03.png", 320}, Picture{":/splash/slide04.png", 320},
                                           Picture{":/splash/slide05.png", 320}, Picture{":/splash/slide06.png", 320},
                                           Picture{":/splash/slide07.png", 320}, Picture{":/splash/slide08.png", 320},
                                           Picture{":/splash/slide09.png", 320}, Picture{":/splash/slide10.png", 320}),
                         pictureName);

} // namespace
