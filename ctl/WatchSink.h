#ifndef WATCHSINK_H
#define WATCHSINK_H

#include <QString>

struct SUnitPoll;

// Receives what the watcher learns: every poll's values and every change of
// the connection. The minute log and the printed lines are sinks; so is a
// publisher that passes the values on (e.g. over MQTT). Called in the
// watcher's thread, one call at a time.
class CWatchSink
{
public:
    virtual ~CWatchSink() = default;

    virtual void onPoll(const SUnitPoll& poll) = 0;
    // nState as CMainObject::EConnectionState (0 not connected, 2
    // communication error, 3 ok); nSerialNr -1 while no unit is identified.
    virtual void onConnectionState(int nState, int nSerialNr, bool bFamily70) = 0;
    // The port the supervisor follows; empty when the unit is gone.
    virtual void onPortChanged(const QString&) { }
    // The port could not be opened (tried again at every poll period);
    // strHolder names the program holding it, empty when none is known.
    virtual void onPortUnavailable(const QString&, const QString&) { }
};

#endif // WATCHSINK_H
