#pragma once

#include "scoring/ScoreCandidates.h"

#include <QDialog>
#include <QLocale>
#include <functional>
#include <map>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zev {

class DialogService;

/// Index > Score Candidates...: which constructed index scores the
/// candidates, where the candidates come from (a file, the clipboard, or the
/// genotype means of an imported trial when there are some) and how many are
/// selected (as many as the index's intensity selects, a proportion in
/// percent, or a number). OK reads the candidates, checks them against the
/// chosen index (a column for every criterion trait, a selection that keeps
/// 1 to N) and the entries; a problem is told with a warning and the dialog
/// stays open with every choice as it was.
///
/// The default rule keeps round(p · N) of the N candidates, never fewer than
/// one, where p is the proportion of a large population that the index's
/// intensity stands for; the note under it gives p and, once the candidates
/// are known, the number kept and the intensity it is expected to reach.
class ScoreCandidatesDialog : public QDialog {
    Q_OBJECT

public:
    /// What the breeder chose.
    struct Choice {
        IndexKind kind;
        CandidateSource source;
        KeepRule keep;
    };

    /// indices holds at least one index; `preferred` is chosen first when it
    /// is there. trialMeans, when set, are offered (and chosen first).
    /// The dialog service must outlive the dialog.
    ScoreCandidatesDialog(DialogService &dialogs, const QLocale &locale,
                          const std::map<IndexKind, ConstructedIndex> &indices, IndexKind preferred,
                          std::optional<CandidateTable> trialMeans, QWidget *parent = nullptr);

    /// After OK: the choice.
    const std::optional<Choice> &choice() const { return m_choice; }

    void accept() override;

private:
    QWidget *createIndexRow(const std::map<IndexKind, ConstructedIndex> &indices, IndexKind preferred);
    QWidget *createSourceFrame();
    QWidget *createKeepFrame();
    void chooseFile();
    void updateIntensityOption();
    /// Up to how large a file is read to count its candidates for the note
    /// on the intensity: 16 MiB.
    static constexpr qint64 kCountedFileBytes = 16 * 1024 * 1024;
    std::optional<int> candidateCount() const;
    std::optional<CandidateTable> readTable(const CandidateSource &source, QString *refusal) const;
    IndexKind chosenKind() const;
    std::optional<CandidateSource> readSource();
    std::optional<KeepRule> readKeepRule();
    void refuse(const QString &text, QWidget *focus);

    DialogService &m_dialogs;
    QLocale m_locale;
    std::map<IndexKind, ConstructedIndex> m_indices;
    std::optional<CandidateTable> m_trialMeans;
    std::optional<Choice> m_choice;

    QComboBox *m_cboIndex = nullptr;
    QRadioButton *m_optFile = nullptr;
    QRadioButton *m_optClipboard = nullptr;
    QRadioButton *m_optTrial = nullptr;
    QLineEdit *m_txtFile = nullptr;
    QPushButton *m_cmdBrowse = nullptr;
    QRadioButton *m_optKeepIntensity = nullptr;
    QLabel *m_lblKeepIntensity = nullptr;
    QRadioButton *m_optKeepProportion = nullptr;
    QRadioButton *m_optKeepNumber = nullptr;
    QLineEdit *m_txtKeepProportion = nullptr;
    QLineEdit *m_txtKeepNumber = nullptr;
};

} // namespace zev
