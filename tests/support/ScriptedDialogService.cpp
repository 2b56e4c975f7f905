/*
 * Replays queued answers to dialog calls in the order the test queued them. Each call is recorded
 * first, then takes the front of its own queue: messages, file names or printer set-ups. A call
 * with nothing queued fails the test but still returns an answer, so no dialog is left waiting.
 */
#include "ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace zev::test {

MessageAnswer ScriptedDialogService::message(QWidget *, const Message &message)
{
    m_messages.push_back(message);
    if (!m_answers.empty()) {
        const MessageAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    // With no script, a plain OK box passes silently unless strict mode is on; any question fails
    // the test.
    if (message.buttons == MessageButtons::Ok && !m_strict)
        return MessageAnswer::Ok;
    ADD_FAILURE() << "Unexpected message box: " << message.title.toStdString() << ": " << message.text.toStdString();
    // The fallback declines where it can: No for Yes/No and Cancel for Yes/No/Cancel.
    switch (message.buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    }
    return MessageAnswer::Ok;
}

// Open and save dialogs share this one queue, so names are consumed in call order whichever kind
// asks.
QString ScriptedDialogService::nextFile(const FileDialogRequest &request)
{
    m_fileRequests.push_back(request);
    if (m_files.empty()) {
        ADD_FAILURE() << "Unexpected file dialog: " << request.title.toStdString();
        return QString();
    }
    const QString path = m_files.front();
    m_files.pop_front();
    return path;
}

QString ScriptedDialogService::openFileName(QWidget *, const FileDialogRequest &request)
{
    return nextFile(request);
}

QString ScriptedDialogService::saveFileName(QWidget *, const FileDialogRequest &request)
{
    return nextFile(request);
}

bool ScriptedDialogService::printerSetup(QWidget *, QPrinter &)
{
    if (m_printer.empty()) {
        ADD_FAILURE() << "Unexpected printer set-up dialog";
        return false;
    }
    const bool accepted = m_printer.front();
    m_printer.pop_front();
    return accepted;
}

} // namespace zev::test
