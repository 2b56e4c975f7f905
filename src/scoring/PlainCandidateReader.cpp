#include "PlainCandidateReader.h"

#include "common/RunAside.h"
#include "datafile/TableBytes.h"
#include "datafile/TableFile.h"
#include "datafile/TableRecords.h"

#include <array>

namespace zev {

using namespace TableBytes;

namespace {

// How much text is split at once: large enough that starting a thread is
// nothing beside it, small enough that the text held stays small beside
// the values kept.
constexpr qsizetype kBytesAtOnce = 4 * 1024 * 1024;

// Below this the piece is read on one thread.
constexpr qsizetype kSplitBytes = 256 * 1024;

// Past the last complete line of the text: a CR at the very end may be the
// first half of a CR LF, so it waits for the next piece.
qsizetype completeLines(QByteArrayView text)
{
    qsizetype k = text.size();
    while (k > 0) {
        const char c = text[k - 1];
        if (c == '\n' || (c == '\r' && k != text.size()))
            return k;
        --k;
    }
    return 0;
}

// Past the first line end at or after `from`, below `end`; `end` when none.
qsizetype lineEndAfter(QByteArrayView text, qsizetype from, qsizetype end)
{
    for (qsizetype k = from; k < end; ++k) {
        if (!isLineEnd(text[k]))
            continue;
        if (text[k] == '\r' && k + 1 < end && text[k + 1] == '\n')
            ++k;
        return k + 1;
    }
    return end;
}

} // namespace

// Reads one more piece of the file onto the text; nothing while there is
// more to come.
std::optional<PlainCandidateReader::Result> PlainCandidateReader::readPiece(QByteArray &text, bool &ended)
{
    switch (m_file.readMore(text, &m_error)) {
    case TableFile::Piece::Text:
        return std::nullopt;
    case TableFile::Piece::End:
        ended = true;
        return std::nullopt;
    case TableFile::Piece::Restart:
        return Result::Restart;
    case TableFile::Piece::Error:
        break;
    }
    return Result::Failed;
}

PlainCandidateReader::Result PlainCandidateReader::read(QByteArray unread, bool ended, int firstLine,
                                                         const Taker &take)
{
    QByteArray text = std::move(unread);
    text.reserve(kBytesAtOnce + 2 * TableFile::kPieceBytes);
    std::array<PlainCandidateLines::Batch, 2> batches;
    int line = firstLine;
    for (;;) {
        while (!ended && text.size() < kBytesAtOnce)
            if (const std::optional<Result> stop = readPiece(text, ended))
                return *stop;
        const qsizetype cut = ended ? text.size() : completeLines(text);
        if (cut == 0 && !ended) {
            // A line longer than a piece: not the form of a plain table; the
            // record reader refuses one that runs on too long. Its text at
            // least doubles before it is looked at again.
            if (text.size() > TableRecords::kMaxRecordBytes)
                return Result::NotPlain;
            const qsizetype wanted = 2 * text.size();
            while (!ended && text.size() < wanted)
                if (const std::optional<Result> stop = readPiece(text, ended))
                    return *stop;
            continue;
        }
        // The piece in two parts, split at a line end near its middle.
        const qsizetype middle = cut < kSplitBytes ? cut : lineEndAfter(text, cut / 2, cut);
        const char *data = text.constData();
        std::future<bool> second;
        if (middle < cut)
            second = runAside([&] { return m_lines.read(data + middle, data + cut, batches[1]); });
        const bool firstPlain = m_lines.read(data, data + middle, batches[0]);
        const bool secondPlain = middle == cut || second.get();
        if (!firstPlain || !secondPlain || !take(batches[0], line))
            return Result::NotPlain;
        line += batches[0].lineEnds;
        if (middle < cut) {
            if (!take(batches[1], line))
                return Result::NotPlain;
            line += batches[1].lineEnds;
        }
        if (ended)
            return Result::Read;
        TableFile::dropConsumed(text, cut);
    }
}

} // namespace zev
