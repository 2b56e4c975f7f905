// zev-index's JSON names why a construction, a comparison of subsets or a
// scoring stopped: the message that stopped it carries "stop", its id,
// beside the text; the completion notices carry none.

#include "IndexCommandFixture.h"

#include <QJsonArray>

using namespace zev;
using zev::test::IndexCommandTest;

namespace {

// The "stop" of each message, in order ("" for a message without one).
QStringList stopsOf(const QJsonObject &json)
{
    QStringList stops;
    // A message without the key gives a null QString, which QStringList comparison treats as equal
    // to the "" entries of the expected lists.
    for (const QJsonValue &message : json["messages"].toArray())
        stops.append(message.toObject().contains("stop") ? message.toObject()["stop"].toString() : QString());
    return stops;
}

} // namespace

// Each case lists the stop of every message in order, so an added, lost or reordered message fails
// the case as surely as a wrong id.
TEST_F(IndexCommandTest, TheMessageThatStoppedARunCarriesItsId)
{
    const QString p = path("P.zev");
    const QString g = path("G.zev");
    const struct {
        const char *what;
        QStringList arguments;
        int status;
        QStringList stops;
    } cases[] = {
        {"completed: the notice carries no stop", worked("general"), 0, {""}},
        {"criterion trait 0",
         {"--p", p, "--g", g, "--traits", "3", "--criterion", "1,0", "--objective", "1", "--json"},
         1,
         {"trait-outside"}},
        {"a letter in a weight box: the construction's error message",
         {"--p", p, "--g", g, "--traits", "3", "--weights", "1,x,1", "--criterion", "1,2", "--objective", "1",
          "--json"},
         2,
         {"run-time-error"}},
        {"all: two complete, the partial index lacks its degree, the desired gains are missing",
         worked("all") + QStringList{"--restricted", "2"},
         1,
         {"", "", "degree-missing", "desired-gain-missing"}},
        {"the comparison of subsets stopped by the General index's check",
         {"--p", p, "--g", g, "--traits", "3", "--criterion", "1,4", "--objective", "1", "--kind", "subsets", "--json"},
         1,
         {"criterion-trait-outside"}},
    };
    // EXPECT_ rather than ASSERT_ keeps the loop going, so one run reports every case that
    // differs, each tagged with its what text.
    for (const auto &c : cases) {
        const auto outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.what;
        // On a mismatch the whole output follows, showing which messages came out.
        EXPECT_EQ(stopsOf(json(outcome)), c.stops) << c.what << "\n" << outcome.output.toStdString();
    }
}

// The run exits with status 1; its first message carries no stop and the second names the refusal
// of the candidate table.
TEST_F(IndexCommandTest, RefusedCandidatesCarryTheirId)
{
    // Candidate B leaves trait 2 empty, the gap that gets the table refused.
    writeText(path("gap.csv"), "id,1,2,3\nA,10,20,30\nB,12,,31\n");
    const auto outcome = run(worked("general") + QStringList{"--score", path("gap.csv")});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(stopsOf(json(outcome)), QStringList({"", "candidates-refused"}));
}
