// Large JSON members are written as they go; the text must be exactly what
// Qt's JSON classes write for the same object, so readers of zev-index's
// output see no difference.

#include "cli/OutputSink.h"
#include "cli/ScoringJson.h"
#include "cli/StreamedJson.h"
#include "scoring/CandidateRanking.h"
#include "scoring/CandidateTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <limits>

using namespace zev;

namespace {

// A value Qt writes, and the same value through the stream writer.
struct Case {
    const char *name;
    QJsonValue value;
};

void writeValue(JsonStreamWriter &json, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        json.null();
        break;
    case QJsonValue::Bool:
        json.value(value.toBool());
        break;
    case QJsonValue::Double:
        // Qt keeps integers apart from doubles, and writes them so.
        if (value.toVariant().metaType().id() == QMetaType::LongLong)
            json.value(value.toInt());
        else
            json.value(value.toDouble());
        break;
    case QJsonValue::String:
        json.value(value.toString());
        break;
    case QJsonValue::Array: {
        json.beginArray();
        for (const QJsonValue &element : value.toArray())
            writeValue(json, element);
        json.endArray();
        break;
    }
    case QJsonValue::Object: {
        json.beginObject();
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QByteArray key = it.key().toLatin1();
            json.key(QLatin1StringView(key));
            writeValue(json, it.value());
        }
        json.endObject();
        break;
    }
    case QJsonValue::Undefined:
        break;
    }
}

TEST(StreamedJsonTest, WritesWhatQtWrites)
{
    const Case cases[] = {
        {"integers", QJsonArray{0, 1, -7, 1000000}},
        {"doubles at full precision",
         QJsonArray{0.1, -2.5, 1.0 / 3.0, 1e-5, 1.5e-300, 1e21, 123456789.125, -0.0, 6.02214076e23}},
        {"not finite", QJsonArray{std::numeric_limits<double>::infinity()}},
        {"truth and null", QJsonArray{true, false, QJsonValue(QJsonValue::Null)}},
        {"plain and escaped text",
         QJsonArray{"C0001", "a \"quoted\" word", "back\\slash", "tab\there", "line\nbreak", "\x01", "Zürich",
                    "\u00e9\u4e2d\u6587", QString()}},
        {"empty containers", QJsonObject{{"a", QJsonArray()}, {"b", QJsonObject()}}},
        {"nested, keys in Qt's order",
         QJsonArray{QJsonObject{{"id", "A"}, {"rank", 1}, {"score", 0.23966}, {"selected", true}},
                    QJsonObject{{"R", 1.5}, {"RE", QJsonValue(QJsonValue::Null)}, {"b", QJsonArray{1.25, -3}},
                                {"rIH", 0.5}, {"size", 2}, {"traits", QJsonArray{1, 3}}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // As a member of a document, at the level it would have there.
        StreamedJson json;
        json.root.insert(QStringLiteral("before"), 1);
        json.root.insert(QStringLiteral("inner"),
                         QJsonObject{{QStringLiteral("value"),
                                      json.later([&c](JsonStreamWriter &writer) { writeValue(writer, c.value); })}});
        json.root.insert(QStringLiteral("zlast"), QJsonArray{2});
        OutputSink streamed;
        json.writeTo(streamed);

        const QJsonObject whole{{QStringLiteral("before"), 1},
                                {QStringLiteral("inner"), QJsonObject{{QStringLiteral("value"), c.value}}},
                                {QStringLiteral("zlast"), QJsonArray{2}}};
        EXPECT_EQ(streamed.collected().toStdString(), QJsonDocument(whole).toJson(QJsonDocument::Indented).toStdString());
    }
}

// The ranking of many candidates is made in blocks on two threads, row by
// row as text: it must still be what Qt writes for the same rows, in order,
// across the blocks' seams, with identifiers that need escaping.
TEST(StreamedJsonTest, ALargeRankingIsWhatQtWrites)
{
    CandidateTable table;
    table.traits = {1};
    table.columns.emplace_back();
    const int n = 70001; // more than two blocks of rows
    for (int c = 0; c < n; ++c) {
        const QString id = c == 5      ? QStringLiteral("a \"quoted\" name")
            : c == 40000               ? QStringLiteral("Zürich 7")
            : c == 69999               ? QStringLiteral("tab\there")
                                       : QStringLiteral("C%1").arg(c);
        table.ids.append(id);
        table.columns[0].push_back(static_cast<double>((c * 7919) % 1000) / 8.0); // ties among scores
    }
    IndexResult index;
    index.criterionTraits = {1};
    index.b = {1.25};
    QString refusal;
    const std::optional<CandidateRanking> ranking = CandidateRanking::rank(table, index, 100, QStringList(), &refusal);
    ASSERT_TRUE(ranking) << refusal.toStdString();

    StreamedJson json;
    json.root.insert(QStringLiteral("ranking"),
                     json.later([&](JsonStreamWriter &writer) { ScoringJson::writeRanking(writer, table, *ranking); }));
    OutputSink streamed;
    json.writeTo(streamed);

    QJsonArray rows;
    for (const int c : ranking->order())
        rows.append(QJsonObject{{QStringLiteral("id"), table.ids[c]},
                                {QStringLiteral("rank"), ranking->ranks()[static_cast<size_t>(c)]},
                                {QStringLiteral("score"), ranking->scores()[static_cast<size_t>(c)]},
                                {QStringLiteral("selected"), ranking->isSelected(c)}});
    const QJsonObject whole{{QStringLiteral("ranking"), rows}};
    EXPECT_EQ(streamed.collected().toStdString(), QJsonDocument(whole).toJson(QJsonDocument::Indented).toStdString());
}

} // namespace
