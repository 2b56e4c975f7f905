#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

namespace zev {

/// The identifiers of the candidates, in table order, held as UTF-8 in one
/// block with the end of each: a million identifiers take the bytes they
/// are written in and eight more each, where a list of strings would take a
/// string on the heap for every one (about 70 bytes for "C1000000"). An
/// identifier is handed out as text when asked for; writers of large outputs
/// take its bytes.
class CandidateIds {
public:
    CandidateIds() = default;
    /// Identifiers given in code (the genotypes of a trial, tests).
    CandidateIds(const QStringList &ids);
    CandidateIds &operator=(const QStringList &ids);

    qsizetype size() const { return static_cast<qsizetype>(m_ends.size()); }
    bool isEmpty() const { return m_ends.empty(); }

    /// Identifier k (0 ≤ k < size()); replace() changes one.
    const QString operator[](qsizetype k) const { return QString::fromUtf8(utf8(k)); }
    QString back() const { return (*this)[size() - 1]; }
    /// Identifier k, or an empty text when there is none.
    QString value(qsizetype k) const { return k >= 0 && k < size() ? (*this)[k] : QString(); }
    /// The UTF-8 bytes of identifier k.
    QByteArrayView utf8(qsizetype k) const
    {
        const qint64 begin = k == 0 ? 0 : m_ends[static_cast<size_t>(k - 1)];
        return QByteArrayView(m_bytes.constData() + begin, m_ends[static_cast<size_t>(k)] - begin);
    }

    /// Asks for where identifier k ends to be fetched from memory, and,
    /// asked a few identifiers later, for its bytes: for writers that visit
    /// the identifiers out of order.
    void prefetchEnd(qsizetype k) const { __builtin_prefetch(m_ends.data() + k); }
    void prefetchBytes(qsizetype k) const { __builtin_prefetch(m_bytes.constData() + m_ends[static_cast<size_t>(k)]); }

    void append(const QString &id) { append(QByteArrayView(id.toUtf8())); }
    /// Appends an identifier given as valid UTF-8.
    void append(QByteArrayView utf8);
    /// Appends the identifiers of `other` after these.
    void append(const CandidateIds &other);
    /// Puts `id` in place of identifier k, rebuilding the block (for tables
    /// made in code, not for millions).
    void replace(qsizetype k, const QString &id);
    void clear();
    /// Makes room for `count` identifiers of `bytes` bytes in all.
    void reserve(qsizetype count, qsizetype bytes);

    QStringList toList() const;

    /// The hash of an identifier's bytes, for finding one used twice.
    static quint32 hashOf(QByteArrayView id);
    /// Whether no identifier is used twice. The identifiers' hashes are
    /// sorted on two threads, and only those of equal hash compared:
    /// no table by identifier is built, which for a million of them would
    /// take more memory than the identifiers.
    bool allDistinct() const;

    friend bool operator==(const CandidateIds &a, const CandidateIds &b)
    {
        return a.m_ends == b.m_ends && a.m_bytes == b.m_bytes;
    }
    friend bool operator!=(const CandidateIds &a, const CandidateIds &b) { return !(a == b); }
    friend bool operator==(const CandidateIds &a, const QStringList &b) { return a.toList() == b; }
    friend bool operator==(const QStringList &a, const CandidateIds &b) { return b == a; }
    friend bool operator!=(const CandidateIds &a, const QStringList &b) { return !(a == b); }

private:
    QByteArray m_bytes;
    std::vector<qint64> m_ends; ///< where each identifier's bytes end in m_bytes
};

} // namespace zev
