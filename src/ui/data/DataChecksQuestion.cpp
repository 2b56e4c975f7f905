#include "DataChecksQuestion.h"

namespace zev {

// The one place where whole data sets meet the data checks. ZEV does not
// judge P and G as a whole yet, so every data set passes; once it does, the
// problems found are listed here with the question whether to go on, as
// Load Data lists them.
bool dataChecksAllow(QWidget *, DialogService &, const DataSetTexts &, const QLocale &)
{
    return true;
}

} // namespace zev
