/*
 * Passes a stream sink's bytes to its FILE in chunks and records only the first failure's errno;
 * after a failure, later bytes are dropped.
 */
#include "OutputSink.h"

#include <cerrno>

namespace zev {

// Writes what is left in the buffer but does not flush the stream.
OutputSink::~OutputSink()
{
    if (m_stream)
        writeBuffer();
}

void OutputSink::writeBuffer()
{
    if (!m_buffer.empty() && !m_failed
        && std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_stream) != m_buffer.size()) {
        m_failed = true;
        m_errno = errno;
    }
    m_buffer.clear();
}

void OutputSink::writeLarge(QByteArrayView bytes)
{
    // Small pieces, and every piece on a collecting sink, are appended to the buffer as usual.
    if (!m_stream || static_cast<size_t>(bytes.size()) < kChunk) {
        write(bytes);
        return;
    }
    // Straight to the stream, after what was gathered before it.
    writeBuffer();
    if (!m_failed && std::fwrite(bytes.data(), 1, static_cast<size_t>(bytes.size()), m_stream)
            != static_cast<size_t>(bytes.size())) {
        m_failed = true;
        m_errno = errno;
    }
}

bool OutputSink::flush()
{
    if (!m_stream)
        return true;
    writeBuffer();
    if (!m_failed && (std::fflush(m_stream) != 0 || std::ferror(m_stream))) {
        m_failed = true;
        m_errno = errno;
    }
    return !m_failed;
}

} // namespace zev
