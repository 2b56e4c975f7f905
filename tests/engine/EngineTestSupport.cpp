/*
 * Implements the helpers the engine tests share: reading a box as a number, snapshotting every box
 * of the index window by name and index, diffing two snapshots, marking result boxes, building
 * expected messages, comparing numbers within a relative tolerance, and the table-driven failure
 * check. The box list comes from indexWindowBoxes(), and a box counts as a request box when it is
 * in a fixed list or its name ends in Total; the diff, the marking and the failure check all rely
 * on that split.
 */
#include "EngineTestSupport.h"

#include "common/IndexWindowBoxes.h"
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zev::test {

void loadThreeTraitExample(InMemoryIndexWindowModel &window)
{
    window.loadData({{4, 1, 0}, {1, 9, 1}, {0, 1, 16}}, {{1, 0.5, 0}, {0.5, 2, 0.5}, {0, 0.5, 4}}, {1, 1, 1}, 1.0);
    window.setRow(QStringLiteral("txtIndex"), {"1", "2", "3"});
    window.setRow(QStringLiteral("txtAggre"), {"1", "2"});
    window.setRow(QStringLiteral("txtCorr"), {"3"});
}

double shown(const InMemoryIndexWindowModel &window, const QString &name, int index)
{
    // Parses in the window's locale, so a German window's "0,5" reads as 0.5.
    return NumberText(window.locale()).toReal(window.text(name, index));
}

namespace {

QString key(const QString &name, int index)
{
    // kNoIndex gives the bare name and any other index gives "name(k)", e.g. txtb with 2 gives
    // "txtb(2)"; nameOf strips the bracket again.
    return index == kNoIndex ? name : name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

bool isRequestBox(const QString &name)
{
    static const QStringList request = {"txtIndex", "txtAggre",     "txtCorr",  "txtRestr", "txtPartial", "txtDesire",
                                        "txtEcon",  "txtIntensity", "txtTotal", "txtConst", "txtbd"};
    // Any name ending in Total counts, so count boxes such as txtIndexTotal and txtDesireTotal are
    // never marked and never reported as result changes.
    return request.contains(name) || name.endsWith(QLatin1String("Total"));
}

QString nameOf(const QString &key)
{
    const qsizetype bracket = key.indexOf(QLatin1Char('('));
    return bracket < 0 ? key : key.left(bracket);
}

} // namespace

BoxSnapshot snapshot(const InMemoryIndexWindowModel &window)
{
    BoxSnapshot texts;
    for (const BoxRow &row : indexWindowBoxes()) {
        // A single box is keyed by its name alone; a row box gets one key for each index from
        // first to last.
        if (!row.isRow()) {
            texts[row.name] = window.text(row.name);
            continue;
        }
        for (int k = row.first; k <= row.last; ++k)
            texts[key(row.name, k)] = window.text(row.name, k);
    }
    return texts;
}

QStringList changedBoxes(const BoxSnapshot &before, const BoxSnapshot &after)
{
    QStringList changed;
    // Only keys of the later snapshot are checked, so a key present only in the earlier one is not
    // reported.
    for (const auto &[name, text] : after) {
        const auto it = before.find(name);
        if (it == before.end() || it->second != text)
            changed << name;
    }
    changed.sort();
    return changed;
}

QStringList changedResultBoxes(const BoxSnapshot &before, const BoxSnapshot &after)
{
    QStringList changed;
    // Keeps the sorted order of changedBoxes and drops request boxes, judged by the name before
    // the bracket.
    for (const QString &box : changedBoxes(before, after)) {
        if (!isRequestBox(nameOf(box)))
            changed << box;
    }
    return changed;
}

void markResultBoxes(InMemoryIndexWindowModel &window)
{
    for (const BoxRow &row : indexWindowBoxes()) {
        if (isRequestBox(row.name))
            continue;
        if (!row.isRow())
            window.setText(row.name, QStringLiteral("old"));
        // The loop condition also tests isRow, so a single box is never written with an index.
        for (int k = row.first; row.isRow() && k <= row.last; ++k)
            window.setText(row.name, k, QStringLiteral("old"));
    }
}

QStringList boxRange(const QString &name, int first, int last)
{
    QStringList names;
    for (int k = first; k <= last; ++k)
        names << key(name, k);
    return names;
}

Message information(const QString &title, const QString &text)
{
    return Message{title, text, MessageIcon::Information, MessageButtons::Ok};
}

Message constructionError(ErrorKind kind)
{
    return Message{QStringLiteral("ZEV"),
                   QStringLiteral("An error has occurred. Please check your data.\r\n\r\n"
                                  "The error description is given below:\r\n")
                       + ZevError::describe(kind),
                   MessageIcon::None, MessageButtons::Ok};
}

std::vector<Message> engineMessages(const InMemoryIndexWindowModel &window)
{
    std::vector<Message> messages;
    for (const Message &message : window.messages()) {
        if (message.title != QLatin1String("Selection Index"))
            messages.push_back(message);
    }
    return messages;
}

::testing::AssertionResult closeTo(double actual, double expected, double relative)
{
    // With expected 2 and relative 1e-12 the allowed difference is 2e-12.
    const double tolerance = expected == 0.0 ? relative : relative * std::fabs(expected);
    if (std::fabs(actual - expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected << " by more than " << tolerance;
}

::testing::AssertionResult showsCloseTo(const InMemoryIndexWindowModel &window, const ExpectedNumber &expected,
                                        double relative)
{
    ::testing::AssertionResult result = closeTo(shown(window, expected.box, expected.index), expected.value, relative);
    if (!result)
        result << " in " << expected.box << "(" << expected.index << ")";
    return result;
}

void expectStopsWithMessage(const FailureCase &c, const WindowStep &load, const Construction &construct)
{
    SCOPED_TRACE(c.name);
    InMemoryIndexWindowModel window;
    load(window);
    c.setUp(window);
    // The snapshot follows the set-up and the marking, so only boxes the construction itself
    // writes differ from it.
    markResultBoxes(window);
    const BoxSnapshot before = snapshot(window);
    const QString document = window.documents().document()->text();

    const ConstructionOutcome outcome = construct(window);

    // constructionError texts start with this phrase, so a case using one expects the run-time
    // error ending and every other case a stop by a check.
    const bool runTimeError = c.message.text.startsWith(QStringLiteral("An error has occurred."));
    EXPECT_EQ(outcome.end, runTimeError ? ConstructionEnd::RunTimeError : ConstructionEnd::StoppedByCheck);
    // Fatal, so front() is never read from an empty list.
    ASSERT_EQ(window.messages().size(), 1u);
    EXPECT_EQ(window.messages().front(), c.message);
    EXPECT_EQ(window.focusName(), c.focusName);
    EXPECT_EQ(window.focusIndex(), c.focusIndex);
    QStringList expected = c.changed;
    expected.sort();
    EXPECT_EQ(changedResultBoxes(before, snapshot(window)), expected);
    EXPECT_EQ(window.documents().document()->text(), document);
}

} // namespace zev::test
