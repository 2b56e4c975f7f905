/*
 * Lets the breeder choose which constructed index scores a set of candidates, where the candidates
 * come from (the imported trial's genotype means, a file or the clipboard) and how many to keep
 * (as the index's intensity selects, a percentage or a count). A change of index, source or file
 * name reruns updateIntensityOption, which rewrites the intensity option and, when the source can
 * be counted without prompting, tells how many that rule keeps. accept reads the keep rule, then
 * the source, then the table, and ranks it against the chosen index; only when every step succeeds
 * does it store m_choice and close, while any failure goes through refuse and leaves the dialog
 * open.
 */
#include "ScoreCandidatesDialog.h"

#include "common/EstimateNumberFormat.h"
#include "common/NumberText.h"
#include "report/ReportKind.h"
#include "scoring/CandidateTableReader.h"
#include "scoring/SelectionIntensity.h"
#include "ui/shell/DialogService.h"
#include "ui/shell/ReadingProgress.h"
#include "ui/shell/WindowUtilities.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace zev {

namespace {

// The index kinds as the Index window's options name them.
QString kindName(IndexKind kind)
{
    // IndexKind::All falls through to an empty name.
    switch (kind) {
    case IndexKind::General:
        return QStringLiteral("General Selection Index");
    case IndexKind::CompletelyRestricted:
        return QStringLiteral("Completely Restricted Selection Index");
    case IndexKind::PartiallyRestricted:
        return QStringLiteral("Partially Restricted Selection Index");
    case IndexKind::DesiredGain:
        return QStringLiteral("Selection Index with Desired Genetic Gain");
    case IndexKind::All:
        break;
    }
    return QString();
}

QRadioButton *option(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QRadioButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

ScoreCandidatesDialog::ScoreCandidatesDialog(DialogService &dialogs, const QLocale &locale,
                                             const std::map<IndexKind, ConstructedIndex> &indices, IndexKind preferred,
                                             std::optional<CandidateTable> trialMeans, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_locale(locale), m_indices(indices), m_trialMeans(std::move(trialMeans))
{
    setObjectName(QStringLiteral("dlgScoreCandidates"));
    setWindowTitle(QStringLiteral("Score Candidates"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ScoreCandidatesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ScoreCandidatesDialog::reject);

    auto *layout = new QVBoxLayout(this);
    // The index row and the source frame connect signals that can fire before the keep frame
    // exists; updateIntensityOption returns early while m_lblKeepIntensity is null, and the call
    // after the layout fills in the intensity option once every control is in place.
    layout->addWidget(createIndexRow(indices, preferred));
    layout->addWidget(createSourceFrame());
    layout->addWidget(createKeepFrame());
    layout->addWidget(buttons);
    updateIntensityOption();
}

QWidget *ScoreCandidatesDialog::createIndexRow(const std::map<IndexKind, ConstructedIndex> &indices,
                                               IndexKind preferred)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_cboIndex = new QComboBox(row);
    m_cboIndex->setObjectName(QStringLiteral("cboIndex"));
    m_cboIndex->setAccessibleName(QStringLiteral("Index that scores the candidates"));
    // std::map gives the kinds in key order; each item carries its kind as an int for chosenKind.
    // If `preferred` is not among them, the combo stays on its first item.
    for (const auto &[kind, index] : indices) {
        m_cboIndex->addItem(kindName(kind), static_cast<int>(kind));
        if (kind == preferred)
            m_cboIndex->setCurrentIndex(m_cboIndex->count() - 1);
    }
    auto *label = new QLabel(QStringLiteral("&Index:"), row);
    label->setBuddy(m_cboIndex);
    layout->addWidget(label);
    layout->addWidget(m_cboIndex, 1);
    // Connected after the loop, so choosing `preferred` above does not run the update early.
    connect(m_cboIndex, &QComboBox::currentIndexChanged, this, &ScoreCandidatesDialog::updateIntensityOption);
    return row;
}

QWidget *ScoreCandidatesDialog::createSourceFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Candidates"), this);
    frame->setObjectName(QStringLiteral("fraCandidates"));
    m_optTrial = option(QStringLiteral("optTrial"), QStringLiteral("Genotype means of the imported &trial"), frame);
    m_optFile = option(QStringLiteral("optFile"), QStringLiteral("From a &file:"), frame);
    m_optClipboard = option(QStringLiteral("optClipboard"), QStringLiteral("From the &clipboard"), frame);
    m_txtFile = namedEntryBox(QStringLiteral("txtFile"), QStringLiteral("Candidate file"), frame);
    m_cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), frame);
    m_cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    m_cmdBrowse->setAccessibleName(QStringLiteral("Choose the candidate file"));
    m_cmdBrowse->setAutoDefault(false);
    connect(m_cmdBrowse, &QPushButton::clicked, this, &ScoreCandidatesDialog::chooseFile);
    // textEdited fires only for the breeder's own typing, so the setText in chooseFile does not
    // reach this, and chooseFile checks the file option itself.
    connect(m_txtFile, &QLineEdit::textEdited, m_optFile, [this] { m_optFile->setChecked(true); });
    // The note counts the candidates once the box names a file that is there.
    connect(m_txtFile, &QLineEdit::textChanged, this, &ScoreCandidatesDialog::updateIntensityOption);
    for (QRadioButton *source : {m_optTrial, m_optFile, m_optClipboard})
        connect(source, &QRadioButton::toggled, this, &ScoreCandidatesDialog::updateIntensityOption);

