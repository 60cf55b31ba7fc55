/*
 * Keeps a sorted list of serial ports and signals ports that arrive or leave. Before
 * setUpNotifications every getPorts call asks the PortSource afresh. After it, the system list is
 * cached in m_systemPorts and read again only when the change source made by the factory emits
 * portsChanged, which lands in checkPorts. The unit paths are added by withUnitPaths on every
 * read, and the path timer calls checkUnitPaths so that a link appearing or vanishing is noticed
 * without listing the system's ports again. Both slots end in compareAndSignal, which compares the
 * new list with m_known and emits the differences.
 */
#include "SerialPortEnumerator.h"

#include "CommandLine.h"
#include "PolledPortChangeSource.h"
#include "UdevPortChangeSource.h"

#include <QDebug>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QTimer>
#include <algorithm>

namespace {

// Splits "ttyACM10" into "ttyACM" and 10; false when the name ends in no digit.
bool SplitTrailingNumber(const QString& name, QString* prefix, qulonglong* number)
{
    // Walks back over the trailing digits: for "COM10", start goes from 5 to 3, giving prefix
    // "COM" and number 10.
    int start = name.size();
    while (start > 0 && name.at(start - 1).isDigit())
        --start;
    // No trailing digit leaves start at the end; prefix and number are then left untouched.
    if (start == name.size())
        return false;
    // A digit run too long for qulonglong fails here, so portLessThan falls back to comparing the
    // names.
    bool ok = false;
    *number = name.midRef(start).toULongLong(&ok);
    *prefix = name.left(start);
    return ok;
}

} // namespace

// System ports, udev or the polled tty folder as change source, and the same interval for the path
// timer.
CSerialPortEnumerator::CSerialPortEnumerator(QObject* parent)
    : CSerialPortEnumerator(
        &CSerialPortEnumerator::systemPorts, [] { return systemChangeSource(DEFAULT_POLL_MS); },
        DEFAULT_POLL_MS, parent)
{
}

// The change source is a polled one built with an empty fingerprint argument; pollMs also drives
// the path timer.
CSerialPortEnumerator::CSerialPortEnumerator(PortSource source, int pollMs, QObject* parent)
    : CSerialPortEnumerator(
        std::move(source), [pollMs] { return new CPolledPortChangeSource({}, pollMs); }, pollMs,
        parent)
{
}

