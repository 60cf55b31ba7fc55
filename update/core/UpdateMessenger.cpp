/*
 * Logs each message box through CBoxLog under its kind's name and answers at once: a question gets
 * false, its Cancel default, and every other kind gets true.
 */
#include "UpdateMessenger.h"

#include "BoxLog.h"

QString CUpdateMessageLog::kindName(EKind kind)
{
    switch (kind) {
    case MK_Information: return QStringLiteral("information");
    case MK_Warning: return QStringLiteral("warning");
    case MK_Critical: return QStringLiteral("critical");
    case MK_Question: return QStringLiteral("question");
    }
    return QString();
}

bool CUpdateMessageLog::show(EKind kind, const QString& strTitle, const QString& strText, bool)
{
    CBoxLog::write(kindName(kind), strTitle, strText);
    return kind != MK_Question;
}
