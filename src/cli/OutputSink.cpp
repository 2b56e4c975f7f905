#include "OutputSink.h"

#include <cerrno>

namespace zev {

namespace {

// How much is gathered before it is handed to the stream.
constexpr qsizetype kChunk = 256 * 1024;

} // namespace

OutputSink::~OutputSink()
{
    if (m_stream)
        writeBuffer();
}

void OutputSink::write(QByteArrayView bytes)
{
    m_buffer.append(bytes);
    if (m_stream && m_buffer.size() >= kChunk)
        writeBuffer();
}

void OutputSink::writeBuffer()
{
    if (!m_buffer.isEmpty() && !m_failed
        && std::fwrite(m_buffer.constData(), 1, static_cast<size_t>(m_buffer.size()), m_stream)
            != static_cast<size_t>(m_buffer.size())) {
        m_failed = true;
        m_errno = errno;
    }
    m_buffer.truncate(0);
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