    // Without trial means the trial option is disabled and the file option starts checked instead.
    m_optTrial->setEnabled(m_trialMeans.has_value());
    (m_trialMeans ? m_optTrial : m_optFile)->setChecked(true);

    auto *hint = new QLabel(QStringLiteral("A table with a heading line: the identifier first, then a column for "
                                           "each criterion trait, named as the data set names the traits (or by "
                                           "number)."),
                            frame);
    hint->setWordWrap(true);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(m_optTrial, 0, 0, 1, 3);
    grid->addWidget(m_optFile, 1, 0);
    grid->addWidget(m_txtFile, 1, 1);
    grid->addWidget(m_cmdBrowse, 1, 2);
    grid->addWidget(m_optClipboard, 2, 0, 1, 3);
    grid->addWidget(hint, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget *ScoreCandidatesDialog::createKeepFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Select"), this);
    frame->setObjectName(QStringLiteral("fraKeep"));
    // Left without text here; updateIntensityOption writes it with the chosen index's intensity.
    m_optKeepIntensity = option(QStringLiteral("optKeepIntensity"), QString(), frame);
    m_optKeepProportion =
        option(QStringLiteral("optKeepProportion"), QStringLiteral("The best &proportion (%):"), frame);
    m_optKeepNumber = option(QStringLiteral("optKeepNumber"), QStringLiteral("The best &number:"), frame);
    m_txtKeepProportion =
        namedEntryBox(QStringLiteral("txtKeepProportion"), QStringLiteral("Proportion selected in percent"), frame);
    m_txtKeepNumber =
        namedEntryBox(QStringLiteral("txtKeepNumber"), QStringLiteral("Number of candidates selected"), frame);
    connect(m_txtKeepProportion, &QLineEdit::textEdited, m_optKeepProportion,
            [this] { m_optKeepProportion->setChecked(true); });
    connect(m_txtKeepNumber, &QLineEdit::textEdited, m_optKeepNumber, [this] { m_optKeepNumber->setChecked(true); });
    m_optKeepIntensity->setChecked(true);
    m_lblKeepIntensity = new QLabel(frame);
    m_lblKeepIntensity->setObjectName(QStringLiteral("lblKeepIntensity"));
    m_lblKeepIntensity->setWordWrap(true);
    m_lblKeepIntensity->setBuddy(m_optKeepIntensity);
    // Under the option's text, as its second line.
    m_lblKeepIntensity->setContentsMargins(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                                               + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing),
                                           0, 0, 0);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(m_optKeepIntensity, 0, 0, 1, 2);
    grid->addWidget(m_lblKeepIntensity, 1, 0, 1, 2);
    grid->addWidget(m_optKeepProportion, 2, 0);
    grid->addWidget(m_txtKeepProportion, 2, 1);
    grid->addWidget(m_optKeepNumber, 3, 0);
    grid->addWidget(m_txtKeepNumber, 3, 1);
    grid->setColumnStretch(1, 1);
    return frame;
}

IndexKind ScoreCandidatesDialog::chosenKind() const
{
    return static_cast<IndexKind>(m_cboIndex->currentData().toInt());
}

