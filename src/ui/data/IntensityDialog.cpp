/*
 * A dialog that turns a proportion selected, in percent, and an optional number of candidates into
 * a selection intensity. Every edit of either box calls updatePreview, which runs read() and shows
 * either the value or the reason there is none. OK runs read() again: if it gives no value, the
 * reason appears in a message and the dialog stays open; otherwise the value is stored as locale
 * text and the dialog closes.
 */
#include "IntensityDialog.h"

#include "common/EstimateNumberFormat.h"
#include "common/NumberText.h"
#include "scoring/SelectionIntensity.h"
#include "ui/shell/DialogService.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace zev {

namespace {

const QString kTitle = QStringLiteral("Intensity of Selection");

} // namespace

IntensityDialog::IntensityDialog(DialogService &dialogs, const QLocale &locale, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_locale(locale)
{
    setObjectName(QStringLiteral("dlgIntensity"));
    setWindowTitle(QStringLiteral("Intensity from the Proportion Selected"));

    m_txtProportion = new QLineEdit(this);
    m_txtProportion->setObjectName(QStringLiteral("txtProportion"));
    m_txtProportion->setAccessibleName(QStringLiteral("Proportion selected in percent"));
    m_txtCandidates = new QLineEdit(this);
    m_txtCandidates->setObjectName(QStringLiteral("txtCandidates"));
    m_txtCandidates->setAccessibleName(QStringLiteral("Number of candidates, empty for a large population"));
    m_lblIntensity = new QLabel(this);
    m_lblIntensity->setObjectName(QStringLiteral("lblIntensity"));
    m_lblIntensity->setAccessibleName(QStringLiteral("Selection intensity"));
    m_lblIntensity->setWordWrap(true);
    // About forty digit widths, enough room for the longer refusal texts to wrap instead of
    // resizing the dialog.
    m_lblIntensity->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 40);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Proportion selected (%):"), m_txtProportion);
    form->addRow(QStringLiteral("&Number of candidates (optional):"), m_txtCandidates);
    form->addRow(QStringLiteral("Selection intensity:"), m_lblIntensity);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &IntensityDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &IntensityDialog::reject);

    auto *explanation = new QLabel(QStringLiteral("The intensity is the mean of the selected, in phenotypic "
                                                  "standard deviations above the mean of all candidates. With the "
                                                  "number of candidates it is the expected mean of the best of them."),
                                   this);
    explanation->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(m_txtProportion, &QLineEdit::textChanged, this, &IntensityDialog::updatePreview);
    connect(m_txtCandidates, &QLineEdit::textChanged, this, &IntensityDialog::updatePreview);
    // Fills the label once at start, when both boxes are empty and the proportion refusal is
    // shown.
    updatePreview();
}

IntensityDialog::Reading IntensityDialog::read() const
{
    const NumberText numbers(m_locale);
    const QString proportion = m_txtProportion->text().trimmed();
    if (!numbers.isNumeric(proportion))
        return {std::nullopt,
                QStringLiteral("Enter the proportion selected in percent, for example 10 to keep the "
                               "best tenth.")};
    // The text is in percent: "10" gives p = 0.10.
    const double p = numbers.toReal(proportion) / 100.0;
    std::optional<int> candidates;
    const QString count = m_txtCandidates->text().trimmed();
    if (!count.isEmpty()) {
        // Text that is not a number becomes -1, so it falls into the same refusal as a negative
        // count.
        const double n = numbers.isNumeric(count) ? numbers.toReal(count) : -1.0;
        // This refuses fractions such as "12.5", negatives, and values that would overflow the int
        // cast below. Zero passes this check and is left to SelectionIntensity::refusal.
        if (n != std::floor(n) || n < 0.0 || n > std::numeric_limits<int>::max())
            return {std::nullopt,
                    QStringLiteral("The number of candidates must be a whole number, or left empty "
                                   "for a large population.")};
        candidates = static_cast<int>(n);
    }
    // An empty refusal means the proportion and the count are acceptable together.
    const QString refusal = SelectionIntensity::refusal(p, candidates);
    if (!refusal.isEmpty())
        return {std::nullopt, refusal};
    return {SelectionIntensity::of(p, candidates), QString()};
}

// Four decimals, as tables of intensities give them; OK writes the full
// precision into the box.
QString IntensityDialog::previewText() const
{
    const Reading reading = read();
    return reading.intensity ? EstimateNumberFormat(m_locale).fixed(*reading.intensity, kPreviewDecimals) : reading.refusal;
}

void IntensityDialog::updatePreview()
{
    // A screen reader announces the label by its name and reads the value
    // (or the reason there is none) as its description.
    m_lblIntensity->setText(previewText());
    m_lblIntensity->setAccessibleDescription(m_lblIntensity->text());
}

void IntensityDialog::accept()
{
    const Reading reading = read();
    // A refused reading keeps the dialog open and moves the focus to the proportion box.
    if (!reading.intensity) {
        m_dialogs.message(this, Message{kTitle, reading.refusal, MessageIcon::Warning, MessageButtons::Ok});
        m_txtProportion->setFocus();
        return;
    }
    m_intensityText = NumberText(m_locale).toText(*reading.intensity);
    QDialog::accept();
}

} // namespace zev
