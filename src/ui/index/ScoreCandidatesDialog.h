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
/// selected (as many as give the index's intensity, a proportion in
/// percent, or a number). OK reads the candidates' text and checks the
/// entries; a problem is told with a message and the dialog stays open.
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
    IndexKind chosenKind() const;
    std::optional<CandidateSource> readSource();
    std::optional<KeepRule> readKeepRule();
    void refuse(const QString &text, QWidget *focus);

    DialogService &m_dialogs;
    QLocale m_locale;
    std::map<IndexKind, double> m_intensities;
    std::optional<CandidateTable> m_trialMeans;
    std::optional<Choice> m_choice;

    QComboBox *m_cboIndex = nullptr;
    QRadioButton *m_optFile = nullptr;
    QRadioButton *m_optClipboard = nullptr;
    QRadioButton *m_optTrial = nullptr;
    QLineEdit *m_txtFile = nullptr;
    QPushButton *m_cmdBrowse = nullptr;
    QRadioButton *m_optKeepIntensity = nullptr;
    QRadioButton *m_optKeepProportion = nullptr;
    QRadioButton *m_optKeepNumber = nullptr;
    QLineEdit *m_txtKeepProportion = nullptr;
    QLineEdit *m_txtKeepNumber = nullptr;
};

} // namespace zev
