/*
 * Runs the Data window's data-set-level commands against frmDataGrd, the DialogService, the first
 * result document and the Index window model. The Index window is reached only through a callback,
 * each time it is needed. Enter and Show Parameters read the grids through DataSetNumbers. Save
 * and Open go through DataSetFile and share the window's FileDialogRequest: setDataSetFilters,
 * proposeDataSetName and rememberPath adjust its filters, name and suffix before and after each
 * file dialog.
 */
#include "DataSetCommands.h"

#include "DataChecksQuestion.h"
#include "frmDataGrd.h"
#include "common/IndexWindowModel.h"
#include "common/ResultDocument.h"
#include "dataset/DataSetFile.h"
#include "dataset/DataSetNumbers.h"
#include "dataset/ParametersDataSet.h"
#include "dataset/ParametersReport.h"
#include "construction/LoadDataChecks.h"

#include <QDir>
#include <QFileInfo>

namespace zev {

// The default runner uses a modal exec(); a test can replace it through setParametersDialogRunner.
DataSetCommands::DataSetCommands(frmDataGrd &window, DialogService &dialogs, ResultDocumentSource &documents,
                                 std::function<IndexWindowModel &()> indexWindow)
    : m_window(window), m_dialogs(dialogs), m_documents(documents), m_indexWindow(std::move(indexWindow)),
      m_runParametersDialog([](ParametersDialog &dialog) { return dialog.exec() == QDialog::Accepted; })
{}

void DataSetCommands::showMessage(const QString &text, MessageIcon icon)
{
    m_dialogs.message(&m_window, Message{kAppTitle, text, icon, MessageButtons::Ok});
}

std::optional<GeneticParameters> DataSetCommands::gridParameters() const
{
    QString why;
    // The reason text is discarded: grids that do not read simply give the dialog no starting
    // values.
    const std::optional<CovarianceMatrices> matrices = DataSetNumbers::read(m_window.dataSetTexts(), QLocale(), &why);
    if (!matrices)
        return std::nullopt;
    GeneticParameters parameters = GeneticParameters::fromCovariances(*matrices);
    parameters.traitNames = m_window.traitNames();
    return parameters;
}

void DataSetCommands::enterParameters()
{
    const QLocale locale;
    ParametersDialog dialog(m_dialogs, m_window.fileDialog(), locale, &m_window);
    if (const std::optional<GeneticParameters> start = gridParameters())
        dialog.setParameters(*start);
    // Both Cancel and an OK that yields no parameters leave the grids untouched.
    if (!m_runParametersDialog(dialog) || !dialog.parameters())
        return;
    m_window.setMatrices(parametersDataSet(*dialog.parameters(), locale));
}

void DataSetCommands::showParameters()
{
    const QLocale locale;
    QString why;
    // Unlike gridParameters, the reason is kept here and shown in the message when the grids do
    // not read.
    const std::optional<CovarianceMatrices> matrices = DataSetNumbers::read(m_window.dataSetTexts(), locale, &why);
    if (!matrices) {
        showMessage(QStringLiteral("The parameters cannot be worked out. ") + why, MessageIcon::Warning);
        return;
    }
    GeneticParameters parameters = GeneticParameters::fromCovariances(*matrices);
    parameters.traitNames = m_window.traitNames();
    m_documents.firstResultDocument().appendText(ParametersReport::compose(parameters, locale));
    showMessage(QStringLiteral("The genetic parameters of the %1 traits are appended to the result document.")
                    .arg(parameters.traitCount()));
}

void DataSetCommands::setDataSetFilters()
{
    FileDialogRequest &request = m_window.fileDialog();
    request.filters =
        QStringList{QStringLiteral("ZEV Data Sets (*.%1)").arg(DataSetFile::suffix()), QStringLiteral("All Files (*)")};
    // Clearing the selected filter stops a filter chosen for another kind of file from carrying
    // over into the data set dialog.
    request.selectedFilter.clear();
    request.defaultSuffix = DataSetFile::suffix();
}

// The window's file dialogs share their last folder and name, which may be
// a parameters or matrix file just read: its name with the data set's
// suffix is proposed instead ("dairy-parameters.csv" → "dairy-parameters.zevset").
void DataSetCommands::proposeDataSetName()
{
    FileDialogRequest &request = m_window.fileDialog();
    const QFileInfo last(request.fileName);
    // An empty name is left alone, and so is a name that already ends in the data set suffix; the
    // comparison ignores case, so "HERD.ZEVSET" stays as it is.
    if (!last.fileName().isEmpty() && last.suffix().compare(DataSetFile::suffix(), Qt::CaseInsensitive) != 0)
        request.fileName = last.completeBaseName() + QLatin1Char('.') + DataSetFile::suffix();
}

void DataSetCommands::rememberPath(const QString &path)
{
    const QFileInfo info(path);
    // The folder is the session's (SessionFolderDialogs); the name is kept.
    m_window.fileDialog().fileName = info.fileName();
}

void DataSetCommands::saveDataSet()
{
    const QLocale locale;
    SavedDataSet set;
    set.data = m_window.dataSetTexts();
    // The total is checked before any dialog opens, so the breeder is not asked for a path that
    // cannot be used.
    if (!DataSetNumbers::traitCount(set.data.total, locale)) {
        showMessage(QStringLiteral("Enter the total number of traits, from 1 to %1, before saving the data set.")
                        .arg(kMaxTraits),
                    MessageIcon::Warning);
        return;
    }
    setDataSetFilters();
    proposeDataSetName();
    const QString path = m_dialogs.saveFileName(&m_window, m_window.fileDialog());
    if (path.isEmpty())
        return;
    // The name is remembered before writing, so a failed save still proposes it next time.
    rememberPath(path);
    // The Index window's request is saved together with the data.
    set.request = IndexRequest::of(m_indexWindow());
    QString why;
    if (!DataSetFile::write(path, set, locale, &why)) {
        showMessage(QStringLiteral("The data set could not be saved to %1: %2.").arg(path, why), MessageIcon::Critical);
        return;
    }
    m_window.setDataSetFile(QFileInfo(path).fileName());
    emit m_window.statusNote(QStringLiteral("Data set saved to ") + QDir::toNativeSeparators(path));
}

void DataSetCommands::openDataSet()
{
    const QLocale locale;
    setDataSetFilters();
    const QString path = m_dialogs.openFileName(&m_window, m_window.fileDialog());
    if (path.isEmpty())
        return;
    rememberPath(path);
    QString why;
    const std::optional<SavedDataSet> set = DataSetFile::read(path, locale, &why);
    if (!set) {
        showMessage(why, MessageIcon::Critical);
        return;
    }
    // The checks run before either window changes, so a No or an unreadable file leaves both
    // windows as they were.
    if (!dataChecksAllow(&m_window, m_dialogs, set->data, locale, loadAnywayQuestion))
        return;
    // Both windows as Load Data leaves them: the Data window's texts copied
    // into the Index window, and the request beside them.
    m_window.setDataSet(set->data);
    m_window.setDataSetFile(QFileInfo(path).fileName());
    IndexWindowModel &index = m_indexWindow();
    // Reads the texts back from the window after setDataSet, so the Index window gets exactly what
    // the Data window now holds.
    loadDataSet(index, m_window.dataSetTexts());
    set->request.applyTo(index);
    // Emitted after both windows and the request are filled in.
    emit m_window.dataSetLoaded();
    const QString note = QStringLiteral("Data on %1 traits are loaded successfully from the data set %2")
                             .arg(set->data.total, QFileInfo(path).fileName());
    m_documents.firstResultDocument().appendText(kCrLf + kCrLf + note);
    showMessage(note);
    // The Data window closes only after the whole load has succeeded.
    m_window.hide();
}

} // namespace zev
