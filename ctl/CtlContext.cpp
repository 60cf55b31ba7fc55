/*
 * Provides the shared services each zyventctl command receives. The messenger prints database
 * warnings and critical texts as prefixed lines and records that one came. The context builds port
 * enumerators from a replaced port source or the system's ports plus the -p path, opens the log
 * tables on the "UIThread" connection and removes that connection in its destructor, words the
 * common failures, and keeps the stop flag that long work polls.
 */
#include "CtlContext.h"

#include "CtlExitCode.h"
#include "db/DBBase.h"
#include "db/LogTables.h"
#include "TerminationSignals.h"

#include <QFileInfo>
#include <QSqlDatabase>

void CCtlDBMessenger::warning(const QString& strText)
{
    m_bAny = true;
    m_Out.message(QStringLiteral("zyventctl: ") + strText);
}

void CCtlDBMessenger::critical(const QString& strText)
{
    // Critical texts are printed like warnings and also set the flag.
    warning(strText);
}

CCtlContext::CCtlContext(CCtlOutput& out)
    : m_Out(out)
    , m_DBMessenger(out)
{
}

CSerialPortEnumerator* CCtlContext::makeEnumerator(QObject* parent)
{
    // A set portSource replaces the system's ports, polled at the default interval.
    CSerialPortEnumerator* pEnumerator = portSource ? new CSerialPortEnumerator(portSource, CSerialPortEnumerator::DEFAULT_POLL_MS, parent)
                                                    : new CSerialPortEnumerator(parent);
    if (!portPath.isEmpty())
        pEnumerator->setUnitPortPaths({ portPath });
    return pEnumerator;
}

QString CCtlContext::findUnitPort()
{
    // The enumerator has no parent, so it is deleted here after the single read of the ports.
    CSerialPortEnumerator* pEnumerator = makeEnumerator(nullptr);
    const QString strPort = CSerialPortEnumerator::unitPortName(pEnumerator->getPorts());
    delete pEnumerator;
    return strPort;
}

CCtlContext::~CCtlContext()
{
    if (m_bDatabaseOpened)
        CDBBase::removeConnection(CDBBase::UIThread);
}

std::unique_ptr<CLogTables> CCtlContext::openDatabase()
{
    // Set before any failure, so the destructor removes the connection even when opening failed
    // part way.
    m_bDatabaseOpened = true;
    // With --db the connection is added for that file made absolute; an existing "UIThread"
    // connection is used as it is, and without --db the choice of file is left to CLogTables.
    if (!databaseFile.isEmpty() && !QSqlDatabase::contains(CDBBase::UIThread)
        && !CDBBase::addConnection(CDBBase::UIThread, QFileInfo(databaseFile).absoluteFilePath(), &m_DBMessenger))
        return nullptr;
    auto pTables = std::make_unique<CLogTables>(CDBBase::UIThread, &m_DBMessenger);
    const CLogTables::EOpenResult eResult = pTables->open();
    // A damaged file gets its own explanation; other failures return null without text here, any
    // reason having come through the messenger.
    if (eResult == CLogTables::OR_Damaged) {
        const QString strFile = pTables->databaseFile();
        m_Out.message(QStringLiteral("zyventctl: ") + damagedText(strFile, pTables->damageReason()));
        return nullptr;
    }
    if (eResult != CLogTables::OR_Ok)
        return nullptr;
    return pTables;
}

QString CCtlContext::noUnitText()
{
    return tr("No Zyvent unit found: no serial port has the unit's USB IDs (0409:01d9).");
}

QString CCtlContext::unitBusyText()
{
    return tr("Another program (Zyvent-Connect, Update-Zyvent100 or zyventctl) is talking to the unit.");
}

QString CCtlContext::noAnswerText(const QString& strPort)
{
    return tr("The unit on %1 did not answer.").arg(strPort);
}

QString CCtlContext::portNotOpenedText(const QString& strPort)
{
    return tr("The port %1 could not be opened.").arg(strPort);
}

QString CCtlContext::damagedText(const QString& strFile, const QString& strReason)
{
    return tr("The log database '%1' is damaged (%2). It was not changed. Keep it aside, for example renamed to "
              "'%3', and start again: a new, empty database is then made at its place.")
        .arg(strFile, strReason, CLogTables::asideFileName(strFile, QDate::currentDate()));
}

QString CCtlContext::databaseFailedText()
{
    return tr("The log database could not be opened.");
}

void CCtlContext::startDone()
{
    CTerminationSignals::setEndAtOnce(false);
}

bool CCtlContext::stopRequested()
{
    // Pending events are handled first, so a stop request still waiting in the queue is seen on
    // this call.
    QCoreApplication::processEvents();
    return m_bStop;
}
