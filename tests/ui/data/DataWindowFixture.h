#pragma once

#include "construction/InMemoryIndexWindowModel.h"
#include "common/InMemoryResultDocument.h"
#include "support/ScriptedDialogService.h"
#include "ui/data/MatrixGrid.h"
#include "ui/data/MatrixGridView.h"
#include "ui/data/frmDataGrd.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace zev::test {

/// A Data window wired to scripted dialogs, an in-memory Index window and an
/// in-memory first result document.
class DataWindowFixture : public ::testing::Test {
protected:
    QLineEdit *box(const char *name) const { return window.findChild<QLineEdit *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return window.findChild<QPushButton *>(QLatin1String(name)); }
    MatrixGridView *view(const char *name) const { return window.findChild<MatrixGridView *>(QLatin1String(name)); }

    /// Sets the total without keeping the messages its change may show.
    void setTotal(const QString &text)
    {
        box("txtTotal")->setText(text);
        dialogs.clear();
    }

    /// Fills a grid's 100 cells with texts naming the grid and the cell.
    static void fillGrid(MatrixGrid &grid, const QString &prefix)
    {
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c)
                grid.setCell(r, c, QStringLiteral("%1%2.%3").arg(prefix).arg(r).arg(c));
    }

    static Message zevMessage(const QString &text, MessageIcon icon = MessageIcon::Information,
                              MessageButtons buttons = MessageButtons::Ok)
    {
        return Message{QStringLiteral("ZEV"), text, icon, buttons};
    }

    ScriptedDialogService dialogs;
    InMemoryResultDocumentSource documents;
    InMemoryIndexWindowModel index;
    frmDataGrd window{dialogs, documents, [this]() -> IndexWindowModel & { return index; }};
};

} // namespace zev::test
