#pragma once

#include "common/InMemoryResultDocument.h"
#include "support/ScriptedDialogService.h"
#include "ui/index/frmIndex.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class QLineEdit;

namespace zev {

/// Readable failures for message boxes.
inline void PrintTo(const Message &message, std::ostream *out)
{
    *out << "{" << message.title.toStdString() << " | " << message.text.toStdString() << " | icon "
         << static_cast<int>(message.icon) << " | buttons " << static_cast<int>(message.buttons) << "}";
}

} // namespace zev

namespace zev::test {

/// A shown, active Index window with scripted message boxes and an in-memory
/// first result document, and the steps a breeder takes in it.
class IndexWindowFixture : public ::testing::Test {
protected:
    IndexWindowFixture();
    ~IndexWindowFixture() override;

    frmIndex &window() { return *m_window; }
    QLineEdit *box(const char *name, int index = kNoIndex);
    QWidget *control(const char *name, int index = kNoIndex);

    /// Clicks option button optIndex(k) with the mouse.
    void chooseOption(int k);
    /// Clicks into a box (which selects its text) and types the text over it;
    /// an empty text deletes what was there.
    void typeInto(const char *name, int index, const QString &text);
    /// Types the texts into box 1 upward of a row.
    void typeRow(const char *name, const QStringList &texts);
    void clickButton(const char *name);
    /// Opens a menu of the window's menu bar with Alt+menuKey and picks the
    /// item with its access key, as a breeder does from the keyboard.
    void chooseMenu(Qt::Key menuKey, Qt::Key itemKey);

    /// What Load Data puts into the Data tab: n = 3, P rows (4, 1, 0),
    /// (1, 9, 1), (0, 1, 16); G rows (1, 0.5, 0), (0.5, 2, 0.5), (0, 0.5, 4);
    /// weights 1, 1, 1; intensity 1.
    void loadWorkedExample();
    /// Criterion traits 1, 2, 3; objective traits 1, 2; correlated trait 3,
    /// written as the boxes hold them (whatever the option in force).
    void setWorkedRequest();

    /// The text of the first result document.
    QString documentText();
    double shownNumber(const char *name, int index = kNoIndex);

    ScriptedDialogService m_dialogs;
    InMemoryResultDocumentSource m_documents;
    std::unique_ptr<frmIndex> m_window;
};

/// The completion message of the report writer for a kind of index.
Message completionMessage(const QString &completionLine);

} // namespace zev::test
