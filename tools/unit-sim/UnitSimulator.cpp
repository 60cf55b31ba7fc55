/*
 * Runs a simulated unit behind a pseudo-terminal. step() waits on the master descriptor and feeds
 * what it reads to the link, which hands each command record to onCommand(). onCommand() logs the
 * record, lets the dispatcher answer from the unit state and queues the answers. runTimers() then
 * replugs, finishes restarts and ticks the link. One mutex guards the state, the link and the
 * terminal: public methods take it, and the *Locked helpers and onCommand() expect it held. A
 * generation counter, bumped on every plug and unplug, lets step() tell that the terminal it
 * polled outside the lock has since been replaced.
 */
#include "UnitSimulator.h"

#include <QDebug>
#include <QMutexLocker>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace {

// Cap on the received-command log; once it is reached, each new record pushes out the oldest.
constexpr int kMaxReceivedLog = 100000;

} // namespace

CUnitSimulator::CUnitSimulator(const SSimConfig& config)
    : m_Config(config)
    , m_State(config.identity, config.startUnixSec, config.clockSpeed)
    , m_Link(config.seed)
{
    // Every atMs stamp and every replug or restart deadline is measured on this timer, so it must
    // start before anything can be received.
    m_Monotonic.start();
    // The rings get their history before the primary log and WiFi settings; each span's capacity,
    // count and oldest index come from the configuration.
    for (int span = 0; span < CSimUnitState::SpanCount; ++span)
        m_State.configureRing(span, config.ringCapacity[span], config.ringCount[span], config.ringOldest[span]);
    m_State.resetPrimLog(config.primLogCount);
    m_State.wifi().setResultPolls(config.wifiResultPolls);
    m_State.settings().errorState = config.errorState;
    m_Link.setFaults(config.faults);
    m_Link.setAckTimeoutMs(config.ackTimeoutMs);
    // onCommand() takes no lock of its own, so it relies on being reached from receive(), which
    // step() calls with the mutex held.
    m_Link.setCommandHandler([this](const QByteArray& record) { onCommand(record); });
}

CUnitSimulator::~CUnitSimulator()
{
    // Taking the lock lets a step() on another thread finish its locked part before the terminal
    // is closed under it.
    QMutexLocker lock(&m_Mutex);
    unplugLocked();
}

bool CUnitSimulator::plugIn()
{
    QMutexLocker lock(&m_Mutex);
    return plugInLocked();
}

// Expects the mutex held. It always unplugs first, so plugging in while plugged gives a fresh
// terminal, and the generation bump makes a step() that polled the old descriptor skip its read.
// If no terminal opens it returns false and the unit stays unplugged, with the link detached.
bool CUnitSimulator::plugInLocked()
{
    unplugLocked();
    if (!m_Pty.open())
        return false;
    ++m_nGeneration;
    m_Link.attach(m_Pty.masterFd());
    // An empty link path means only the slave device path is offered.
    if (!m_Config.linkPath.isEmpty())
        m_Pty.setLink(m_Config.linkPath);
    return true;
}

void CUnitSimulator::unplug(int replugAfterMs)
{
    QMutexLocker lock(&m_Mutex);
    unplugLocked();
    // unplugLocked() has already cleared any pending replug; a negative delay leaves it cleared.
    // For example, 500 ms at elapsed 10 000 reopens at the first runTimers() at or after 10 500.
    m_nReplugAtMs = replugAfterMs >= 0 ? m_Monotonic.elapsed() + replugAfterMs : -1;
}

void CUnitSimulator::unplugLocked()
{
    // The link is detached before the close so that it holds no descriptor about to be released.
    // This also cancels a pending replug, so callers that want one must set it afterwards, as
    // unplug() and step() do.
    m_Link.attach(-1);
    m_Pty.removeLink();
    m_Pty.close();
    ++m_nGeneration;
    m_nReplugAtMs = -1;
}

bool CUnitSimulator::isPlugged() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Pty.isOpen();
}

QString CUnitSimulator::devicePath() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Pty.slavePath();
}

QString CUnitSimulator::linkPath() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Config.linkPath;
}

