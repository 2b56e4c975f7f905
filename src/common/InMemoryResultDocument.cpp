/*
 * Keeps result text in a string, or forwards or drops appended text on request. The source owns at
 * most one first document and counts every one it opens.
 */
#include "InMemoryResultDocument.h"

namespace zev {

InMemoryResultDocument::InMemoryResultDocument() : InMemoryResultDocument(introductoryText())
{}

InMemoryResultDocument::InMemoryResultDocument(const QString &text) : m_text(text)
{}

void InMemoryResultDocument::appendText(const QString &text)
{
    // Forwarding takes precedence over discarding. The document turns dirty even when the text is
    // forwarded or dropped.
    if (m_forward)
        m_forward(text);
    else if (!m_discarding)
        m_text += text;
    m_dirty = true;
}

void InMemoryResultDocument::setText(const QString &text)
{
    m_text = text;
    m_dirty = true;
}

InMemoryResultDocumentSource::InMemoryResultDocumentSource()
{
    // This makes documentsOpened() start at 1.
    firstResultDocument();
}

ResultDocument &InMemoryResultDocumentSource::firstResultDocument()
{
    // A new document is made only after closeFirstResultDocument() reset the old one.
    if (!m_document) {
        m_document = std::make_unique<InMemoryResultDocument>();
        ++m_opened;
    }
    return *m_document;
}

} // namespace zev
