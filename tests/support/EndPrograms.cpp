/*
 * Ends each listed QProcess with SIGTERM, then SIGKILL after 10 s, and deletes every object
 * whatever its state.
 */
#include "EndPrograms.h"

#include <QProcess>

void endPrograms(QList<QProcess*>& processes)
{
    for (QProcess* p : qAsConst(processes)) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(10000)) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
        delete p;
    }
    processes.clear();
}
