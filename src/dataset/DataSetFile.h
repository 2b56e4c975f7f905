#pragma once

#include "SavedDataSet.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <optional>

namespace zev {

/// The data set file (.zevset): one JSON object holding a whole data set
/// and the request made of it.
///
///     {
///         "format": "ZEV data set",
///         "version": 1,
///         "locale": "en_US",
///         "data": {
///             "totalTraits": "4",
///             "traitNames": ["Milk yield (kg)", ...],
///             "P": [["1000000", "30000", ...], ...],
///             "G": [[...], ...],
///             "economicWeights": ["-0.05", "2", "5", "-30"],
///             "intensity": "1.755"
///         },
///         "request": {
///             "criterion": ["1", "2", "3", "4"],
///             "objective": ["1", "2", "3", "4"],
///             "correlated": [], "restricted": [], "degrees": [], "desiredGains": [],
///             "index": "general",
///             "reportSections": {"phenotypicMatrix": false, "geneticMatrix": false,
///                                "economicWeights": false, "heritabilities": true},
///             "decimals": 4
///         }
///     }
///
/// Every number is kept as the text the window holds, so a data set saved,
/// opened and saved again is the same file byte for byte. The grids are
/// written row by row up to their last filled row and cell; the weights and
/// the request's lists up to their last filled box (a gap inside stays an
/// empty text). "locale" names the locale the numbers are written in; a
/// file opened where numbers are written differently (a decimal comma) has
/// its number texts rewritten for the reader, with their values unchanged.
///
/// "traitNames", "economicWeights", "intensity" and the whole "request" (and
/// each of its keys) may be left out: no names, no weights, no intensity,
/// and the Index window's request as it starts (no traits, the General
/// index, the heritabilities section only, 4 decimals). Keys ZEV does not
/// know are ignored.
class DataSetFile {
public:
    static constexpr int kFormatVersion = 1;
    /// The "format" of every data set file.
    static QString formatName() { return QStringLiteral("ZEV data set"); }
    /// The file name extension, without the dot.
    static QString suffix() { return QStringLiteral("zevset"); }

    /// The file's bytes (UTF-8 JSON, indented), numbers written in `locale`.
    static QByteArray toJson(const SavedDataSet &set, const QLocale &locale);

    /// The data set in the bytes, its number texts for `locale`. Nothing,
    /// with *error one sentence saying why, when the bytes are not whole JSON
    /// (a damaged or cut-short file), not a ZEV data set, of a later format
    /// version, or when a key has the wrong type, a list is longer than the
    /// window's boxes, the total is not a number of traits from 1 to 10, or
    /// the index or the decimal places are not among those the Index window
    /// offers. Nothing is returned half read.
    static std::optional<SavedDataSet> fromJson(const QByteArray &json, const QLocale &locale, QString *error);

    /// Saves all or nothing (SafeSave: a failed save leaves an existing file
    /// as it was, and a path naming something other than a regular file is
    /// not touched). False, with *error saying why, on failure.
    static bool write(const QString &path, const SavedDataSet &set, const QLocale &locale, QString *error);

    /// Reads a data set file (InputFile: a regular file of at most 1 MiB).
    /// Fails like fromJson, *error then "NAME cannot be opened as a data
    /// set: ...", and when the file cannot be read ("Cannot read ...").
    static std::optional<SavedDataSet> read(const QString &path, const QLocale &locale, QString *error);
};

} // namespace zev
