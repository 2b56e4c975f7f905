/*
 * Hands out a table's text as UTF-8 in pieces, from a file or from memory. open peeks at the head:
 * UTF-8 or Windows-1252 text is streamed, while UTF-16 is decoded whole into memory. readFile
 * reads each piece onto the caller's buffer and carries a character cut at the piece's end into
 * the next one. On the first invalid UTF-8 it switches to Windows-1252 and returns Restart, so the
 * caller begins again after restart has sought back to the start.
 */
#include "TableFile.h"

#include "TextFileCodec.h"

#include <QFileInfo>

#include <cstring>

namespace zev {

namespace {

// The bytes at the end that may be the start of a character the next piece
// completes.
qsizetype incompleteTail(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    // Walks back at most three bytes. For a tail E2 82, byte 1 is a continuation and byte 2 is E2,
    // which starts a 3-byte character, so 3 > 2 cuts 2 bytes. A whole E2 82 AC gives 3 > 3, false,
    // so nothing is cut.
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(bytes[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    // Three continuation bytes cut nothing; the UTF-8 check then judges them.
    return 0;
}

QByteArray cp1252ToUtf8(const QByteArray &bytes)
{
    return TextFileCodec::decodeCp1252(bytes).toUtf8();
}

} // namespace

QString TableFile::unreadable(const QString &why) const
{
    return QStringLiteral("%1 cannot be read as a table: %2.").arg(m_path, why);
}

std::unique_ptr<TableFile> TableFile::open(const QString &path, QString *error)
{
    const QFileInfo info(path);
    // A missing path passes here and fails at open with QFile's reason.
    if (info.exists() && !info.isFile()) {
        *error = QStringLiteral("%1 is not a file ZEV can read a table from.").arg(path);
        return nullptr;
    }
    std::unique_ptr<TableFile> file(new TableFile);
    file->m_path = path;
    file->m_file.setFileName(path);
    if (!file->m_file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 cannot be opened: %2.").arg(path, file->m_file.errorString());
        return nullptr;
    }
    // The encoding, from the first bytes: a byte-order mark, or the zero
    // bytes of UTF-16.
    const QByteArray head = file->m_file.peek(64 * 1024);
    // Nothing more is read now: the mode stays Utf8 and becomes Cp1252 only when a piece proves
    // invalid.
    if (TextFileCodec::isUtf8OrCp1252(head))
        return file;
    // UTF-16 is decoded whole, so its size is checked before anything is read.
    if (file->m_file.size() > kMaxWholeBytes) {
        *error = file->unreadable(QStringLiteral("it is in UTF-16 and larger than %1 MiB; save it as UTF-8 text")
                                      .arg(kMaxWholeBytes / (1024 * 1024)));
        return nullptr;
    }
    const QByteArray bytes = file->m_file.readAll();
    if (file->m_file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("%1 cannot be read: %2.").arg(path, file->m_file.errorString());
        return nullptr;
    }
    QString why;
    const std::optional<QString> text = TextFileCodec::decode(bytes, &why);
    if (!text) {
        *error = file->unreadable(why);
        return nullptr;
    }
    file->m_mode = Mode::Memory;
    // Stored as UTF-8 so that Memory mode serves the same bytes a streamed file would.
    file->m_text = text->toUtf8();
    return file;
}

std::unique_ptr<TableFile> TableFile::ofText(const QString &text)
{
    std::unique_ptr<TableFile> file(new TableFile);
    file->m_mode = Mode::Memory;
    file->m_text = text.toUtf8();
    return file;
}

TableFile::Piece TableFile::readMore(QByteArray &buffer, QString *error)
{
    if (m_mode == Mode::Memory) {
        if (m_served)
            return Piece::End;
        m_served = true;
        buffer.append(m_text.startsWith("\xEF\xBB\xBF") ? QByteArrayView(m_text).sliced(3) : QByteArrayView(m_text));
        return Piece::Text;
    }
    return readFile(buffer, error);
}

// The piece is read straight onto the end of the caller's buffer (after
// the bytes of a character the last piece cut), checked there and, when it
// is not UTF-8, taken back: no piece is copied on its way.
TableFile::Piece TableFile::readFile(QByteArray &buffer, QString *error)
{
    const qsizetype before = buffer.size();
    if (m_mode == Mode::Utf8)
        buffer.append(m_incomplete);
    // carried is the length of the cut character, nonzero only in Utf8 mode; the new bytes go
    // after it.
    const qsizetype carried = buffer.size() - before;
    buffer.resize(before + carried + kPieceBytes);
    const qint64 got = m_file.read(buffer.data() + before + carried, kPieceBytes);
    if (got < 0 || m_file.error() != QFileDevice::NoError) {
        buffer.resize(before);
        m_readFailed = true;
        *error = QStringLiteral("%1 cannot be read: %2.").arg(m_path, m_file.errorString());
        return Piece::Error;
    }
    buffer.resize(before + carried + got);
    // Every outcome below first undoes the growth with resize(before), so a failed read appends
    // nothing.
    if (m_progress && !m_progress(m_file.pos(), m_file.size())) {
        buffer.resize(before);
        m_cancelled = true;
        *error = QStringLiteral("The reading of %1 was cancelled.").arg(m_path);
        return Piece::Error;
    }
    // Zero bytes means the end of the file.
    if (got == 0) {
        buffer.resize(before);
        if (m_mode == Mode::Utf8 && !m_incomplete.isEmpty()) {
            // A character cut by the end of the file: not UTF-8.
            m_mode = Mode::Cp1252;
            return restart(error) ? Piece::Restart : Piece::Error;
        }
        return Piece::End;
    }
    m_incomplete.clear();
    // Only the first piece of a pass may hold a byte-order mark; restart sets m_first again.
    if (m_first && m_mode == Mode::Utf8 && QByteArrayView(buffer).sliced(before).startsWith("\xEF\xBB\xBF"))
        buffer.remove(before, 3); // the byte-order mark spreadsheets put before UTF-8
    m_first = false;
    // Each Windows-1252 byte is a whole character, so no tail is carried in this mode.
    if (m_mode == Mode::Cp1252) {
        const QByteArray bytes = buffer.sliced(before);
        buffer.resize(before);
        buffer.append(cp1252ToUtf8(bytes));
        return Piece::Text;
    }
    const qsizetype cut = incompleteTail(QByteArrayView(buffer).sliced(before));
    m_incomplete = buffer.right(cut);
    buffer.chop(cut);
    // Pieces already handed out in this pass are void; the caller must start over on Restart.
    if (!QByteArrayView(buffer).sliced(before).isValidUtf8()) {
        buffer.resize(before);
        m_mode = Mode::Cp1252;
        return restart(error) ? Piece::Restart : Piece::Error;
    }
    return Piece::Text;
}

void TableFile::dropConsumed(QByteArray &buffer, qsizetype consumed)
{
    const qsizetype rest = buffer.size() - consumed;
    std::memmove(buffer.data(), buffer.constData() + consumed, static_cast<size_t>(rest));
    buffer.resize(rest);
}

bool TableFile::restart(QString *error)
{
    // m_mode is kept, so a switch to Windows-1252 holds for the next pass.
    m_cancelled = false;
    m_readFailed = false;
    m_incomplete.clear();
    m_first = true;
    m_served = false;
    if (m_mode == Mode::Memory)
        return true;
    if (!m_file.seek(0)) {
        *error = QStringLiteral("%1 cannot be read: %2.").arg(m_path, m_file.errorString());
        return false;
    }
    return true;
}

bool TableFile::rereadAsCp1252()
{
    // After a cancel or a failed read the refusal stands as it is.
    if (m_mode != Mode::Utf8 || m_cancelled || m_readFailed)
        return false;
    QString error;
    QByteArray scratch;
    // Each piece is dropped before the next, so draining the file holds one piece at a time; on
    // Restart readFile has already sought back to the start.
    for (;;) {
        scratch.clear();
        switch (readFile(scratch, &error)) {
        case Piece::Text:
            continue;
        case Piece::Restart:
            return true;
        case Piece::End:
        case Piece::Error:
            return false;
        }
    }
}

} // namespace zev
