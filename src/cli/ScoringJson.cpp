#include "ScoringJson.h"

#include "JsonStreamWriter.h"
#include "common/RunAside.h"
#include "scoring/CandidateRanking.h"
#include "scoring/CandidateTable.h"
#include "scoring/SelectionIntensity.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <cstring>
#include <vector>
#include <string>

namespace zev {

namespace {

// How many rows are made at a time on each thread: a few MB of text.
constexpr qsizetype kBlockRows = 32 * 1024;

// A block of rows as it is made: appending is a copy of bytes into room
// made in large steps, which a million rows of small pieces need.
class RowText {
public:
    void clear() { m_size = 0; }
    void append(const char *bytes, size_t count)
    {
        if (m_size + count > m_text.size())
            m_text.resize(std::max(2 * m_text.size(), m_size + count + 4096));
        std::memcpy(m_text.data() + m_size, bytes, count);
        m_size += count;
    }
    void append(const std::string &bytes) { append(bytes.data(), bytes.size()); }
    QByteArrayView view() const { return QByteArrayView(m_text.data(), static_cast<qsizetype>(m_size)); }

private:
    std::vector<char> m_text;
    size_t m_size = 0;
};

// The rows of the ranking, made straight into text: a million rows through
// the general writer's calls cost more than all the scoring. Each row is
// laid out as JsonStreamWriter lays out an object of four keys inside an
// array whose bracket stands at `level`; the id and the numbers are written
// by its own functions.
class RankingRows {
public:
    RankingRows(const CandidateTable &table, const CandidateRanking &ranking, int level)
        : m_table(table), m_ranking(ranking)
    {
        const std::string brace(static_cast<size_t>(4 * (level + 1)), ' ');
        const std::string key(static_cast<size_t>(4 * (level + 2)), ' ');
        m_beforeId = brace + "{\n" + key + "\"id\": ";
        m_beforeRank = ",\n" + key + "\"rank\": ";
        m_beforeScore = ",\n" + key + "\"score\": ";
        m_beforeSelected = ",\n" + key + "\"selected\": ";
        m_selectedEnd = "true\n" + brace + "}";
        m_otherEnd = "false\n" + brace + "}";
    }

    // The candidates ranked from..to-1. Their scores are read in order and
    // their ranks follow from them (equal scores share the better rank);
    // only the identifiers are all over the table's memory, so they are
    // fetched a few rows ahead and the writing does not wait on memory row
    // by row.
    void make(RowText &text, qsizetype from, qsizetype to) const
    {
        text.clear();
        const std::vector<int> &order = m_ranking.order();
        const std::vector<double> &scores = m_ranking.orderedScores();
        constexpr qsizetype kAhead = 16;
        int rank = 0;
        for (qsizetype k = from; k < to; ++k) {
            const size_t position = static_cast<size_t>(k);
            if (k + 2 * kAhead < to) {
                const int ahead = order[position + 2 * kAhead];
                m_table.ids.prefetchEnd(ahead);
                if (ahead > 0)
                    m_table.ids.prefetchEnd(ahead - 1);
            }
            if (k + kAhead < to)
                m_table.ids.prefetchBytes(order[position + kAhead]);
            if (k > 0)
                text.append(",\n", 2);
            const int c = order[position];
            rank = k == from ? m_ranking.ranks()[static_cast<size_t>(c)]
                : scores[position] == scores[position - 1] ? rank
                                                           : static_cast<int>(k) + 1;
            row(text, c, rank, scores[position], k < m_ranking.kept());
        }
    }

private:
    void row(RowText &text, int c, int rank, double score, bool selected) const
    {
        char number[JsonStreamWriter::kNumberTextSize];
        text.append(m_beforeId);
        const QByteArrayView id = m_table.ids.utf8(c);
        if (JsonStreamWriter::isPlainText(id)) {
            text.append("\"", 1);
            text.append(id.data(), static_cast<size_t>(id.size()));
            text.append("\"", 1);
        } else {
            std::string quoted;
            JsonStreamWriter::appendText(quoted, id);
            text.append(quoted);
        }
        text.append(m_beforeRank);
        text.append(number, static_cast<size_t>(std::to_chars(number, number + sizeof number, rank).ptr - number));
        text.append(m_beforeScore);
        text.append(number, static_cast<size_t>(JsonStreamWriter::numberText(score, number)));
        text.append(m_beforeSelected);
        text.append(selected ? m_selectedEnd : m_otherEnd);
    }

