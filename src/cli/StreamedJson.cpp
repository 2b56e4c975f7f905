#include "StreamedJson.h"

#include <QJsonDocument>
#include <algorithm>

namespace zev {

namespace {

// The stand-in of writer k: a string no real member holds.
QByteArray standIn(size_t k)
{
    return QByteArrayLiteral("@zev-written-later-") + QByteArray::number(static_cast<qulonglong>(k)) + '@';
}

// The indentation level of the line that holds `position`.
int levelAt(const QByteArray &text, qsizetype position)
{
    const qsizetype lineStart = text.lastIndexOf('\n', position) + 1;
    qsizetype blanks = 0;
    while (text[lineStart + blanks] == ' ')
        ++blanks;
    return static_cast<int>(blanks / 4);
}

} // namespace

QJsonValue StreamedJson::later(Writer write)
{
    m_writers.push_back(std::move(write));
    return QString::fromLatin1(standIn(m_writers.size() - 1));
}

void StreamedJson::writeTo(OutputSink &sink) const
{
    const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
    // The stand-ins in the order they stand in the text.
    std::vector<std::pair<qsizetype, size_t>> places;
    for (size_t k = 0; k < m_writers.size(); ++k) {
        const qsizetype at = text.indexOf('"' + standIn(k) + '"');
        if (at >= 0)
            places.emplace_back(at, k);
    }
    std::sort(places.begin(), places.end());
    qsizetype from = 0;
    for (const auto &[at, k] : places) {
        sink.write(QByteArrayView(text).sliced(from, at - from));
        JsonStreamWriter writer(sink, levelAt(text, at));
        m_writers[k](writer);
        from = at + standIn(k).size() + 2;
    }
    sink.write(QByteArrayView(text).sliced(from));
}

} // namespace zev
