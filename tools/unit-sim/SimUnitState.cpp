/*
 * Holds the simulated unit's state: identity, clock, settings, stored counters, the primary log
 * and one secondary-log ring per span. Entries are made from the home model rather than stored in
 * advance. advance catches every ring and the primary log up to the clock's current second,
 * sampling each missing entry at its own time and encoding it with the family's record class.
 * Operating and filter hours are kept as values at a base time, with elapsed whole hours added on
 * read. Changing the family or reconfiguring a ring regenerates its contents, and restart flags
 * the next entry of each span.
 */
#include "SimUnitState.h"

#include "SimRecords100.h"
#include "SimRecords70.h"

#include <QtGlobal>

namespace {

// Slots never written answer with entry state 3 ("not to be stored") so a
// reader that strays outside the used part of a ring stores nothing.
QByteArray unusedEntry(bool family70)
{
    // All zeros except the 3-bit entry state, whose position depends on the family; byte 25 is the
    // high byte of the little-endian word at offset 24.
    QByteArray e(32, '\0');
    if (family70)
        e[25] = char(3 << 3); // w24 bits 11-13
    else
        e[25] = char(3 << 2); // w24 bits 10-12
    return e;
}

const quint32 kInitialCounters[CSimUnitState::CounterCount] = {
    1843, 17520, 1450, 37, 2, 3, 1, 2, 1, 2, 15, // 0-10
    3, 4380, 0, 0, 0, 0, 0, 0, 0, 0,             // 11-20
    0, 0, 0, 0, 0, 0, 0, 0, 0,                   // 21-29
    0, 0, 1, 0x0304, 0x0305, 2, 1, 0, 1009, 0,   // 30-39
    3, 112, 108, 4, 4, 0, 0, 0, 0, 0,            // 40-49
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,          // 50-61
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0           // 62-73
};

} // namespace

// Rings start out holding the family's unused entry and are then filled with model history. For
// example, span 0 gets capacity 2000 with 960 entries starting at oldest index 0, and the primary
// log starts with 20 entries one minute apart.
CSimUnitState::CSimUnitState(const SSimIdentity& identity, qint64 startUnixSec, double clockSpeed)
    : m_Identity(identity)
    , m_Clock(startUnixSec, clockSpeed)
    , m_Boot(identity)
{
    m_Settings.family70 = identity.family70;
    m_Settings.swMajor = identity.appMajor;
    m_Settings.swMinor = identity.appMinor;
    m_StoredCounters = QVector<quint32>(CounterCount);
    for (int i = 0; i < CounterCount; ++i)
        m_StoredCounters[i] = kInitialCounters[i];
    // Boot time and the hours base both start at the clock's start, so uptime and added hours
    // begin at zero.
    m_nBootMs = m_Clock.nowMs();
    m_nHoursBaseSec = m_Clock.nowSec();
    for (int span = 0; span < SpanCount; ++span)
        m_Rings[span] = CSimSecLogRing(unusedEntry(family70()));
    static const int capacities[SpanCount] = { 2000, 400, 40 };
    static const int counts[SpanCount] = { 960, 120, 12 };
    for (int span = 0; span < SpanCount; ++span)
        configureRing(span, capacities[span], counts[span], 0);
    resetPrimLog(20);
}

void CSimUnitState::setFamily70(bool family70)
{
    m_Identity.family70 = family70;
    m_Settings.family70 = family70;
    for (int span = 0; span < SpanCount; ++span) {
        // The old ring is copied so its capacity, count and oldest index survive while every entry
        // is re-encoded for the new family. configureRing also restarts that span's sequence
        // numbers at 0.
        const CSimSecLogRing old = m_Rings[span];
        m_Rings[span] = CSimSecLogRing(unusedEntry(family70));
        configureRing(span, old.capacity(), old.count(), old.oldest());
    }
    resetPrimLog(m_nPrimLogCapacity);
}

void CSimUnitState::advance()
{
    const qint64 now = m_Clock.nowSec();
    for (int span = 0; span < SpanCount; ++span)
        appendDue(span, now);
    if (m_nPrimLogCapacity <= 0)
        return;
    // One primary entry per minute; after a long jump only the last ones matter.
    if (now - m_nNextPrimSec > 60LL * m_nPrimLogCapacity)
        m_nNextPrimSec = now - 60LL * m_nPrimLogCapacity;
    // Example: with capacity 20 and the clock jumped an hour ahead, the next time moves to now −
    // 1200 s. The loop then takes 21 samples and drops the oldest, leaving the last 20 minutes.
    while (m_nNextPrimSec <= now) {
        m_PrimLog.append(primEntryOf(m_Model.sample(m_nNextPrimSec, m_Settings)));
        if (m_PrimLog.size() > m_nPrimLogCapacity)
            m_PrimLog.removeFirst();
        m_nNextPrimSec += 60;
    }
}

SSimSample CSimUnitState::currentSample() const
{
    return m_Model.sample(m_Clock.nowSec(), m_Settings);
}

