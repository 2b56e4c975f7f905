#pragma once

#include "common/IndexWindowModel.h"
#include "common/InMemoryResultDocument.h"
#include "common/Traits.h"

#include <QHash>
#include <QStringList>
#include <array>
#include <unordered_map>
#include <vector>

namespace zev {

/// The Index window held in memory, with the window's initial texts: for
/// tests, benchmarks and the command-line tool. It records every message box
/// (answering each with OK, or Yes for a question) and the last focus move.
class InMemoryIndexWindowModel : public IndexWindowModel {
public:
    explicit InMemoryIndexWindowModel(const QLocale &locale = QLocale::c());

    QString text(const QString &name, int index = kNoIndex) const override;
    void setText(const QString &name, int index, const QString &text) override;
    using IndexWindowModel::setText;
    QString cell(MatrixGridId grid, int row, int column) const override;
    void setCell(MatrixGridId grid, int row, int column, const QString &text) override;
    bool isChecked(ReportSection section) const override;
    void setChecked(ReportSection section, bool checked) override;
    QString decimalPlacesText() const override { return m_decimalPlaces; }
    void setDecimalPlacesText(const QString &text) override { m_decimalPlaces = text; }
    IndexKind chosenKind() const override { return m_chosenKind; }
    void setChosenKind(IndexKind kind) override { m_chosenKind = kind; }
    MessageAnswer showMessage(const Message &message) override;
    QStringList traitNames() const override { return m_traitNames; }
    void setTraitNames(const QStringList &names) override { m_traitNames = names; }
    void setFocus(const QString &name, int index = kNoIndex) override;
    QLocale locale() const override { return m_locale; }
    QDateTime currentDateTime() const override;
    ResultDocument &firstResultDocument() override { return m_documents.firstResultDocument(); }

    // Set-up for tests and tools.
    void setCurrentDateTime(const QDateTime &when) { m_now = when; }
    /// Loads a data set as Load Data does, from numbers written in the
    /// general text form.
    void loadData(const std::vector<std::vector<double>> &P, const std::vector<std::vector<double>> &G,
                  const std::vector<double> &weights, double intensity);
    /// Writes texts into box 1 upward of a row and empties the rest.
    void setRow(const QString &name, const QStringList &texts);

    // What happened.
    const std::vector<Message> &messages() const { return m_messages; }
    void clearMessages() { m_messages.clear(); }
    QString focusName() const { return m_focusName; }
    int focusIndex() const { return m_focusIndex; }
    InMemoryResultDocumentSource &documents() { return m_documents; }

private:
    struct Row {
        int first = kNoIndex;
        int last = kNoIndex;
        std::vector<QString> texts;
    };
    QString &box(const QString &name, int index);
    const QString &box(const QString &name, int index) const;
    QString &gridCell(MatrixGridId grid, int row, int column);

    QLocale m_locale;
    // Box names are short and looked up hundreds of times per construction;
    // FNV-1a over the UTF-16 units is several times cheaper than qHash here.
    struct BoxNameHash {
        size_t operator()(const QString &name) const noexcept
        {
            size_t hash = 14695981039346656037ull;
            for (const QChar c : name)
                hash = (hash ^ c.unicode()) * 1099511628211ull;
            return hash;
        }
    };
    std::unordered_map<QString, Row, BoxNameHash> m_rows; ///< fixed once built: its rows never move
    // The row box() found last; a copy of the window starts without one, as
    // it points into this window's rows.
    struct LastRow {
        QString name;
        const Row *row = nullptr;
        LastRow() = default;
        LastRow(const LastRow &) {}
        LastRow &operator=(const LastRow &)
        {
            row = nullptr;
            return *this;
        }
    };
    mutable LastRow m_lastRow;
    std::array<std::array<QString, kMaxTraits + 1>, kMaxTraits + 1> m_grids[2];
    std::array<bool, kReportSections> m_checked = {false, false, false, true};
    QStringList m_traitNames;
    QString m_decimalPlaces = QStringLiteral("4");
    IndexKind m_chosenKind = IndexKind::General;
    QDateTime m_now;
    std::vector<Message> m_messages;
    QString m_focusName;
    int m_focusIndex = kNoIndex;
    InMemoryResultDocumentSource m_documents;
};

} // namespace zev
