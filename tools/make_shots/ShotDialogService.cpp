/*
 * Answers every dialog without showing anything: a message with only an OK button gets Ok and any
 * other gets No, an open-file dialog hands over the queued file once, and saving and printer
 * set-up are declined.
 */
#include "ShotDialogService.h"

#include <utility>

zev::MessageAnswer ShotDialogService::message(QWidget *, const zev::Message &message)
{
    return message.buttons == zev::MessageButtons::Ok ? zev::MessageAnswer::Ok : zev::MessageAnswer::No;
}

QString ShotDialogService::openFileName(QWidget *, const zev::FileDialogRequest &)
{
    return std::exchange(m_nextFile, QString());
}

QString ShotDialogService::saveFileName(QWidget *, const zev::FileDialogRequest &)
{
    return QString();
}

bool ShotDialogService::printerSetup(QWidget *, QPrinter &)
{
    return false;
}
