#pragma once

#include <QLineEdit>

class QFontMetrics;
class QPaintEvent;

namespace zev {

/// A box of the "Result Data" tab: it holds one result in the general text
/// form (up to 15 significant digits, exponent form for tiny and huge
/// magnitudes), written by the constructions and read back by the report.
///
/// The box is read-only. Its text is never changed for display; when it is
/// too long for the box, the box shows it shortened with an ellipsis but
/// always with its leading digits and its exponent (2.0278…E-06, never a
/// bare 2.0278), and the whole text as its tool-tip.
class ResultBox : public QLineEdit {
    Q_OBJECT

public:
    explicit ResultBox(QWidget *parent = nullptr);

    /// The text as the box shows it in `width` pixels: the text itself when
    /// it fits; otherwise the mantissa cut short with "…", followed by the
    /// whole exponent when there is one.
    static QString shortened(const QString &text, const QFontMetrics &metrics, int width);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zev
