#include "CandidateIds.h"

#include "common/LargePages.h"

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

} // namespace zev
