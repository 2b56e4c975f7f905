/*
 * Builds a shown, active frmIndex over the fixture's scripted dialog service and in-memory
 * document source, and gives tests the steps a user takes in it. The mouse and keyboard helpers
 * send real QTest events, so they depend on which boxes are enabled and which widget has focus.
 * loadWorkedExample and setWorkedRequest instead write straight through the window's setters,
 * whatever option is in force. Results are read back from box text parsed in the C locale and from
 * the text of the first result document.
 */
#include "IndexWindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace zev::test {

IndexWindowFixture::IndexWindowFixture()
{
    // m_dialogs and m_documents are declared before m_window, so both exist before the window that
    // uses them and outlive it.
    m_window = std::make_unique<frmIndex>(m_dialogs, m_documents);
    m_window->show();
    // A window that never becomes active is recorded as a failure, but the test still goes on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
}

// The members are destroyed in reverse order of declaration, so m_window goes first, before the
// services it was built on.
IndexWindowFixture::~IndexWindowFixture() = default;

QLineEdit *IndexWindowFixture::box(const char *name, int index)
{
    // The result is not checked here, unlike control, so callers get whatever the window returns
    // for an unknown name.
    return m_window->box(QString::fromLatin1(name), index);
}

QWidget *IndexWindowFixture::control(const char *name, int index)
{
    QWidget *found = m_window->control(QString::fromLatin1(name), index);
    // The failure message names the control and its index, for example optIndex(3).
    EXPECT_NE(found, nullptr) << name << "(" << index << ")";
    return found;
}

void IndexWindowFixture::chooseOption(int k)
{
    auto *option = static_cast<QAbstractButton *>(control("optIndex", k));
    // On the round indicator at the left of the button.
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
}

void IndexWindowFixture::typeInto(const char *name, int index, const QString &text)
{
    QLineEdit *target = box(name, index);
    // A fatal assertion in a void helper returns only from typeInto, not from the calling test, so
    // the caller carries on after the failure is recorded.
    ASSERT_TRUE(target->isEnabled()) << name << "(" << index << ") is disabled";
    QTest::mouseClick(target, Qt::LeftButton);
    // The click's focus change has to be processed before focusWidget can be compared with the
    // box.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), target);
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Backspace);
    else
        QTest::keyClicks(target, text);
}

void IndexWindowFixture::typeRow(const char *name, const QStringList &texts)
{
    // Boxes are numbered from 1, so texts[0] goes into box 1.
    for (int k = 0; k < texts.size(); ++k)
        typeInto(name, k + 1, texts[k]);
}

void IndexWindowFixture::clickButton(const char *name)
{
    QTest::mouseClick(static_cast<QAbstractButton *>(control(name)), Qt::LeftButton);
}

void IndexWindowFixture::chooseMenu(Qt::Key menuKey, Qt::Key itemKey)
{
    QTest::keyClick(m_window.get(), menuKey, Qt::AltModifier);
    // The menu pops up through the event loop, so the test polls for it rather than checking at
    // once.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
        << "the menu did not open";
    QTest::keyClick(QApplication::activePopupWidget(), itemKey);
    QCoreApplication::processEvents();
}

void IndexWindowFixture::loadWorkedExample()
{
    const char *const P[3][3] = {{"4", "1", "0"}, {"1", "9", "1"}, {"0", "1", "16"}};
    const char *const G[3][3] = {{"1", "0.5", "0"}, {"0.5", "2", "0.5"}, {"0", "0.5", "4"}};
    m_window->setText(QStringLiteral("txtTotal"), QStringLiteral("3"));
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            m_window->setCell(MatrixGridId::P, r, c, QString::fromLatin1(P[r - 1][c - 1]));
            m_window->setCell(MatrixGridId::G, r, c, QString::fromLatin1(G[r - 1][c - 1]));
        }
        // Each row also sets economic weight r to 1, so the three weights are written inside the
        // row loop.
        m_window->setText(QStringLiteral("txtEcon"), r, QStringLiteral("1"));
    }
    m_window->setText(QStringLiteral("txtIntensity"), QStringLiteral("1"));
}

void IndexWindowFixture::setWorkedRequest()
{
    // Writes through setText rather than typing, so it needs no enabled box and no focus.
    const auto setRow = [this](const char *name, const QStringList &texts) {
        for (int k = 0; k < texts.size(); ++k)
            m_window->setText(QString::fromLatin1(name), k + 1, texts[k]);
    };
    setRow("txtIndex", {"1", "2", "3"});
    setRow("txtAggre", {"1", "2"});
    setRow("txtCorr", {"3"});
}

QString IndexWindowFixture::documentText()
{
    InMemoryResultDocument *document = m_documents.document();
    // An empty string stands for no document.
    return document ? document->text() : QString();
}

double IndexWindowFixture::shownNumber(const char *name, int index)
{
    bool ok = false;
    // The C locale makes "0.5" parse with a dot whatever the system locale is; text that cannot be
    // parsed yields 0 and is reported.
    const double value = QLocale::c().toDouble(box(name, index)->text(), &ok);
    EXPECT_TRUE(ok) << name << "(" << index << ") holds '" << box(name, index)->text().toStdString() << "'";
    return value;
}

Message completionMessage(const QString &completionLine)
{
    return Message{QStringLiteral("Selection Index"),
                   completionLine + kCrLf + kCrLf + QStringLiteral("Check Result window to view the result"),
                   MessageIcon::Information, MessageButtons::Ok};
}

} // namespace zev::test
