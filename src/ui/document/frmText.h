#pragma once

#include "common/ResultDocument.h"

#include <QFont>
#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPrinter;

namespace zev {

class DialogService;

/// A result document: a plain-text child window of the main window's MDI
/// area. It holds the record of what was done since start-up (reports and
/// data-loading notes) or any text the user typed or opened, and offers
/// the File and Edit operations the main window calls for the active
/// document. It decides nothing about menus itself.
///
/// The text is held by the text box `txtLog` as paragraphs; outside this
/// class it is always seen with CR LF line breaks, the form of the
/// document's files.
class frmText : public QWidget, public ResultDocument {
    Q_OBJECT

public:
    /// Creates the window with its introductory text, so it starts modified.
    /// The dialog service must outlive the window.
    explicit frmText(DialogService &dialogs, QWidget *parent = nullptr);

    /// The modified flag: set by every change of the text, cleared by a
    /// successful LoadFile or SaveFile, or by the creator.
    bool IsDirty() const { return m_isDirty; }
    void IsDirty(bool newValue);

    /// The file the document was last loaded from or saved to, empty when
    /// none. Setting it applies the caption rule.
    QString filename() const { return m_filename; }
    void filename(const QString &newValue);

    bool IsEmpty() const;
    /// True when there are unsaved changes.
    bool CanSave() const { return m_isDirty; }
    /// True when something is selected in the text.
    bool CanCopy() const;
    bool CanCut() const { return CanCopy(); }
    /// True when the clipboard holds non-empty text.
    bool CanPaste() const;
    bool CanPrint() const { return !IsEmpty(); }

    /// Puts the selected text on the clipboard (an empty selection puts
    /// empty text there).
    void Copy();
    /// Copy, then removes the selection from the text.
    void Cut();
    /// Replaces the selection, or inserts at the caret, with the
    /// clipboard's text.
    void Paste();

    /// Prints the whole text as one job on the printer chosen by setPrinter
    /// (else a default printer). The widest line stays whole: the page is
    /// turned, and if need be the font made smaller, for this job only; the
    /// text itself is printed as it is. Returns false, printing nothing, when
    /// the printer cannot be started; shows nothing itself.
    bool PrintDoc();
    /// The same on a given printer (a PDF printer, for instance).
    bool PrintDoc(QPrinter &printer);
    /// The printer PrintDoc() uses; not owned, must outlive this window.
    /// nullptr means a default printer made for each job.
    void setPrinter(QPrinter *printer) { m_printer = printer; }

    /// Replaces the text with the file's content exactly as stored, takes
    /// its name and clears the modified flag. An empty name does nothing and
    /// returns false. On failure (also for a path that is not a regular file,
    /// or a file over 64 MiB) shows "Error while opening file: ", keeps the
    /// text and returns false.
    bool LoadFile(const QString &newFile);
    /// Writes the text plus one CR LF atomically (an existing file stays
    /// whole when writing fails), takes the name and clears the modified
    /// flag. An empty name does nothing and returns false. On failure shows
    /// "Error while writing file: " and returns false, the modified flag
    /// unchanged; so does a target that exists and is not a regular file (a
    /// device or a FIFO), which is left as it was.
    bool SaveFile(const QString &newFile);
    /// Asks for a file name with the save dialog (saveFlag true) or the open
    /// dialog. Returns the chosen name, or an empty string on Cancel. The
    /// dialog starts where the last chosen name of this window was.
    QString AskFilename(bool saveFlag);

    /// The save prompt of a modified document: Yes saves (asking for a name
    /// when there is none), No discards, Cancel keeps the window. Returns
    /// true when the window may close. An unmodified document may always
    /// close. A save that fails keeps the window open, so no text is lost.
    bool confirmClose();

    // ResultDocument
    /// The whole text with CR LF line breaks.
    QString text() const override;
    /// Appends at the end (CR LF line breaks) without touching what is
    /// there; a change, so the document becomes modified.
    void appendText(const QString &text) override;
    void moveCaretToEnd() override;

    /// The text box, for the Edit commands of the main window.
    QPlainTextEdit *txtLog() const { return m_txtLog; }

    QSize sizeHint() const override;

signals:
    /// The mouse moved over the text: the main window's status bar goes
    /// back to "Ready".
    void mouseOverText();
    /// The window accepted a close request (after its save prompt).
    void documentClosed();
    /// Something the main window's commands depend on changed: the
    /// modified flag, whether the text is empty, or whether text is
    /// selected.
    void commandStatesChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFont fitWidestLine(QPrinter &printer, const QString &text) const;
    void applyCaptionRule();
    void replaceText(const QString &text);
    void showFileError(const QString &prefix, const QString &file);

    DialogService &m_dialogs;
    QPlainTextEdit *m_txtLog = nullptr;
    QPrinter *m_printer = nullptr;
    bool m_isDirty = false;
    QString m_filename;
    QString m_lastDialogName; ///< where this window's file dialog starts
};

} // namespace zev
