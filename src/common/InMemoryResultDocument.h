#pragma once

#include "ResultDocument.h"

#include <functional>
#include <memory>

namespace zev {

/// A result document held in memory, for tests, benchmarks and tools.
class InMemoryResultDocument : public ResultDocument {
public:
    /// Starts with the introductory text and modified, like a new window.
    InMemoryResultDocument();
    explicit InMemoryResultDocument(const QString &text);

    QString text() const override { return m_text; }
    void appendText(const QString &text) override;
    void moveCaretToEnd() override { m_caret = m_text.size(); }
    bool wantsText() const override { return !m_discarding; }
    bool listsEverything() const override { return static_cast<bool>(m_forward); }

    /// From now on, appended text goes to `forward` as it comes and is not
    /// kept (a program's output that is written as it is made); long lists
    /// go in whole.
    void forwardAppendsTo(std::function<void(const QString &)> forward) { m_forward = std::move(forward); }
    /// From now on, appended text is not wanted (wantsText() is false) and
    /// is dropped.
    void discardAppends() { m_discarding = true; }

    void setText(const QString &text);
    bool isDirty() const { return m_dirty; }
    void setDirty(bool dirty) { m_dirty = dirty; }
    qsizetype caret() const { return m_caret; }

private:
    QString m_text;
    std::function<void(const QString &)> m_forward;
    bool m_discarding = false;
    bool m_dirty = true;
    qsizetype m_caret = 0;
};

/// The first-document source in memory: closeFirstResultDocument() plays the
/// user closing it, and the next request opens a new one.
class InMemoryResultDocumentSource : public ResultDocumentSource {
public:
    InMemoryResultDocumentSource();

    ResultDocument &firstResultDocument() override;

    /// The current first document, or nullptr after it was closed.
    InMemoryResultDocument *document() { return m_document.get(); }
    void closeFirstResultDocument() { m_document.reset(); }
    /// How many first documents have been opened, the initial one included.
    int documentsOpened() const { return m_opened; }

private:
    std::unique_ptr<InMemoryResultDocument> m_document;
    int m_opened = 0;
};

} // namespace zev