// The first option names the intensity of the chosen index and the
// proportion p of a large population it selects; the note under it says how
// many that keeps of these candidates, round(p · N) and at least one, and
// the intensity the best of them are expected to reach (KeepRule::ofIntensity).
void ScoreCandidatesDialog::updateIntensityOption()
{
    if (!m_lblKeepIntensity)
        return; // while the dialog is being built
    const auto found = m_indices.find(chosenKind());
    // A kind missing from m_indices counts as intensity 0, which takes the branch below asking for
    // a count.
    const double intensity = found == m_indices.end() ? 0.0 : found->second.result.intensity;
    m_optKeepIntensity->setText(
        QStringLiteral("As many as the index's &intensity, %1, selects").arg(EstimateNumberFormat(m_locale).significant(intensity)));
    // The negated test catches NaN as well as zero and negative values; infinity is caught by
    // isfinite.
    if (!(intensity > 0.0) || !std::isfinite(intensity)) {
        m_lblKeepIntensity->setText(
            QStringLiteral("No proportion selected gives this intensity: say how many to keep."));
        m_optKeepIntensity->setAccessibleDescription(m_lblKeepIntensity->text());
        return;
    }
    // The proportion is shown as a percentage to 4 significant digits, so a proportion of 0.1
    // reads as 10.
    const QString percent = EstimateNumberFormat(m_locale).significant(100.0 * KeepRule::proportionOfIntensity(intensity), 4);
    QString note = QStringLiteral("The best %1 % of a large population: round(%1 % × N) of the N candidates, "
                                  "at least one")
                       .arg(percent);
    QString refusal;
    const std::optional<int> candidates = candidateCount();
    // A count is asked for only with at least one candidate; a refusal from keptOf is not shown
    // here, and the note then falls back to its general sentence.
    const std::optional<int> kept = candidates && *candidates >= 1
        ? KeepRule::ofIntensity().keptOf(*candidates, intensity, &refusal)
        : std::nullopt;
    if (kept) {
        note += QStringLiteral(": here %1 of %2, expected intensity %3.")
                    .arg(*kept)
                    .arg(*candidates)
                    .arg(EstimateNumberFormat(m_locale).fixed(SelectionIntensity::forCandidates(*kept, *candidates), 3));
    } else {
        note += QStringLiteral(". The report gives the intensity these candidates are expected to reach.");
    }
    m_lblKeepIntensity->setText(note);
    m_optKeepIntensity->setAccessibleDescription(note);
}

// How many candidates the chosen source holds, when it can be read without
// a word to the breeder; nothing while that is not known.
std::optional<int> ScoreCandidatesDialog::candidateCount() const
{
    // The trial's means are already a table, so their count is read directly.
    if (m_optTrial->isChecked() && m_trialMeans)
        return m_trialMeans->size();
    std::optional<CandidateSource> source;
    QString ignored;
    if (m_optClipboard->isChecked()) {
        // The clipboard is read afresh each time the note is updated.
        source = CandidateSource::fromText(QGuiApplication::clipboard()->text(), QStringLiteral("the clipboard"));
    } else {
        // A large file (a programme's whole export) is not read for the
        // note: the reading would hold up every keystroke in the file's box.
        const QString path = m_txtFile->text().trimmed();
        const QFileInfo file(path);
        // A missing path, something that is not a file, or a file over kCountedFileBytes gives no
        // count rather than a message.
        if (path.isEmpty() || !file.isFile() || file.size() > kCountedFileBytes)
            return std::nullopt;
        source = CandidateSource::fromFile(path, &ignored);
    }
    // Read errors land in `ignored`; the note simply has no count.
    const std::optional<CandidateTable> table = source ? readTable(*source, &ignored) : std::nullopt;
    return table ? std::optional<int>(table->size()) : std::nullopt;
}

std::optional<CandidateTable> ScoreCandidatesDialog::readTable(const CandidateSource &source, QString *refusal) const
{
    // A source that already holds a table is returned as it is; file and text sources are parsed
    // against the chosen index's trait names, so the same file can pass for one index and be
    // refused for another.
    if (source.table)
        return source.table;
    if (source.file)
        return CandidateTableReader::read(*source.file, m_indices.at(chosenKind()).traitNames, source.description,
                                          m_locale, refusal);
    return CandidateTableReader::read(source.text, m_indices.at(chosenKind()).traitNames, source.description, m_locale,
                                      refusal);
}

void ScoreCandidatesDialog::chooseFile()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Candidates");
    request.filters = {QStringLiteral("Tables (*.csv *.txt *.tsv)"), QStringLiteral("All Files (*)")};
    request.fileName = m_txtFile->text();
    // An empty path means the file dialog was cancelled; the box keeps its text.
    const QString path = m_dialogs.openFileName(this, request);
    if (path.isEmpty())
        return;
    m_txtFile->setText(path);
    m_optFile->setChecked(true);
    updateIntensityOption();
}

void ScoreCandidatesDialog::refuse(const QString &text, QWidget *focus)
{
    // The message is modal to this dialog; focus then goes to the box the breeder should correct,
    // when there is one.
    m_dialogs.message(this, scoringRefused(text));
    // The dialog stays as it was, its choices kept, for the breeder to mend.
    if (focus)
        focus->setFocus();
}

