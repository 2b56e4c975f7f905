#pragma once

#include "ui/shell/DialogService.h"

#include <deque>
#include <vector>

namespace zev::test {

/// A DialogService for tests: answers come from a script, every question is
/// recorded, and a question with no scripted answer fails the running test
/// (answered with OK, No, Cancel or an empty file name so nothing blocks).
class ScriptedDialogService : public DialogService {
public:
    MessageAnswer message(QWidget *parent, const Message &message) override;
    QString openFileName(QWidget *parent, const FileDialogRequest &request) override;
    QString saveFileName(QWidget *parent, const FileDialogRequest &request) override;
    bool printerSetup(QWidget *parent, QPrinter &printer) override;

    /// Information messages with only an OK button need no script unless
    /// strict mode is on; questions always do.
    void setStrict(bool strict) { m_strict = strict; }
    void answer(MessageAnswer answer) { m_answers.push_back(answer); }
    /// The next file dialog returns this name ("" plays Cancel).
    void chooseFile(const QString &path) { m_files.push_back(path); }
    void answerPrinterSetup(bool accepted) { m_printer.push_back(accepted); }

    const std::vector<Message> &messages() const { return m_messages; }
    const std::vector<FileDialogRequest> &fileRequests() const { return m_fileRequests; }
    void clear()
    {
        m_messages.clear();
        m_fileRequests.clear();
    }
    /// True when every scripted answer has been used.
    bool exhausted() const { return m_answers.empty() && m_files.empty() && m_printer.empty(); }

private:
    QString nextFile(const FileDialogRequest &request);

    bool m_strict = false;
    std::deque<MessageAnswer> m_answers;
    std::deque<QString> m_files;
    std::deque<bool> m_printer;
    std::vector<Message> m_messages;
    std::vector<FileDialogRequest> m_fileRequests;
};

} // namespace zev::test
