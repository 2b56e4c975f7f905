#pragma once

#include <QString>

namespace zev {

/// Who wrote ZEV and where to reach them: shown in the About window and in
/// the heading block of every report.
struct ProgramInfo {
    static QString author() { return QStringLiteral("The ZEV development team"); }
    static QString institute()
    {
        return QStringLiteral(
            "Zevatrix Project, Animal and Plant Breeding Software, PO Box 1040, 10115 Berlin, Germany");
    }
    static QString email() { return QStringLiteral("zev@zevatrix.example.org"); }
    static QString web() { return QStringLiteral("https://zevatrix.example.org"); }
    /// The report's attribution line: the author with a postal address.
    static QString attributionLine()
    {
        return QStringLiteral("Programme by ") + author() + QStringLiteral(", ") + institute();
    }
};

} // namespace zev