CSerialPortEnumerator::CSerialPortEnumerator(PortSource source, ChangeSourceFactory changes, int pathPollMs,
                                             QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_changeFactory(std::move(changes))
    , m_pPathTimer(new QTimer(this))
{
    // Registered by name so SSerialPortInfo can travel through queued signal connections.
    qRegisterMetaType<SSerialPortInfo>("SSerialPortInfo");
    m_pPathTimer->setInterval(pathPollMs);
    // The timer is created stopped; only setUnitPortPaths and setUpNotifications start it.
    connect(m_pPathTimer, &QTimer::timeout, this, &CSerialPortEnumerator::checkUnitPaths);
}

CPortChangeSource* CSerialPortEnumerator::systemChangeSource(int pollMs)
{
    // udev is preferred; create returns null when udevd is not running or its monitor cannot be
    // built.
    if (CPortChangeSource* pUdev = CUdevPortChangeSource::create())
        return pUdev;
    qDebug() << "CSerialPortEnumerator: no udev here; looking at the tty folder every" << pollMs << "ms";
    return new CPolledPortChangeSource(&CPolledPortChangeSource::ttyClassFingerprint, pollMs);
}

void CSerialPortEnumerator::setUnitPortPaths(const QStringList& paths)
{
    // Setting paths emits nothing itself; the next timer tick or checkPorts reports what they add.
    m_unitPaths = paths;
    // Empty entries are dropped, so a list of only empty strings stops the timer.
    m_unitPaths.removeAll(QString());
    if (m_bWatching && !m_unitPaths.isEmpty())
        m_pPathTimer->start();
    else
        m_pPathTimer->stop();
}

QString CSerialPortEnumerator::readPortPathOption(CCommandLine& commandLine)
{
    bool bFound = false;
    // Whether the option was present is not passed on; callers see only the returned string.
    return commandLine.option(QLatin1String(PortPathOption), &bFound, true);
}

QString CSerialPortEnumerator::portPathUsage()
{
    return QStringLiteral("  -p PATH     treat PATH (e.g. a simulated unit's link) as the unit's USB port\n"
                          "              for as long as it exists");
}

QList<SSerialPortInfo> CSerialPortEnumerator::getPorts() const
{
    // Before watching this reads the source on each call; while watching it costs no listing of
    // ports.
    return withUnitPaths(m_bWatching ? m_systemPorts : m_source());
}

QList<SSerialPortInfo> CSerialPortEnumerator::withUnitPaths(QList<SSerialPortInfo> ports) const
{
    // An existing path becomes an entry with that path as its name and the unit's IDs, for example
    // {"/tmp/unit", UNIT_VENDOR_ID, UNIT_PRODUCT_ID}.
    for (const QString& path : m_unitPaths) {
        // exists() follows the link: an unplugged simulator leaves none or a dangling one.
        if (QFileInfo::exists(path))
            ports.append(SSerialPortInfo { path, UNIT_VENDOR_ID, UNIT_PRODUCT_ID });
    }
    // The sort is stable, so entries with equal names keep their source order. unitPortName takes
    // the last match, so this order decides which unit port wins.
    std::stable_sort(ports.begin(), ports.end(), [](const SSerialPortInfo& a, const SSerialPortInfo& b) {
        return portLessThan(a.portName, b.portName);
    });
    return ports;
}

bool CSerialPortEnumerator::setUpNotifications()
{
    // The factory is called once; later calls reuse the same source, which is deleted with this
    // object as its parent.
    if (!m_pChanges && m_changeFactory) {
        m_pChanges = m_changeFactory();
        if (m_pChanges) {
            m_pChanges->setParent(this);
            connect(m_pChanges, &CPortChangeSource::portsChanged, this, &CSerialPortEnumerator::checkPorts);
        }
    }
    // Watching starts before the first list is read, so that a port that
    // comes meanwhile is read again rather than missed.
    if (m_pChanges)
        m_pChanges->start();
    // Set before the read so that getPorts from here on uses the cache. A second call announces
    // every port again through deviceDiscovered.
    m_bWatching = true;
    m_systemPorts = m_source();
    // m_known is the baseline that compareAndSignal compares against.
    m_known = withUnitPaths(m_systemPorts);
    for (const SSerialPortInfo& info : qAsConst(m_known))
        emit deviceDiscovered(info);
    // Covers paths set before watching began.
    if (!m_unitPaths.isEmpty())
        m_pPathTimer->start();
    return true;
}

void CSerialPortEnumerator::checkPorts()
{
    // Before watching, getPorts reads the source itself, so there is no cache to refresh.
    if (m_bWatching)
        m_systemPorts = m_source();
    compareAndSignal();
}

void CSerialPortEnumerator::checkUnitPaths()
{
    compareAndSignal();
}

void CSerialPortEnumerator::compareAndSignal()
{
    // Equality covers the name and both IDs, so a port whose IDs change is reported as removed and
    // then as discovered. All removals are emitted before any arrival.
    const QList<SSerialPortInfo> now = getPorts();
    const QList<SSerialPortInfo> before = m_known;
    m_known = now;
    for (const SSerialPortInfo& info : before) {
        if (!now.contains(info))
            emit deviceRemoved(info);
    }
    for (const SSerialPortInfo& info : now) {
        if (!before.contains(info))
            emit deviceDiscovered(info);
    }
}

bool CSerialPortEnumerator::portLessThan(const QString& a, const QString& b)
{
    QString prefixA, prefixB;
    qulonglong numberA = 0, numberB = 0;
    // "ttyACM9" against "ttyACM10" gives equal prefixes and 9 < 10, so true. "COM01" against
    // "COM1" gives equal numbers and falls through to the name comparison, which keeps the order
    // strict.
    if (SplitTrailingNumber(a, &prefixA, &numberA) && SplitTrailingNumber(b, &prefixB, &numberB)
        && prefixA == prefixB && numberA != numberB)
        return numberA < numberB;
    return a < b;
}

QString CSerialPortEnumerator::unitPortName(const QList<SSerialPortInfo>& ports, const QStringList& ignoredNames)
{
    QString candidate;
    // Later matches overwrite earlier ones, so the last qualifying port in the list is returned.
    for (const SSerialPortInfo& info : ports) {
        if (info.vendorID == UNIT_VENDOR_ID && info.productID == UNIT_PRODUCT_ID
            && !ignoredNames.contains(info.portName, Qt::CaseInsensitive))
            candidate = info.portName;
    }
    return candidate;
}

QList<SSerialPortInfo> CSerialPortEnumerator::systemPorts()
{
    QList<SSerialPortInfo> ports;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
        SSerialPortInfo info;
        info.portName = port.portName();
        // A missing identifier becomes 0, the value the struct uses for a non-USB port.
        info.vendorID = port.hasVendorIdentifier() ? port.vendorIdentifier() : 0;
        info.productID = port.hasProductIdentifier() ? port.productIdentifier() : 0;
        ports.append(info);
    }
    return ports;
}
