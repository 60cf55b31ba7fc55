#ifndef SERIALPORTENUMERATOR_H
#define SERIALPORTENUMERATOR_H

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class CCommandLine;
class CPortChangeSource;
class QTimer;

// One serial port as seen by discovery.
struct SSerialPortInfo
{
    QString portName;     // as openPort takes it, e.g. "ttyACM0"
    quint16 vendorID = 0; // USB IDs; 0 when the port is not a USB device
    quint16 productID = 0;

    bool operator==(const SSerialPortInfo& other) const
    {
        return portName == other.portName && vendorID == other.vendorID && productID == other.productID;
    }
};
Q_DECLARE_METATYPE(SSerialPortInfo)

// Watches the serial ports: the sorted port list, and arrival and removal
// signals. Listing the system's ports walks every tty it has, so the list is
// read again only when a change source (udev, or where none runs a cheap
// look at the tty folder once a second) reports a change; the paths of
// setUnitPortPaths are looked at (one stat each) once a second. Lives in the
// GUI thread.
class CSerialPortEnumerator : public QObject
{
    Q_OBJECT

public:
    // The USB IDs of a unit's virtual serial port.
    static constexpr quint16 UNIT_VENDOR_ID = 0x0409;
    static constexpr quint16 UNIT_PRODUCT_ID = 0x01D9;
    static constexpr int DEFAULT_POLL_MS = 1000;

    using PortSource = std::function<QList<SSerialPortInfo>()>;
    using ChangeSourceFactory = std::function<CPortChangeSource*()>;

    // Ports from QSerialPortInfo, read again when udev reports a change of
    // a tty, or where no udev runs when the tty folder changes.
    explicit CSerialPortEnumerator(QObject* parent = nullptr);
    // Ports from source (tests feed their own lists), read every pollMs.
    CSerialPortEnumerator(PortSource source, int pollMs, QObject* parent = nullptr);
    // Ports from source, read again only when the source made by changes
    // (at setUpNotifications; the enumerator owns it) reports a change;
    // the unit paths are looked at every pathPollMs.
    CSerialPortEnumerator(PortSource source, ChangeSourceFactory changes, int pathPollMs, QObject* parent = nullptr);

    // What the default constructor watches with: udev where it runs, the tty
    // folder every pollMs elsewhere.
    static CPortChangeSource* systemChangeSource(int pollMs);

    // The current ports, sorted (see portLessThan). Once notifications are
    // set up, the system's ports as last read on a change.
    QList<SSerialPortInfo> getPorts() const;

    // Paths reported as ports with the unit's USB IDs for as long as they
    // exist: a symbolic link to a simulated unit's terminal then arrives,
    // leaves and comes back like a unit on USB. A dangling link is absent.
    void setUnitPortPaths(const QStringList& paths);
    QStringList unitPortPaths() const { return m_unitPaths; }

    // The program option naming such a path ("-p PATH"), and its line for a
    // usage text. readPortPathOption marks the option used.
    static constexpr const char* PortPathOption = "p";
    static QString readPortPathOption(CCommandLine& commandLine);
    static QString portPathUsage();
    // Reports every port present now through deviceDiscovered, then starts
    // watching. Always succeeds here; false is kept for callers that go on
    // without hot-plug events.
    bool setUpNotifications();

    // Names that share a prefix followed by a number sort by that number
    // (ttyACM9 before ttyACM10, COM9 before COM10); all others by name.
    static bool portLessThan(const QString& a, const QString& b);
    // The unit's port: the last port in the list with the unit's USB IDs,
    // skipping names in ignoredNames (compared ignoring case); empty if none.
    static QString unitPortName(const QList<SSerialPortInfo>& ports, const QStringList& ignoredNames = {});

public slots:
    // Reads the port list again, compares it with the last one and signals
    // the differences.
    void checkPorts();
    // The same without reading the system's ports again: only the unit
    // paths may have changed.
    void checkUnitPaths();

signals:
    void deviceDiscovered(const SSerialPortInfo& info);
    void deviceRemoved(const SSerialPortInfo& info);

private:
    static QList<SSerialPortInfo> systemPorts();
    QList<SSerialPortInfo> withUnitPaths(QList<SSerialPortInfo> ports) const;
    void compareAndSignal();

    PortSource m_source;
    ChangeSourceFactory m_changeFactory;
    CPortChangeSource* m_pChanges = nullptr; // child; made at setUpNotifications
    QStringList m_unitPaths;
    QTimer* m_pPathTimer;
    bool m_bWatching = false;
    QList<SSerialPortInfo> m_systemPorts; // as last read while watching
    QList<SSerialPortInfo> m_known;
};

#endif // SERIALPORTENUMERATOR_H