// Only the descriptor and generation are copied under the lock; the wait happens outside it, so
// other threads can use the simulator meanwhile. With no terminal it just sleeps for the timeout,
// so timers still run.
void CUnitSimulator::step(int timeoutMs)
{
    int fd;
    quint64 generation;
    {
        QMutexLocker lock(&m_Mutex);
        fd = m_Pty.masterFd();
        generation = m_nGeneration;
    }
    if (fd >= 0) {
        // The poll result is not checked: after data, a timeout or a signal alike, the read loop
        // finds out for itself whether anything is there.
        pollfd pfd { fd, POLLIN, 0 };
        ::poll(&pfd, 1, timeoutMs);
    } else {
        ::usleep(useconds_t(timeoutMs) * 1000);
    }

    QMutexLocker lock(&m_Mutex);
    const qint64 now = m_Monotonic.elapsed();
    // Read only if the terminal is still the one polled: never a closed descriptor.
    if (generation == m_nGeneration && m_Pty.isOpen()) {
        char buf[512];
        // Stops at a due unplug: a quick client could otherwise get the
        // answer and send its next commands within this loop, and they would
        // be served by a unit that is already gone.
        while (!m_bUnplugDue) {
            // The loop ends when read returns nothing or fails with anything other than EINTR.
            const ssize_t n = ::read(m_Pty.masterFd(), buf, sizeof buf);
            if (n > 0) {
                // All bytes of one wakeup are stamped with the same time, taken once after the
                // wait.
                m_Link.receive(buf, int(n), now);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            break;
        }
    }
    // The unplug waits until the read is over. Its replug time counts from now, so
    // unplugAfterCommands(3, 200) reopens about 200 ms after the step that received the third
    // command.
    if (m_bUnplugDue) {
        m_bUnplugDue = false;
        qDebug() << "unit: fault: unplugged";
        unplugLocked();
        if (m_nUnplugReplugMs >= 0)
            m_nReplugAtMs = now + m_nUnplugReplugMs;
    }
    // Timers run on every step, including unplugged ones, which is what lets a scheduled replug or
    // restart complete.
    runTimers(now);
}

void CUnitSimulator::runTimers(qint64 nowMs)
{
    // The replug is handled before the restart, so a restart that falls due in the same step runs
    // on the freshly opened terminal.
    if (m_nReplugAtMs >= 0 && nowMs >= m_nReplugAtMs) {
        m_nReplugAtMs = -1;
        plugInLocked();
    }
    // The link has been silent since the restart began; it speaks again only once the running
    // system is settled and the state restarted.
    if (m_nRestartDoneMs >= 0 && nowMs >= m_nRestartDoneMs) {
        m_nRestartDoneMs = -1;
        // Without an intact application the unit stays in its boot loader.
        const int system = m_State.bootLoader().systemAfterStart();
        if (system == SSimIdentity::RS_Application)
            m_State.identity().runningSystem = system;
        else
            m_State.bootLoader().runBootLoader(m_State.identity(), system);
        m_State.restart();
        m_Link.setSilent(false);
        qDebug() << "unit: running system" << system;
    }
    m_Link.tick(nowMs);
}

// Called with the mutex held. The record is logged and counted toward a scheduled unplug before it
// is answered, so the command that triggers the unplug is still answered. With a countdown of 2,
// the first command sets it to 1 and the second sets the unplug due.
void CUnitSimulator::onCommand(const QByteArray& record)
{
    // Frames behind the last one before a due unplug, in the same read, never arrive.
    if (m_bUnplugDue)
        return;
    const qint64 now = m_Monotonic.elapsed();
    // Bounded so that a simulator left running for days does not grow without end.
    if (m_Received.size() >= kMaxReceivedLog)
        m_Received.removeFirst();
    m_Received.append(SSimReceivedCommand { now, record });
    // The > 0 test keeps an unscheduled countdown (0) from going negative; only the step from 1 to
    // 0 triggers.
    if (m_nUnplugCountdown > 0 && --m_nUnplugCountdown == 0)
        m_bUnplugDue = true;
    const SSimReply reply = m_Dispatcher.handle(m_State, record, m_Link.commandFlags());
    m_Link.queueAnswers(reply.answers, now, reply.swapAnswer);
    if (reply.restart) {
        m_Link.setSilent(true);
        // The restart is carried out later by runTimers(), once restartDelayMs has passed on the
        // monotonic clock.
        m_nRestartDoneMs = now + m_Config.restartDelayMs;
    }
}

void CUnitSimulator::withState(const std::function<void(CSimUnitState&)>& fn)
{
    QMutexLocker lock(&m_Mutex);
    // fn runs under the non-recursive mutex, so it must not call this simulator's public methods
    // or it deadlocks.
    fn(m_State);
}

void CUnitSimulator::setFaults(const SSimFaults& faults)
{
    QMutexLocker lock(&m_Mutex);
    m_Link.setFaults(faults);
}

void CUnitSimulator::setFault(SSimFaults::EFault fault, double rate)
{
    QMutexLocker lock(&m_Mutex);
    // Read-modify-write under one lock, so concurrent setFault calls for different faults don't
    // lose each other's rate.
    SSimFaults f = m_Link.faults();
    f.rate[fault] = rate;
    m_Link.setFaults(f);
}

SSimFaults CUnitSimulator::faults() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Link.faults();
}

void CUnitSimulator::setFamily70(bool family70)
{
    QMutexLocker lock(&m_Mutex);
    m_State.setFamily70(family70);
}

void CUnitSimulator::setRunningSystem(int system)
{
    QMutexLocker lock(&m_Mutex);
    // Boot loader values go through runBootLoader() with the identity; any other value is stored
    // in the identity as it is.
    if (system == SSimIdentity::RS_Boot1 || system == SSimIdentity::RS_Boot2)
        m_State.bootLoader().runBootLoader(m_State.identity(), system);
    else
        m_State.identity().runningSystem = system;
}

