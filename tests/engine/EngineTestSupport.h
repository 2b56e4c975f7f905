#pragma once

// Shared set-up for the index engine tests: the three-trait data set used
// throughout, snapshots of every box to see what a construction changed,
// the messages the engine is expected to show, and the two table-driven
// checks the construction tests share (worked-example numbers and the
// checks that stop a construction).

#include "construction/ConstructionOutcome.h"
#include "construction/InMemoryIndexWindowModel.h"
#include "common/Message.h"
#include "matrix/ZevError.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

// Readable failure output for Qt strings and messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace zev {
inline void PrintTo(const Message &message, std::ostream *os)
{
    *os << "{title \"" << message.title.toStdString() << "\", text \"" << message.text.toStdString() << "\", icon "
        << static_cast<int>(message.icon) << ", buttons " << static_cast<int>(message.buttons) << '}';
}
} // namespace zev

namespace zev::test {

/// n = 3 with P rows (4, 1, 0), (1, 9, 1), (0, 1, 16), G rows (1, 0.5, 0),
/// (0.5, 2, 0.5), (0, 0.5, 4), weights 1, 1, 1 and intensity 1; criterion
/// 1, 2, 3, objective 1, 2, correlated 3. Restricted and degree boxes empty.
void loadThreeTraitExample(InMemoryIndexWindowModel &window);

/// The box's text read as a number in the window's locale.
double shown(const InMemoryIndexWindowModel &window, const QString &name, int index = kNoIndex);

/// Every box text by "name" or "name(index)".
using BoxSnapshot = std::map<QString, QString>;
BoxSnapshot snapshot(const InMemoryIndexWindowModel &window);
/// The boxes whose text differs, sorted by name.
QStringList changedBoxes(const BoxSnapshot &before, const BoxSnapshot &after);
/// The boxes of the four result frames (and the Inv boxes) that changed.
QStringList changedResultBoxes(const BoxSnapshot &before, const BoxSnapshot &after);
/// Puts a marker into every result box, so any write shows as a change.
void markResultBoxes(InMemoryIndexWindowModel &window);
/// "name(first)" .. "name(last)", for expected lists of changed boxes.
QStringList boxRange(const QString &name, int first, int last);

/// A check message: information icon, OK.
Message information(const QString &title, const QString &text);
/// The construction's error message for an error of this kind.
Message constructionError(ErrorKind kind);
/// Messages other than the report writer's completion notice.
std::vector<Message> engineMessages(const InMemoryIndexWindowModel &window);

/// |actual − expected| ≤ relative × |expected| (or ≤ relative when expected is 0).
::testing::AssertionResult closeTo(double actual, double expected, double relative);

/// A number a result box should show, from a worked example.
struct ExpectedNumber {
    const char *box;
    int index;
    double value;
};

/// closeTo for the number the box shows, naming the box when it fails.
::testing::AssertionResult showsCloseTo(const InMemoryIndexWindowModel &window, const ExpectedNumber &expected,
                                        double relative);

/// A step applied to the window: loading data, changing a request, constructing.
using WindowStep = std::function<void(InMemoryIndexWindowModel &)>;
/// A construction run on the window, with what it returned.
using Construction = std::function<ConstructionOutcome(InMemoryIndexWindowModel &)>;

/// A check or run-time error that stops a construction: how the request is
/// spoilt, the one message shown, where the focus goes (kNoIndex and "" for
/// nowhere) and which result boxes were written before the stop.
struct FailureCase {
    const char *name;
    WindowStep setUp;
    Message message;
    QString focusName;
    int focusIndex;
    QStringList changed;
};

/// Loads the window with `load`, spoils it with the case's set-up, marks the
/// result boxes and runs `construct`; then expects the outcome it returns to
/// say how it ended (a run-time error for the construction's error message,
/// a stop by a check for any other), exactly the case's message
/// (fewer or more messages is a fatal failure: call it inside
/// ASSERT_NO_FATAL_FAILURE so the test stops there), the focus, the changed
/// result boxes and an untouched first result document.
void expectStopsWithMessage(const FailureCase &c, const WindowStep &load, const Construction &construct);

} // namespace zev::test
