#pragma once

#include "engine/DataSetTexts.h"

#include <QLocale>

class QWidget;

namespace zev {

class DialogService;

/// Whether a data set about to enter the windows as a whole (from the
/// parameters dialog, or a data set file) may: the data checks judge its P
/// and G together, since a set of correlations can each be valid and
/// together impossible, and when they find a problem the breeder is asked
/// whether to go on. True when nothing was found or the breeder answers Yes.
bool dataChecksAllow(QWidget *parent, DialogService &dialogs, const DataSetTexts &data, const QLocale &locale);

} // namespace zev
