/*
 * Keeps candidate identifiers as one UTF-8 byte block plus each identifier's end offset, so
 * identifier k spans from the previous end to its own. Appending extends both. Assignment and
 * replace rebuild from a list. allDistinct finds a repeated identifier by sorting hash keys
 * instead of building a lookup table.
 */
#include "CandidateIds.h"

#include "common/LargePages.h"
#include "common/SortOnTwoCores.h"

#include <QHashFunctions>

#include <functional>

namespace zev {

CandidateIds::CandidateIds(const QStringList &ids)
{
    *this = ids;
}

CandidateIds &CandidateIds::operator=(const QStringList &ids)
{
    clear();
    for (const QString &id : ids)
        append(id);
    return *this;
}

void CandidateIds::append(QByteArrayView utf8)
{
    m_bytes.append(utf8);
    m_ends.push_back(m_bytes.size());
}

void CandidateIds::append(const CandidateIds &other)
{
    const qint64 offset = m_bytes.size();
    m_bytes.append(other.m_bytes);
    m_ends.reserve(m_ends.size() + other.m_ends.size());
    // The ends of the appended block are shifted by this block's length: with 10 bytes here, an
    // end of 4 there becomes 14.
    for (const qint64 end : other.m_ends)
        m_ends.push_back(offset + end);
}

void CandidateIds::replace(qsizetype k, const QString &id)
{
    QStringList list = toList();
    list[k] = id;
    *this = list;
}

void CandidateIds::clear()
{
    m_bytes.clear();
    m_ends.clear();
}

void CandidateIds::reserve(qsizetype count, qsizetype bytes)
{
    m_bytes.reserve(bytes);
    m_ends.reserve(static_cast<size_t>(count));
    // Large pages are requested only after reserving, once the capacities are known.
    adviseLargePages(m_bytes.constData(), static_cast<size_t>(m_bytes.capacity()));
    adviseLargePages(m_ends.data(), m_ends.capacity() * sizeof(qint64));
}

QStringList CandidateIds::toList() const
{
    QStringList list;
    list.reserve(size());
    for (qsizetype k = 0; k < size(); ++k)
        list.append((*this)[k]);
    return list;
}

quint32 CandidateIds::hashOf(QByteArrayView id)
{
    return static_cast<quint32>(qHash(id));
}

namespace {

// An identifier's hash above its index, so that sorting the keys sorts by
// hash and keeps the indices.
using Key = quint64;

Key keyOf(quint32 hash, qsizetype index)
{
    // Hash 7 at index 3 gives 0x0000000700000003, so keys sort by hash first, then by index.
    return (static_cast<Key>(hash) << 32) | static_cast<quint32>(index);
}

quint32 hashOfKey(Key key)
{
    return static_cast<quint32>(key >> 32);
}

qsizetype indexOfKey(Key key)
{
    return static_cast<qsizetype>(key & 0xFFFFFFFFu);
}

} // namespace

bool CandidateIds::allDistinct() const
{
    const size_t n = m_ends.size();
    std::vector<Key> keys;
    keys.reserve(n);
    adviseLargePages(keys.data(), n * sizeof(Key));
    for (size_t k = 0; k < n; ++k)
        keys.push_back(keyOf(hashOf(utf8(static_cast<qsizetype>(k))), static_cast<qsizetype>(k)));
    // The identifiers of one hash follow one another; each is compared with
    // those of its hash before it (rarely more than one).
    std::vector<Key> sameHash;
    bool distinct = true;
    sortOnTwoCores(keys, std::less<Key>(), [&](Key key) {
        // A new hash ends the run of equal hashes, so only identifiers that share a hash are
        // compared.
        if (!sameHash.empty() && hashOfKey(sameHash.back()) != hashOfKey(key))
            sameHash.clear();
        for (const Key before : sameHash)
            distinct = distinct && utf8(indexOfKey(before)) != utf8(indexOfKey(key));
        sameHash.push_back(key);
    });
    return distinct;
}

} // namespace zev
