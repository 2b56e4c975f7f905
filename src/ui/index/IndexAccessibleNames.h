#pragma once

// What assistive tools announce for the Index window's text boxes. A box is
// named after what it holds ("Selection criterion, trait box 2"), never after
// the frame it sits in, whose caption changes with the kind of index chosen,
// so the name of every box is the same under every option and no two boxes
// of the window share one.

#include <QString>

namespace zev {

/// The name of a request or data box (txtIndex, txtAggre, txtCorr, txtRestr,
/// txtPartial, txtDesire, txtEcon, txtIntensity, txtTotal); `index` is the
/// box's 1-based index in its row, ignored for a single box. Empty for any
/// other control name.
QString requestBoxName(const QString &name, int index);

/// A short hint for a request box: what to type and what it belongs to.
/// Serves as the box's tool-tip and accessible description. Empty for boxes
/// that need none.
QString requestBoxHint(const QString &name, int index);

/// The name of a result box of the "Result Data" tab: the frame's caption,
/// then the quantity ("General Selection Index: response of objective
/// trait 2"). `quantity` is a row's description with a %1 for the box's
/// index, or a single box's description.
QString resultBoxName(const QString &frameCaption, const QString &quantity, int index);

} // namespace zev
