#ifndef CTLCONTEXT_H
#define CTLCONTEXT_H

#include "CtlOutput.h"
#include "SerialPortEnumerator.h"
#include "db/DBMessenger.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>

class CLogTables;

// The database's texts as lines on standard error; remembers that one came.
class CCtlDBMessenger : public CDBMessenger
{
public:
    explicit CCtlDBMessenger(CCtlOutput& out)
        : m_Out(out) { }
    void warning(const QString& strText) override;
    void critical(const QString& strText) override;
    bool anyMessage() const { return m_bAny; }

private:
    CCtlOutput& m_Out;
    bool m_bAny = false;
};

// What every command is handed: the output, the options all commands share
// and the seams of the environment (ports, clock), which tests replace.
class CCtlContext
{
    Q_DECLARE_TR_FUNCTIONS(CCtlContext)

public:
    explicit CCtlContext(CCtlOutput& out);
    ~CCtlContext();
    CCtlContext(const CCtlContext&) = delete;
    CCtlContext& operator=(const CCtlContext&) = delete;

    CCtlOutput& out() { return m_Out; }
    CCtlDBMessenger& dbMessenger() { return m_DBMessenger; }

    // -p PATH: reported as the unit's USB port for as long as it exists.
    QString portPath;
    // --db FILE; empty: "Log2.sql" in the monitor's per-user data directory.
    QString databaseFile;
    // Ports other than the -p path; empty: the system's serial ports.
    CSerialPortEnumerator::PortSource portSource;

    // A port enumerator as the monitor's (system ports plus the -p path).
    CSerialPortEnumerator* makeEnumerator(QObject* parent);
    // The unit's port now (the last port with the unit's USB IDs); empty if none.
    QString findUnitPort();

    // Opens (and creates or upgrades) the four log tables on the "UIThread"
    // connection of the chosen file, in the monitor's order. Null (the
    // reason printed) when that fails. The connection lives until the
    // context goes.
    std::unique_ptr<CLogTables> openDatabase();

    // The failures several commands report, worded (and translated) once.
    static QString noUnitText();
    static QString unitBusyText();
    static QString noAnswerText(const QString& strPort);
    // The unit's port was found but would not open, and no program holding it could be named.
    static QString portNotOpenedText(const QString& strPort);
    static QString databaseFailedText();
    static QString damagedText(const QString& strFile, const QString& strReason);

    // SIGINT or SIGTERM arrived. Work that blocks the event loop asks
    // between its steps (pending events are processed first).
    bool stopRequested();
    void requestStop() { m_bStop = true; }
    // Until a command calls this, SIGINT and SIGTERM end the program at once
    // (its start may block where nothing asks); from here on they only ask
    // it to stop, so that it ends cleanly at a point of its choosing.
    static void startDone();

private:
    CCtlOutput& m_Out;
    CCtlDBMessenger m_DBMessenger;
    bool m_bStop = false;
    bool m_bDatabaseOpened = false;
};

#endif // CTLCONTEXT_H
