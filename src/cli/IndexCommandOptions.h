#pragma once

#include "common/IndexKind.h"
#include "common/ReportSection.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zev {

/// What zev-index was asked to do, as typed on the command line. Lists stay
/// texts, exactly as a breeder would type them into the Index window's boxes.
struct IndexCommandOptions {
    QString pFile;
    QString gFile;
    std::optional<QString> traits;  ///< txtTotal; the matrix size when absent
    QStringList weights;
    QString intensity = QStringLiteral("1.40");
    QStringList criterion;
    QStringList objective;
    QStringList correlated;
    QStringList restricted;
    QStringList degrees;
    QStringList desired;
    IndexKind kind = IndexKind::General; ///< All: the four in order
    QString decimals = QStringLiteral("4");
    /// The report sections repeated, by ReportSection: p, g, w, h.
    std::array<bool, kReportSections> show = {false, false, false, true};
    bool json = false;
    bool help = false;

    /// Parses the arguments (the program name first). On a usage error returns
    /// nothing and sets *error to a one-line description.
    static std::optional<IndexCommandOptions> parse(const QStringList &arguments, QString *error);

    /// The --help text.
    static QString usage();

    /// The name of a kind on the command line and in the JSON: general,
    /// restricted, partial, desired (all for All).
    static QString kindName(IndexKind kind);
};

} // namespace zev