std::optional<CandidateSource> ScoreCandidatesDialog::readSource()
{
    // Sources are tried in the order trial, clipboard, file, matching which option is checked.
    if (m_optTrial->isChecked() && m_trialMeans)
        return CandidateSource::fromTable(*m_trialMeans);
    if (m_optClipboard->isChecked()) {
        const QString text = QGuiApplication::clipboard()->text();
        // Whitespace-only text is refused before parsing; no box is focused because the breeder
        // must copy elsewhere.
        if (text.trimmed().isEmpty()) {
            refuse(QStringLiteral("The clipboard holds no text: copy the table of candidates first."), nullptr);
            return std::nullopt;
        }
        return CandidateSource::fromText(text, QStringLiteral("the clipboard"));
    }
    const QString path = m_txtFile->text().trimmed();
    if (path.isEmpty()) {
        refuse(QStringLiteral("Choose the file that holds the candidates."), m_txtFile);
        return std::nullopt;
    }
    QString error;
    std::optional<CandidateSource> source = CandidateSource::fromFile(path, &error);
    // fromFile's own error text becomes the refusal.
    if (!source)
        refuse(error, m_txtFile);
    return source;
}

std::optional<KeepRule> ScoreCandidatesDialog::readKeepRule()
{
    // The intensity rule needs no typed value.
    if (m_optKeepIntensity->isChecked())
        return KeepRule::ofIntensity();
    const NumberText numbers(m_locale);
    if (m_optKeepProportion->isChecked()) {
        const QString text = m_txtKeepProportion->text().trimmed();
        // Only the numeric form is checked here; 10 becomes the proportion 0.1.
        if (!numbers.isNumeric(text)) {
            refuse(QStringLiteral("Enter the proportion selected in percent, for example 10 to keep the best tenth."),
                   m_txtKeepProportion);
            return std::nullopt;
        }
        return KeepRule::proportion(numbers.toReal(text) / 100.0);
    }
    const QString text = m_txtKeepNumber->text().trimmed();
    // Text that is not a number counts as 0, so it fails the same test as too small a count.
    const double kept = numbers.isNumeric(text) ? numbers.toReal(text) : 0.0;
    // Refuses counts below 1, fractions such as 2.5 (floor 2), and counts above 1e9, which keeps
    // the cast to int in range.
    if (kept < 1.0 || kept != std::floor(kept) || kept > 1e9) {
        refuse(QStringLiteral("Enter how many candidates to select: a whole number of at least 1."), m_txtKeepNumber);
        return std::nullopt;
    }
    return KeepRule::count(static_cast<int>(kept));
}

// The candidates are read and checked against the chosen index here, while
// the breeder can still change the file, the index or the rule: a table
// without a column for a criterion trait, or a selection of none or too
// many, is refused with the dialog open.
void ScoreCandidatesDialog::accept()
{
    // The rule is read before the source, so a bad rule is refused without reading any file.
    const std::optional<KeepRule> keep = readKeepRule();
    if (!keep)
        return;
    std::optional<CandidateSource> source = readSource();
    if (!source)
        return;
    // A large file shows its reading after half a second, with Cancel;
    // cancelled, the dialog stays as it was.
    ReadingProgress progress(this, windowTitle(), QStringLiteral("the candidates"));
    // The progress callback is attached only for the read and detached right after, so no later
    // read reports to it.
    if (source->file)
        source->file->setProgress(progress.callback());
    QString refusal;
    std::optional<CandidateTable> table = readTable(*source, &refusal);
    if (source->file)
        source->file->setProgress(nullptr);
    // A cancelled read returns quietly, with no message.
    if (progress.cancelled())
        return;
    const ConstructedIndex &index = m_indices.at(chosenKind());
    // Any refusal from reading, from keptOf or from ranking ends in the same `refusal` text.
    const std::optional<int> kept =
        table ? keep->keptOf(table->size(), index.result.intensity, &refusal) : std::nullopt;
    // The short-circuit reaches rank only when kept has a value, which needs a table, so *table is
    // valid there.
    if (!kept || !CandidateRanking::rank(*table, index.result, *kept, index.traitNames, &refusal)) {
        // Focus goes to the file box only when the file was the source.
        refuse(refusal, m_optFile->isChecked() ? static_cast<QWidget *>(m_txtFile) : nullptr);
        return;
    }
    // The choice keeps the table already read, as a table source, together with the chosen kind
    // and rule.
    m_choice = Choice{chosenKind(), CandidateSource::fromTable(std::move(*table)), *keep};
    QDialog::accept();
}

} // namespace zev
