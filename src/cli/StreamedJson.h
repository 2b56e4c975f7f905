#pragma once

#include "JsonStreamWriter.h"

#include <QJsonObject>
#include <QString>
#include <functional>
#include <vector>

namespace zev {

/// zev-index's JSON object: its small members built with Qt's JSON classes,
/// its large ones (a ranking of every candidate, every subset of the
/// criterion) written as they go when the object is written out. The text is
/// the same as QJsonDocument::toJson (Indented) of the whole object.
class StreamedJson {
public:
    using Writer = std::function<void(JsonStreamWriter &)>;

    /// The small members, to fill as any QJsonObject.
    QJsonObject root;

    /// A stand-in for a large value, to insert where it belongs (in root or
    /// in an object inside it); `write` writes the value in its place.
    QJsonValue later(Writer write);

    /// Writes the whole object and a final line break to the sink.
    void writeTo(OutputSink &sink) const;

private:
    std::vector<Writer> m_writers;
};

} // namespace zev
