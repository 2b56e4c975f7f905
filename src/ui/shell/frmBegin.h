#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace zev {

/// The start-up splash: the product name "ZEV", a loading notice, a slide
/// show of ten pictures from animal and plant breeding (a new one every
/// quarter second, 1 to 10 and round again) inside a decorative frame, and
/// an OK button.
///
/// The window loads in two steps: the constructor places it and shows the
/// loading notice ("Loading..." on a disabled OK button); the first pass of
/// the event loop loads the pictures, starts the slide show and shows the
/// "has been loaded" notice with an enabled OK button.
///
/// OK closes any open About window, emits okClicked() (the application
/// opens the main window with its first result document there) and closes
/// the splash. Closing the splash any other way (its window-manager close,
/// Escape) emits closedWithoutOk(), and the application ends without a main
/// window. The splash does not delete itself; its owner decides.
class frmBegin : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSlideCount = 10;

    explicit frmBegin(QWidget *parent = nullptr);
    ~frmBegin() override;

    /// Picture control `Image1`(index): 0 is the picture on display, 1..10
    /// are the hidden slide pictures. nullptr for any other index.
    QLabel *Image1(int index) const;
    /// The slide that the next tick of Timer1 puts on display, 1..10.
    int pictureIndex() const { return m_pictureIndex; }
    /// True once the pictures are loaded and OK is offered.
    bool isLoaded() const { return m_loaded; }
    /// The slide-show timer (250 ms, running once the window has loaded).
    const QTimer &Timer1() const { return m_timer1; }

public slots:
    /// One tick of the slide show: shows picture `pictureIndex()` and moves
    /// the index on, from 10 back to 1.
    void Timer1_Timer();
    /// The OK button (ignored until the window has loaded).
    void cmdOK_Click();

signals:
    /// OK was pressed: the application should open its main window now.
    void okClicked();
    /// The splash was closed other than through OK.
    void closedWithoutOk();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void finishLoading();
    void closeAboutWindows();
    QFrame *addLine(const QString &name, const QRect &geometry);

    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label3 = nullptr;
    QPushButton *m_cmdOK = nullptr;
    /// Image1(0) is the picture on display, Image1(1..10) the slides.
    std::array<QLabel *, kSlideCount + 1> m_image1 = {};
    QTimer m_timer1;
    qint16 m_pictureIndex = 1;
    bool m_loaded = false;
    bool m_okPressed = false;
};

} // namespace zev
