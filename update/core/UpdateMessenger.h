#ifndef UPDATEMESSENGER_H
#define UPDATEMESSENGER_H

#include <QString>

// The one way the update tells the user something that needs an answer or an
// acknowledgement (the dialog's message boxes). The dialog shows modal boxes;
// a program without windows, or an unattended run, logs them and takes the
// default answer; tests record them.
class CUpdateMessenger
{
public:
    enum EKind {
        MK_Information,
        MK_Warning,
        MK_Critical,
        MK_Question
    };

    virtual ~CUpdateMessenger() = default;

    // bOfWindow: the box belongs to the program's window; otherwise it stands
    // alone. Returns true when a question was answered with OK; a box of
    // another kind returns true once acknowledged.
    virtual bool show(EKind kind, const QString& strTitle, const QString& strText, bool bOfWindow) = 0;
};

// Writes each box to standard error as "[kind] title: text" and answers
// questions with their default, Cancel. Used when nobody is there to click
// (ZYVENT_UPDATE_UNATTENDED) and by programs without windows.
class CUpdateMessageLog : public CUpdateMessenger
{
public:
    bool show(EKind kind, const QString& strTitle, const QString& strText, bool bOfWindow) override;

    static QString kindName(EKind kind);
};

#endif // UPDATEMESSENGER_H
