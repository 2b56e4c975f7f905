#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zev {

/// The most values a table reader keeps from a table (of candidates, of a
/// trial): 20,000,000, as 1,000,000 candidates of 20 traits; each takes 8
/// bytes. A yearly export of a breeding programme stays well under it.
constexpr qint64 kMaxTableValues = 20'000'000;

/// The text of a table, a file's or a pasted one, handed out in pieces of
/// UTF-8, so a table of any length is read without holding it: a yearly
/// export of a breeding database is many times larger than the data kept
/// from it.
///
/// A file is read as ZEV reads its text files (TextFileCodec): UTF-8, or
/// Windows-1252 when it is not valid UTF-8; UTF-16 is decoded whole (up to
/// kMaxWholeBytes). Only a regular file is opened: a FIFO would wait for a
/// writer and a device might never end. Every read is checked for errors.
class TableFile {
public:
    /// How much of a file is read at a time.
    static constexpr qint64 kPieceBytes = 1024 * 1024;
    /// The largest UTF-16 file, which is decoded whole: 256 MiB.
    static constexpr qint64 kMaxWholeBytes = 256 * 1024 * 1024;

    enum class Piece {
        Text,    ///< a piece was appended
        End,     ///< the text has ended; nothing was appended
        Restart, ///< the file is not UTF-8 after all: start again, it is now read as Windows-1252
        Error,   ///< the file could not be read; *error tells why
    };

    /// The file; nothing, with *error set, when it is not a regular file,
    /// cannot be opened, or is not text (UTF-32, zero bytes, broken UTF-16).
    /// The texts name the file: "x.csv is not a file ZEV can read a table
    /// from.", "x.csv cannot be opened: …." and "x.csv cannot be read as a
    /// table: …." .
    static std::unique_ptr<TableFile> open(const QString &path, QString *error);
    /// A text already in memory (the clipboard's).
    static std::unique_ptr<TableFile> ofText(const QString &text);

    /// Appends the next piece of the text to buffer.
    Piece readMore(QByteArray &buffer, QString *error);
    /// Drops the first `consumed` bytes of a reader's buffer, moving the rest
    /// to the front of the same room: every piece is then read into the same
    /// memory. (Removing from the front would leave the room behind, and the
    /// next piece would take fresh memory, whose first touch costs more than
    /// the reading.)
    static void dropConsumed(QByteArray &buffer, qsizetype consumed);
    /// Goes back to the beginning, for a second pass.
    bool restart(QString *error);
    /// Before a refusal is given: reads the rest of the file and, when it
    /// turns out not to be UTF-8, goes back to the beginning to be read as
    /// Windows-1252 (returns true: the caller reads again, so the refusal
    /// quotes the text as decoded). False when the reading stands.
    bool rereadAsCp1252();

    /// Told after each piece of a file is read: the bytes read so far and the
    /// file's size. Returning false stops the reading: the piece's read ends
    /// in Error and cancelled() is true (the caller then says nothing: the
    /// person who cancelled knows).
    using Progress = std::function<bool(qint64 done, qint64 total)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    bool cancelled() const { return m_cancelled; }
    /// Whether a read of the file failed (a disk or network fault), as
    /// against a text that was read and refused.
    bool readFailed() const { return m_readFailed; }

    /// The size of the text in bytes (of the file as stored), for estimates.
    qint64 byteSize() const { return m_mode == Mode::Memory ? m_text.size() : m_file.size(); }

private:
    enum class Mode { Utf8, Cp1252, Memory };
    TableFile() = default;
    Piece readFile(QByteArray &buffer, QString *error);
    QString unreadable(const QString &why) const;

    QString m_path;
    QFile m_file;
    Mode m_mode = Mode::Utf8;
    QByteArray m_text;       ///< Memory: the whole UTF-8 text
    bool m_served = false;   ///< Memory: handed out
    QByteArray m_incomplete; ///< Utf8: the bytes of a character cut by the piece's end
    bool m_first = true;     ///< the next piece is the file's first (a byte-order mark is dropped)
    Progress m_progress;
    bool m_cancelled = false;
    bool m_readFailed = false;
};

} // namespace zev
