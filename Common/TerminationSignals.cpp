/*
 * Turns SIGINT and SIGTERM into an orderly quit using a self-pipe. The handler writes the signal
 * number as one byte to the pipe and resets the signal to its default action. A QSocketNotifier on
 * the read end calls onReadable inside the event loop, which emits signalReceived and quits the
 * application. The pipe is file-static, so a second object made while one exists stays inactive.
 */
#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Shared by the handler and the live object; -1 while no object owns a pipe.
int s_Pipe[2] = { -1, -1 };
volatile std::sig_atomic_t s_bEndAtOnce = 0;

void onSignal(int nSignal)
{
    // Only async-signal-safe calls here.
    if (s_bEndAtOnce) {
        // Blocked while this handler runs: delivered, with the default
        // action, as soon as it returns.
        std::signal(nSignal, SIG_DFL);
        std::raise(nSignal);
        return;
    }
    // SIGINT and SIGTERM fit in one byte.
    const char c = char(nSignal);
    // The write end does not block, so a full pipe never stalls the handler; a failed write is
    // ignored.
    const ssize_t n = ::write(s_Pipe[1], &c, 1);
    (void)n;
    // From here a second signal takes the default action and ends the process.
    std::signal(nSignal, SIG_DFL);
}

} // namespace

CTerminationSignals::CTerminationSignals(QObject* parent)
    : QObject(parent)
{
    // An open pipe means another object is active, so this one stays inactive.
    if (s_Pipe[0] >= 0 || ::pipe(s_Pipe) != 0) {
        qDebug() << "CTerminationSignals: no signal pipe";
        return;
    }
    ::fcntl(s_Pipe[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(s_Pipe[1], F_SETFD, FD_CLOEXEC);
    ::fcntl(s_Pipe[1], F_SETFL, O_NONBLOCK);
    m_pNotifier = new QSocketNotifier(s_Pipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CTerminationSignals::onReadable);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

void CTerminationSignals::setEndAtOnce(bool bAtOnce)
{
    s_bEndAtOnce = bAtOnce ? 1 : 0;
}

CTerminationSignals::~CTerminationSignals()
{
    if (!m_pNotifier)
        return;
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    delete m_pNotifier;
    ::close(s_Pipe[0]);
    ::close(s_Pipe[1]);
    // Reset so that a later object can make a new pipe.
    s_Pipe[0] = s_Pipe[1] = -1;
}

void CTerminationSignals::onReadable()
{
    char c = 0;
    // One byte per wake; if more are queued, the notifier fires again.
    if (::read(s_Pipe[0], &c, 1) != 1)
        return;
    qDebug() << "CTerminationSignals: signal" << int(c) << "- ending";
    emit signalReceived(int(c));
    QCoreApplication::quit();
}
