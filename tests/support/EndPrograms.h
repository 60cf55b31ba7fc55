#ifndef ENDPROGRAMS_H
#define ENDPROGRAMS_H

#include <QList>

class QProcess;

// Ends the programs a test started as Ctrl+C would (so they release their
// lock and port), kills those that do not end within 10 s, deletes the
// process objects and empties the list.
void endPrograms(QList<QProcess*>& processes);

#endif // ENDPROGRAMS_H
