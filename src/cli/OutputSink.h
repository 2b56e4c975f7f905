#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdio>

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

    void write(QByteArrayView bytes);
    void write(char c) { write(QByteArrayView(&c, 1)); }

    /// Sends everything written to the stream and makes sure it left the
    /// process (a buffered write succeeds even on a full disk or a closed
    /// pipe; the flush does not). False once any write failed; errorNumber()
    /// then holds the errno of the first failure.
    bool flush();
    int errorNumber() const { return m_errno; }

    /// Everything written, for a sink that collects.
    const QByteArray &collected() const { return m_buffer; }

private:
    void writeBuffer();

    std::FILE *m_stream = nullptr;
    QByteArray m_buffer;
    bool m_failed = false;
    int m_errno = 0;
};

} // namespace zev
