#pragma once

#include "checks/DataProblem.h"
#include "common/Message.h"
#include "dataset/DataSetTexts.h"

#include <QLocale>
#include <functional>
#include <vector>

class QWidget;

namespace zev {

class DialogService;

/// The question asked when a data set fails the data checks: the problems
/// and whether to go on (Yes goes on).
using DataChecksQuestion = std::function<Message(const std::vector<DataProblem> &problems)>;

/// Whether a data set about to enter the windows as a whole (from the
/// parameters dialog, or a data set file) may: the data checks judge its P
/// and G together (DataChecks::dataSet, read as Load Data reads them), since
/// a set of correlations can each be valid and together impossible. When
/// they find a problem the breeder is asked `question`. True when nothing
/// was found or the breeder answers Yes. A data set whose total or cells do
/// not read as numbers is not judged, as with Load Data.
bool dataChecksAllow(QWidget *parent, DialogService &dialogs, const DataSetTexts &data, const QLocale &locale,
                     const DataChecksQuestion &question);

/// The parameters dialog's question: the P and G the parameters give fail
/// the checks; enter them anyway? A warning icon, Yes and No.
Message enterParametersAnywayQuestion(const std::vector<DataProblem> &problems);

} // namespace zev