QVector<CPartitionTable::SPartition> CUnitSimulator::partitionTable() const
{
    QMutexLocker lock(&m_Mutex);
    return m_State.bootLoader().table();
}

QVector<SSimStoredBlock> CUnitSimulator::storedBlocks(int partType) const
{
    QMutexLocker lock(&m_Mutex);
    return m_State.bootLoader().storedBlocks(partType);
}

QStringList CUnitSimulator::bootViolations() const
{
    QMutexLocker lock(&m_Mutex);
    return m_State.bootLoader().violations();
}

void CUnitSimulator::setFaultyFlash(int partType, bool bFaulty)
{
    QMutexLocker lock(&m_Mutex);
    m_State.bootLoader().setFaultyFlash(partType, bFaulty);
}

void CUnitSimulator::dropAcks(int afterCommands, int count)
{
    QMutexLocker lock(&m_Mutex);
    m_Link.scheduleAckDrops(afterCommands, count);
}

void CUnitSimulator::unplugAfterCommands(int afterCommands, int replugAfterMs)
{
    QMutexLocker lock(&m_Mutex);
    // A negative or zero count becomes 0, which cancels any scheduled unplug.
    m_nUnplugCountdown = qMax(0, afterCommands);
    m_nUnplugReplugMs = replugAfterMs;
}

void CUnitSimulator::configureRing(int span, int capacity, int count, int oldest)
{
    QMutexLocker lock(&m_Mutex);
    // An out-of-range span is ignored here, whereas the read accessors below clamp it.
    if (span >= 0 && span < CSimUnitState::SpanCount)
        m_State.configureRing(span, capacity, count, oldest);
}

void CUnitSimulator::restart()
{
    QMutexLocker lock(&m_Mutex);
    m_Link.setSilent(true);
    // Takes the same path as a restart command: silent from now, with the running system chosen
    // when the delay ends.
    m_nRestartDoneMs = m_Monotonic.elapsed() + m_Config.restartDelayMs;
}

bool CUnitSimulator::restarting() const
{
    QMutexLocker lock(&m_Mutex);
    return m_nRestartDoneMs >= 0;
}

void CUnitSimulator::sendDebugText(const QString& text)
{
    QMutexLocker lock(&m_Mutex);
    m_Link.sendDebugText(text);
}

void CUnitSimulator::sendDebugNumber(qint32 number)
{
    QMutexLocker lock(&m_Mutex);
    m_Link.sendDebugNumber(number);
}

QByteArray CUnitSimulator::currentEntry() const
{
    QMutexLocker lock(&m_Mutex);
    return m_State.currentEntry();
}

SSimSample CUnitSimulator::currentSample() const
{
    QMutexLocker lock(&m_Mutex);
    return m_State.currentSample();
}

QByteArray CUnitSimulator::identityRecord() const
{
    QMutexLocker lock(&m_Mutex);
    return m_State.identity().record();
}

QVector<quint32> CUnitSimulator::counters() const
{
    QMutexLocker lock(&m_Mutex);
    return m_State.counters();
}

QVector<QByteArray> CUnitSimulator::primLog() const
{
    QMutexLocker lock(&m_Mutex);
    return m_State.primLog();
}

QByteArray CUnitSimulator::secLogSlot(int span, int ringIndex) const
{
    QMutexLocker lock(&m_Mutex);
    // The span is clamped, so span 5 reads ring 2 and -1 reads ring 0; ringIndex is passed on
    // unchanged.
    return m_State.ring(qBound(0, span, CSimUnitState::SpanCount - 1)).slot(ringIndex);
}

void CUnitSimulator::ringInfo(int span, int* capacity, int* count, int* oldest) const
{
    QMutexLocker lock(&m_Mutex);
    const CSimSecLogRing& r = m_State.ring(qBound(0, span, CSimUnitState::SpanCount - 1));
    // Each output pointer is optional; a null one is skipped.
    if (capacity)
        *capacity = r.capacity();
    if (count)
        *count = r.count();
    if (oldest)
        *oldest = r.oldest();
}

int CUnitSimulator::wifiStatus() const
{
    QMutexLocker lock(&m_Mutex);
    // peekStatus() rather than pollStatus(), so looking from a test does not advance the WiFi
    // state machine.
    return m_State.wifi().peekStatus();
}

QList<SSimReceivedCommand> CUnitSimulator::receivedCommands() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Received;
}

int CUnitSimulator::receivedCount(quint8 number) const
{
    QMutexLocker lock(&m_Mutex);
    int n = 0;
    // Empty records are skipped. Only records still inside the capped log are counted.
    for (const SSimReceivedCommand& c : m_Received)
        n += (!c.record.isEmpty() && quint8(c.record.at(0)) == number) ? 1 : 0;
    return n;
}

void CUnitSimulator::clearReceivedCommands()
{
    QMutexLocker lock(&m_Mutex);
    m_Received.clear();
}
