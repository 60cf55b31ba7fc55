#include "BoxLog.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>

void CBoxLog::write(const QString& strKind, const QString& strTitle, const QString& strText)
{
    // One line at a time, also when the worker thread's database store reports.
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    QTextStream err(stderr);
    err << '[' << strKind << "] " << strTitle << ": " << strText << '\n';
    err.flush();
}

bool CBoxLog::requested(const char* pszVariable)
{
    const QByteArray value = qgetenv(pszVariable);
    return !value.isEmpty() && value != "0";
}
