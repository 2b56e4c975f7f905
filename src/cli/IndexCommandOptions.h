#pragma once

#include <QString>
#include <QStringList>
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
    QStringList kinds = {QStringLiteral("general")}; ///< in construction order
    QString decimals = QStringLiteral("4");
    bool show[4] = {false, false, false, true};     ///< p, g, w, h
    bool json = false;
    bool help = false;

    /// Parses the arguments (the program name first). On a usage error returns
    /// nothing and sets *error to a one-line description.
    static std::optional<IndexCommandOptions> parse(const QStringList &arguments, QString *error);

    /// The --help text.
    static QString usage();
};

} // namespace zev