QByteArray CSimUnitState::currentEntry() const
{
    return primEntryOf(currentSample());
}

QByteArray CSimUnitState::primEntryOf(const SSimSample& s) const
{
    return family70() ? CSimRecords70::primEntry(s) : CSimRecords100::primEntry(s);
}

QVector<quint32> CSimUnitState::counters() const
{
    QVector<quint32> c = m_StoredCounters;
    // Whole hours since the base are added to both hour counters, and the comfort level counter
    // always reports the current setting.
    const quint32 hours = quint32((m_Clock.nowSec() - m_nHoursBaseSec) / 3600);
    c[C_OperatingHours] += hours;
    c[C_FilterHours] += hours;
    c[C_ComfortLevel] = quint32(m_Settings.comfortLevel);
    return c;
}

bool CSimUnitState::setCounter(int id, quint32 value)
{
    if (id < 0 || id >= CounterCount)
        return false;
    const quint32 hours = quint32((m_Clock.nowSec() - m_nHoursBaseSec) / 3600);
    // Subtracting the elapsed hours here makes counters() read back exactly the value written.
    if (id == C_OperatingHours || id == C_FilterHours)
        value -= hours;
    // Writing the comfort level counter also changes the setting, clamped to 1-5, so writing 9
    // reads back as 5.
    if (id == C_ComfortLevel)
        m_Settings.comfortLevel = qBound(1, int(value), 5);
    m_StoredCounters[id] = value;
    return true;
}

qint64 CSimUnitState::uptimeMs() const
{
    // Never negative, even if the clock reports a time before the boot time.
    return qMax<qint64>(0, m_Clock.nowMs() - m_nBootMs);
}

void CSimUnitState::resetPrimLog(int count)
{
    m_nPrimLogCapacity = qMax(0, count);
    m_PrimLog.clear();
    const qint64 now = m_Clock.nowSec();
    // Entries run oldest first: with count 3 they are sampled at now − 120, now − 60 and now, and
    // the next live entry is due one minute later.
    for (int k = m_nPrimLogCapacity - 1; k >= 0; --k)
        m_PrimLog.append(primEntryOf(m_Model.sample(now - 60LL * k, m_Settings)));
    m_nNextPrimSec = now + 60;
}

void CSimUnitState::configureRing(int span, int capacity, int count, int oldest)
{
    CSimSecLogRing& r = m_Rings[span];
    r.reset(capacity, count, oldest);
    const qint64 period = CSimHomeModel::periodSeconds(span);
    // End times fall on whole multiples of the period: with a 900 s period and now = 2000, lastEnd
    // is 1800 and the next entry ends at 2700.
    const qint64 lastEnd = (m_Clock.nowSec() / period) * period;
    m_nSequence[span] = 0;
    // Entries are generated from the earliest end time up to lastEnd in this order, so the
    // sequence numbers rise with time.
    for (int k = 0; k < r.count(); ++k)
        r.setSlot(r.indexOfAge(k), secEntryFor(span, lastEnd - qint64(r.count() - 1 - k) * period));
    m_nNextEntryEnd[span] = lastEnd + period;
}

void CSimUnitState::eraseRing(int span)
{
    m_Rings[span].erase();
    // The erase counter ids for the three spans follow C_Erased15Min in span order.
    ++m_StoredCounters[C_Erased15Min + span];
}

void CSimUnitState::appendDue(int span, qint64 now)
{
    const qint64 period = CSimHomeModel::periodSeconds(span);
    const qint64 capacity = qMax(1, m_Rings[span].capacity());
    // After a long gap, the next end time jumps forward by whole periods, so at most capacity + 1
    // entries are appended.
    if ((now - m_nNextEntryEnd[span]) / period > capacity)
        m_nNextEntryEnd[span] += ((now - m_nNextEntryEnd[span]) / period - capacity) * period;
    while (m_nNextEntryEnd[span] <= now) {
        m_Rings[span].append(secEntryFor(span, m_nNextEntryEnd[span]));
        m_nNextEntryEnd[span] += period;
    }
}

QByteArray CSimUnitState::secEntryFor(int span, qint64 endSec)
{
    SSimPeriod p = m_Model.period(span, endSec, m_Settings);
    // Each entry takes the span's next sequence number and the pending restart flag. The flag is
    // cleared at once, so only one entry per restart carries it.
    p.count = m_nSequence[span]++;
    p.restarted = m_bRestartedInPeriod[span];
    m_bRestartedInPeriod[span] = false;
    return family70() ? CSimRecords70::secEntry(p) : CSimRecords100::secEntry(p);
}

void CSimUnitState::restart()
{
    // Catching up first keeps entries for periods that ended before the restart from carrying the
    // restart flag.
    advance();
    m_nBootMs = m_Clock.nowMs();
    ++m_StoredCounters[C_BootCycles];
    // Simulation values stop on restart.
    m_Settings.simActive = false;
    m_Wifi.reset();
    for (int span = 0; span < SpanCount; ++span)
        m_bRestartedInPeriod[span] = true;
}
