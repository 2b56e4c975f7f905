#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdio>
#include <string>

namespace zev {

/// Where zev-index writes its standard output as it is made: a stream (the
/// process's standard output), so a ranking of a million candidates leaves
/// the process row by row instead of being held whole, or a buffer (tests and
/// tools that want the text).
class OutputSink {
public:
    /// Collects what is written; collected() returns it.
    OutputSink() = default;
    /// Writes to the stream, through a buffer of its own.
    explicit OutputSink(std::FILE *stream) : m_stream(stream) {}
    ~OutputSink();
    OutputSink(const OutputSink &) = delete;
    OutputSink &operator=(const OutputSink &) = delete;

    void write(QByteArrayView bytes)
    {
        m_buffer.append(bytes.data(), static_cast<size_t>(bytes.size()));
        if (m_stream && m_buffer.size() >= kChunk)
            writeBuffer();
    }
    /// Writes a large piece made elsewhere (by a writer on a collecting sink).
    void writeLarge(QByteArrayView bytes);
    void write(char c)
    {
        m_buffer.push_back(c);
    }

    /// Sends everything written to the stream and makes sure it left the
    /// process (a buffered write succeeds even on a full disk or a closed
    /// pipe; the flush does not). False once any write failed; errorNumber()
    /// then holds the errno of the first failure.
    bool flush();
    int errorNumber() const { return m_errno; }

    /// Everything written, for a sink that collects.
    QByteArray collected() const { return QByteArray(m_buffer.data(), static_cast<qsizetype>(m_buffer.size())); }
    /// The same without a copy, valid until the next write or clear().
    QByteArrayView written() const { return QByteArrayView(m_buffer.data(), static_cast<qsizetype>(m_buffer.size())); }
    /// Forgets what a collecting sink holds, keeping its room.
    void clear() { m_buffer.clear(); }

private:
    // How much is gathered before it is handed to the stream.
    static constexpr size_t kChunk = 256 * 1024;

    void writeBuffer();

    std::FILE *m_stream = nullptr;
    std::string m_buffer;
    bool m_failed = false;
    int m_errno = 0;
};

} // namespace zev
