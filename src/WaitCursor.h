#ifndef WAITCURSOR_H
#define WAITCURSOR_H

#include <QApplication>

// The wait cursor for the lifetime of the object, also on early returns.
class CWaitCursor
{
public:
    CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

#endif // WAITCURSOR_H
