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

    /// Whether appended text is wanted at all: not by a document that only
    /// stands in while a program writes JSON, so long sections are not
    /// composed to be thrown away.
    virtual bool wantsText() const { return true; }
    /// Whether a long list (a ranking of every candidate) goes in whole: yes
    /// for a document whose text streams out of the program (zev-index); a
    /// document people read in a window lists what matters and says how
    /// many are left out.
    virtual bool listsEverything() const { return false; }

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
