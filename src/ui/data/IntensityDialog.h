#pragma once

#include <QDialog>
#include <QLocale>
#include <optional>

class QLabel;
class QLineEdit;

namespace zev {

class DialogService;

/// The "%..." dialog beside the Data window's Intensity of Selection: the
/// breeder types the proportion selected in percent and, when known, the
/// number of candidates, sees the intensity to four decimals, and OK gives it
/// at full precision in the general number text. A proportion that is not more than
/// 0 % and less than 100 %, a number of candidates that is not a whole
/// number of at least 1, or a selection that keeps no candidate is refused
/// with a message and the dialog stays open.
class IntensityDialog : public QDialog {
    Q_OBJECT

public:
    /// The decimals of the intensity the dialog shows.
    static constexpr int kPreviewDecimals = 4;

    /// Numbers are read and written in `locale`. The dialog service shows the
    /// refusals and must outlive the dialog.
    IntensityDialog(DialogService &dialogs, const QLocale &locale, QWidget *parent = nullptr);

    /// After OK: the intensity in the general number text.
    QString intensityText() const { return m_intensityText; }

    QLineEdit *proportionBox() const { return m_txtProportion; }
    QLineEdit *candidatesBox() const { return m_txtCandidates; }
    /// The intensity the boxes give, to four decimals, or why they give none.
    QString previewText() const;

    void accept() override;

private:
    struct Reading {
        std::optional<double> intensity;
        QString refusal;
    };
    /// The boxes read and checked.
    Reading read() const;
    void updatePreview();

    DialogService &m_dialogs;
    QLocale m_locale;
    QLineEdit *m_txtProportion = nullptr;
    QLineEdit *m_txtCandidates = nullptr;
    QLabel *m_lblIntensity = nullptr;
    QString m_intensityText;
};

} // namespace zev
