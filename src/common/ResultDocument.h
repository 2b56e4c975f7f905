#pragma once

#include <QString>

namespace zev {

/// What the report writer and Load Data see of a result document: its text,
/// appending at the end (a change: the document becomes modified) and moving
/// the caret to the end. Implemented by the result document window and, for
/// tests and tools, by InMemoryResultDocument.
class ResultDocument {
public:
    virtual ~ResultDocument() = default;

    virtual QString text() const = 0;
    /// Appends at the end of the text without rewriting what is there.
    virtual void appendText(const QString &text) = 0;
    virtual void moveCaretToEnd() = 0;

    /// The text every result document starts with, CR LF line breaks.
    static QString introductoryText();
};

/// Hands out the first result document, the one that receives every report
/// and data-loading note. When the user has closed it, a new one (with its
/// introductory text) is opened and shown first.
class ResultDocumentSource {
public:
    virtual ~ResultDocumentSource() = default;
    virtual ResultDocument &firstResultDocument() = 0;
};

} // namespace zev
