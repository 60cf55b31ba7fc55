#ifndef TERMINATIONSIGNALS_H
#define TERMINATIONSIGNALS_H

// Turns SIGINT and SIGTERM into a normal end of the event loop, so that the
// program's destructors run: the single-instance lock is released and the
// port closed, instead of leaving them to the next start. The handler only
// writes to a pipe; the quit happens in the thread of this object's event
// loop. A second signal ends the process the default way (a program stuck
// in a long exchange can still be stopped). One object per process.

#include <QObject>

class QSocketNotifier;

class CTerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit CTerminationSignals(QObject* parent = nullptr);
    ~CTerminationSignals() override;

    // False when the handlers could not be installed (then nothing changes).
    bool isActive() const { return m_pNotifier != nullptr; }

    // While set, a signal ends the process at once, the default way: for a
    // program's start, which holds nothing that needs a clean end yet (the
    // kernel drops its lock and SQLite rolls back) and may block where no
    // event loop runs. Off by default.
    static void setEndAtOnce(bool bAtOnce);

signals:
    // Emitted before the application is told to quit.
    void signalReceived(int nSignal);

private:
    void onReadable();

    QSocketNotifier* m_pNotifier = nullptr;
};

#endif // TERMINATIONSIGNALS_H