    const CandidateTable &m_table;
    const CandidateRanking &m_ranking;
    std::string m_beforeId;
    std::string m_beforeRank;
    std::string m_beforeScore;
    std::string m_beforeSelected;
    std::string m_selectedEnd; ///< "true" and the row's closing brace
    std::string m_otherEnd;    ///< "false" and the row's closing brace
};

// Whose turn it is to write: blocks are written in order, each by the
// thread that made it.
class BlockTurns {
public:
    /// Waits until `block` is the next to be written; false when a thread
    /// failed and nothing more is written.
    bool waitFor(qsizetype block)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_next == block || m_failed; });
        return !m_failed;
    }
    /// The block waited for is written.
    void done()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            ++m_next;
        }
        m_changed.notify_all();
    }
    void fail()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_failed = true;
        }
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    qsizetype m_next = 0;
    bool m_failed = false;
};

} // namespace

// Every candidate from the best down, written as it goes: a ranking of a
// million candidates is never held as JSON objects, nor whole as text.
// Two threads take every other block of rows: each makes its block, waits
// for its turn and writes it, so the blocks leave in order while the other
// thread makes the next one.
void ScoringJson::writeRanking(JsonStreamWriter &json, const CandidateTable &table, const CandidateRanking &ranking)
{
    json.beginArray();
    const RankingRows rows(table, ranking, json.openLevel());
    const qsizetype n = static_cast<qsizetype>(ranking.order().size());
    const qsizetype blocks = (n + kBlockRows - 1) / kBlockRows;
    BlockTurns turns;
    const auto writeBlocks = [&](qsizetype first, qsizetype step) {
        RowText text;
        try {
            for (qsizetype block = first; block < blocks; block += step) {
                const qsizetype from = block * kBlockRows;
                const qsizetype to = std::min(n, from + kBlockRows);
                rows.make(text, from, to);
                if (!turns.waitFor(block))
                    return; // the other thread failed
                json.writeElements(text.view(), to - from);
                turns.done();
            }
        } catch (...) {
            turns.fail();
            throw;
        }
    };
    std::future<void> second;
    if (blocks > 1)
        second = runAside([&] { writeBlocks(1, 2); });
    // Where the system gave no thread, the other blocks would wait for a
    // turn that never comes: this thread then makes and writes them all.
    if (second.valid() && second.wait_for(std::chrono::seconds(0)) == std::future_status::deferred)
        second = std::future<void>();
    std::exception_ptr failure;
    try {
        writeBlocks(0, second.valid() ? 2 : 1);
    } catch (...) {
        failure = std::current_exception();
    }
    if (second.valid())
        second.get();
    if (failure)
        std::rethrow_exception(failure);
    json.endArray();
}

QJsonArray ScoringJson::differentials(const CandidateRanking &ranking, const QStringList &traitNames)
{
    QJsonArray list;
    for (const TraitDifferential &row : ranking.differentials()) {
        QJsonObject object{{QStringLiteral("trait"), row.trait},
                           {QStringLiteral("meanAll"), row.meanAll},
                           {QStringLiteral("meanSelected"), row.meanSelected},
                           {QStringLiteral("differential"), row.differential},
                           {QStringLiteral("response"),
                            row.predictedResponse ? QJsonValue(*row.predictedResponse) : QJsonValue(QJsonValue::Null)}};
        if (row.trait <= traitNames.size())
            object.insert(QStringLiteral("name"), traitNames[row.trait - 1]);
        list.append(object);
    }
    return list;
}

// How many were kept and the intensity of that selection: in a large
// population and expected among these candidates (null when all are kept).
QJsonObject ScoringJson::selection(const CandidateRanking &ranking)
{
    const int n = ranking.size();
    const int kept = ranking.kept();
    const bool some = kept < n;
    return {{QStringLiteral("candidates"), n},
            {QStringLiteral("kept"), kept},
            {QStringLiteral("proportion"), static_cast<double>(kept) / n},
            {QStringLiteral("intensity"),
             some ? QJsonValue(SelectionIntensity::forProportion(static_cast<double>(kept) / n))
                  : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("intensityOfCandidates"), SelectionIntensity::forCandidates(kept, n)}};
}

} // namespace zev
