#ifndef FANBASE_H
#define FANBASE_H

#include "Firmware/FlashImage.h"
#include "Firmware/PartitionTable.h"
#include "HLProtocolRecords.h"
#include "LLProtocol.h"
#include "LLTypes.h"
#include "PC/AnswerReceiver.h"
#include "PC/Logging.h"
#include "PC/Logging_70.h"
#include "PC/PersCounter_ReadOnly.h"
#include "PC/Vents.h"

#include <QObject>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class CLLProtocolWire;
class CPortBinding;
struct SCurrentValues;
struct SHLP_MoveVent;
struct SHLP_SetSimulationValues;
struct SHLP_SetSimulationValues_70;
struct SPrimLogEntry;
struct SPrimLogEntry_70;
struct SSecLogEntry;
struct SSecLogEntry_70;

// The device object: binds to the unit's port and runs the device operations
// over it. Family classes derive from it. Which port binding it uses is the
// program's choice: pass one shared binding to every device object (the
// monitoring program), or none, and each object gets its own serial port.
// Every call comes from the one thread that does the device's I/O; each
// operation blocks that thread for its exchange (seconds on a silent unit).
// Operations report success as bool and write one debug line per failure;
// without a bound port they return false at once, without I/O or user text.
// Why the last one failed is kept as lastError(), as QSerialPort::error() does.
class CFanBase : public QObject
{
    Q_OBJECT

public:
    // How long getIdentData keeps re-sending its request to a silent unit.
    static constexpr int DEFAULT_IDENT_TIMEOUT_MS = 10000;

    // Own serial port, opened by openPort.
    explicit CFanBase(QObject* parent = nullptr);
    // Works on the given binding, which may already be open. Null: own serial port.
    explicit CFanBase(std::shared_ptr<CPortBinding> binding, QObject* parent = nullptr);
    // Closes the port when this is the last device object on its binding.
    ~CFanBase() override;

    // Binds to the named port; an empty name closes the port. Progress and
    // failure go to the user through signalUserInfo.
    bool openPort(const QString& portName);
    void closePort();
    // The open port's name, otherwise empty.
    QString portName() const;

    // Display (a QTextEdit, see ProcessDebugMsg) for the unit's debug messages
    // during getIdentData, sendCommand and setSerialNumber; not owned; may be null.
    void setDebugOutput(QObject* output) { m_pDebugOutput = output; }
    QObject* debugOutput() const { return m_pDebugOutput; }

    // Empty receive polls that end a wait (about 1 ms each); tests shorten it.
    void setLinkSilencePolls(UINT16 polls) { m_nSilencePolls = polls; }
    // Replaces the 10 000 ms of getIdentData (tests).
    void setIdentTimeout(int nMs) { m_nIdentTimeoutMs = nMs; }

    // The binding, so that a device object of the other family can be
    // created on the same (open) port before this one is destroyed.
    std::shared_ptr<CPortBinding> portBinding() const { return m_pBinding; }

    // ---- operations of both families ----

    // A single-byte command with PF_RETRY (17 also without acknowledgement).
    // Failure tells the user "%1 did not respond - ".
    bool sendCommand(UINT8 nNumber);
    // Message 1 -> 2, re-sent for up to 10 s while the unit does not acknowledge.
    // Progress and failure go to the user.
    bool getIdentData(SHLP_IdentData& ident);
    // Message 3; serial number 0 is refused without sending.
    bool setSerialNumber(UINT32 nSerialNr);
    // The unit's running time (message 14); each non-null pointer receives its field.
    bool getTimer(UINT16* pMs, UINT8* pSeconds, UINT8* pMinutes, UINT8* pHours, UINT16* pDays);
    // Refills counters() from message 13 (several packets). After a failure the
    // values received so far stay.
    bool getCounters();
    // Name of counter nId; empty outside the counters read or for 45 to 49.
    QString counterName(int nId) const;
    // Counter nId from the last getCounters (bit pattern as int); -1 outside them.
    int counterValue(int nId) const;
    const QVector<UINT32>& counters() const { return m_Counters; }
    // Message 27. Reading: *pValue receives the counter unless pValue is null.
    // Writing: *pValue is written and the unit's echo must equal it.
    bool readWriteCounterValue(CPersCounter_ReadOnly::ECntID id, UINT32* pValue, bool bWrite);
    // Message 12: bytes receives what the unit returns (it decides how many).
    bool reportMemory(int nAddress, int nLength, QVector<unsigned char>& bytes);
    // Message 22: the unit recalculates its average sensor values.
    bool calcAveSenVal();
    // Leaves the boot loader: startup mode nMode (message 18) unless 0, then
    // command 17 without waiting for an acknowledgement (the unit restarts).
    bool startApplication(UINT8 nMode);

    // ---- firmware transfer through the unit's boot loader (FanBaseTransfer.cpp) ----
    //
    // Used by the update program in its GUI thread: they block it while they
    // talk to the unit and, between data packets, hand control to the event
    // pump so that the window stays alive. Problems go to signalUserInfo.

    // Pauses the boot loader is given, in ms. The defaults are what the unit
    // needs; tests and benchmarks shorten them.
    struct STransferPauses
    {
        int settleMs = 750;      // after command 9: the unit writes the partition
        int slowStartMs = 15000; // slow mode: after command 4 and after each start record
        int slowChunkMs = 100;   // slow mode: after each data chunk
    };
    // The pauses by what the unit does during them (signalTransferPause).
    enum EPauseKind {
        PAUSE_Settle,
        PAUSE_SlowStart,
        PAUSE_SlowChunk
    };
    // Called after each acknowledged data chunk. The default processes the
    // pending events of the calling thread; an empty function does nothing.
    using EventPump = std::function<void()>;
    // Waits one transfer pause of nMs (what is queued for the unit has been
    // sent). Empty (the default): the calling thread sleeps. A program with a
    // window passes a wait that keeps its event loop running; the pause must
    // last at least nMs all the same.
    using PauseWait = std::function<void(int nMs)>;
    // What the unit's answer to the swap (command 6) says. Without a readable
    // answer the unit may or may not have swapped: which boot loader it
    // starts next is then unknown until it has restarted.
    enum ESwapOutcome {
        SWAP_Done,    // answer 10 with return code 0
        SWAP_Refused, // answer 10 with another return code: nothing swapped
        SWAP_NotSent, // no port: nothing was sent
        SWAP_Unknown  // no acknowledgement, no answer, or a garbled or short one
    };

    // Largest chunk of block data in one data record (command 8).
    static constexpr int TRANSFER_CHUNK = 192;

    void setTransferPauses(const STransferPauses& pauses) { m_TransferPauses = pauses; }
    const STransferPauses& transferPauses() const { return m_TransferPauses; }
    void setEventPump(EventPump pump) { m_EventPump = std::move(pump); }
    void setPauseWait(PauseWait wait) { m_PauseWait = std::move(wait); }

    // Command 11: the 20 entries arrive as two packets of ten. After a failure
    // the entries already received stay filled in.
    bool getPartitionTable(CPartitionTable::SPartition (&table)[CPartitionTable::ENTRY_COUNT]);
    // Command 6 -> answer 10; true when the unit answered, whatever its
    // return code (written to the debug log).
    bool swapBootloaders();
    // The same, telling what is known afterwards.
    ESwapOutcome swapBootloadersOutcome();
    // One memory block: start record (7), data chunks (8), end (9), settle pause.
    // nDataLen bytes at pData are sent as they are; nPlainLen of them are the
    // block's content, the rest the cipher's padding. bEnciphered sets the
    // packets' user flag. pProgress (a QProgressBar, reached through its
    // setValue and repaint slots; may be null) runs from 0 to 100.
    bool uploadPartition(UINT32 nMemAdr, UINT32 nDataLen, UINT32 nPlainLen, CPartitionTable::EPartType type,
                         UINT8 nMainVer, UINT8 nSubVer, UINT32 nStartAdr, UINT16 nCrc16, bool bEnciphered,
                         const UINT8* pData, QObject* pProgress, bool bSlowMode);
    // The built-in image of this type for the family: command 4, every block
    // through uploadPartition, command 5. An image of type 5 goes into the
    // partition of type 4. False without an image (nothing more is sent).
    bool uploadImage(CFlashImage::ESystem system, CPartitionTable::EPartType type, QObject* pProgress,
                     bool bSlowMode);

    // ---- virtual operations, in the order of the device object's slots ----

    // Message 21.
    virtual bool eraseSecLog(CLogging::EMaxTimeSpan span);
    // Message 23: result 0 = the unit found that log intact, else its error number.
    virtual bool checkSecLog(CLogging::EMaxTimeSpan span, quint8& result);
    // Message 24: three arrays of three values, index = time span; null arrays are skipped.
    virtual bool getSecLogCnt(UINT16* pCapacity, UINT16* pCount, UINT16* pOldest);
    // Name of a ventilation-reason code; this is the 100 family's table.
    virtual const char* reasonName(int nCode) const;
    // "Zyvent100" or "Zyvent plus"; fills the placeholders of the user texts.
    virtual QString familyName() const = 0;
    // 0 for the 100 family, 1 for the 70 family: the EFamily of the family
    // table (PC/FanFamily.h), which tells what else differs per family.
    virtual int familyType() const = 0;

    // ---- operations that only some families have ----
    //
    // Each family's device object implements those of its own records; for
    // any other family they send nothing, write one debug line and return
    // false (QString() for the reports). Code above the device objects calls
    // them here, so that it need not know the device object's class.

    // Message 19 as the family's current values (values.family tells which).
    virtual bool readCurrentValues(SCurrentValues& values);
    // Message 19 as the family's primary log entry.
    virtual bool getCurrentState(SPrimLogEntry& entry);
    virtual bool getCurrentState(SPrimLogEntry_70& entry);
    // Message 20: entries is cleared and receives up to nCount entries of the
    // span's ring buffer from index nStartIndex.
    virtual bool getSecLog(QVector<SSecLogEntry>& entries, CLogging::EMaxTimeSpan span, UINT16 nCount,
                           UINT16 nStartIndex);
    virtual bool getSecLog(QVector<SSecLogEntry_70>& entries, CLogging_70::EMaxTimeSpan span, UINT16 nCount,
                           UINT16 nStartIndex);
    // Message 16: simulated sensor values in the family's record, sent unchanged.
    virtual bool setSimulationValues(const SHLP_SetSimulationValues& values);
    virtual bool setSimulationValues(const SHLP_SetSimulationValues_70& values);
    // The debug panel's reports of the primary log and of one secondary log
    // (nSpan: the family's time span); a failed read gives its failure text.
    virtual QString getPrimaryLog();
    virtual QString secondaryLogReport(int nSpan, bool b10Youngest, bool b100Youngest, bool b10Oldest,
                                       bool b100Oldest, const QString& strSpanText);
    // Flaps (SFamilyInfo::hasFlaps): message 25 statistics, message 28 moves.
    virtual bool getVentInfo(CVents::SVentInfo* pInfo);
    virtual bool moveVent(const SHLP_MoveVent& move);
    // The WiFi module (SFamilyInfo::hasWifi): message 26 and message 29.
    virtual bool getWifiData(qint8& signal);
    virtual bool getWifiDataDebug(qint8& signal, quint8& a, quint8& b);
    virtual bool setNetworkCredentials(const QString& name, const QString& password, const QString& key,
                                       const QString& email1, const QString& email2, const QString& unitName,
                                       quint8 credType, const quint8* ip);

signals:
    void signalUserInfo(QString strInfo);
    // The progress of a block upload, 0 to 100, as the progress bar shows it:
    // for programs that show it elsewhere than in a QProgressBar.
    void signalTransferProgress(int nPercent);
    // An upload's data chunk of nBytes was acknowledged.
    void signalTransferChunk(int nBytes);
    // A transfer pause of nMs begins (nKind: what the unit does meanwhile).
    void signalTransferPause(int nKind, int nMs);

    // The WiFi module's status as getWifiData reads it (only a family with
    // a WiFi module emits them). One per status 3, 0, 4, 6, 5; statuses 1, 2
    // and above 6 emit nothing.
    void signalUpdateWlanTabAndOKMsg();
    void signalEnableButtons();
    void signalNOKMsg();
    void signalDelNOKMsg();
    void signalDelOKMsg();
    // Every status reported by getWifiData, also 1 (received) and 2
    // (connecting), so that a page can show the module's progress.
    void signalWifiStatus(int nStatus);

public slots:
    void userInfo(QString strInfo);

protected:
    // True when a port is open and a transport exists; every device
    // operation checks this first and returns false without I/O otherwise.
    bool isPortBound() const;
    // The transport, null while no port is bound.
    CLLProtocolWire* wire() const;
    // A link layer for one operation: transport, debug display, silence limit.
    CLLProtocol linkProtocol() const;
    // The same without the debug display: most operations show the unit's
    // debug messages nowhere.
    CLLProtocol quietLinkProtocol() const;
    // Sends a command record as a type-1 packet, one attempt, acknowledged,
    // after discardLeftovers().
    bool sendRecord(CLLProtocol& link, const QByteArray& record) const;
    // Drops what the unit sent before a new request goes out. Nothing the unit
    // sends unasked is needed, but the rest of an answer the PC refused (the
    // next packet of a multi-packet answer, sent once the refused one was
    // acknowledged) or a second answer to a repeated request would otherwise
    // be read as the new request's acknowledgement or answer, and every
    // following exchange would stay one packet out of step.
    void discardLeftovers() const;
    // An operation the family does not have: one debug line, nothing sent,
    // E_BadRequest as the last error; false.
    bool notOfThisFamily(const char* pOperation);

private:
    // ---- firmware transfer helpers (FanBaseTransfer.cpp) ----
    bool receiveTablePart(CLLProtocol& link, CPartitionTable::SPartition* pEntries);
    bool sendTransferRecord(CLLProtocol& link, const QByteArray& record, bool bUser);
    bool sendChunks(CLLProtocol& link, UINT32 nMemAdr, UINT32 nDataLen, UINT32 nPlainLen, bool bEnciphered,
                    const UINT8* pData, QObject* pProgress, bool bSlowMode);
    void transferPause(int nKind, int nMs);
    static void processPendingEvents();

    STransferPauses m_TransferPauses;
    EventPump m_EventPump = &CFanBase::processPendingEvents;
    PauseWait m_PauseWait;

    std::shared_ptr<CPortBinding> m_pBinding;
    QObject* m_pDebugOutput = nullptr;
    QVector<UINT32> m_Counters;
    UINT16 m_nSilencePolls = CLLProtocol::DEFAULT_SILENCE_POLLS;
    int m_nIdentTimeoutMs = DEFAULT_IDENT_TIMEOUT_MS;

    // ---- why the last operation failed; the one request routine (FanBaseRequest.cpp) ----
public:
    // The reason of the last operation's result. Every operation sets it,
    // E_None when it succeeds; openPort sets E_NoPort when the port would not
    // open (portBinding()->portHolder() names a program that holds it).
    enum EError {
        E_None,        // the last operation succeeded
        E_NoPort,      // no port is bound, or it would not open: nothing was sent
        E_BadRequest,  // refused before sending: an argument the request cannot carry, no built-in image,
                       // an operation the family does not have
        E_SendFailed,  // the unit did not acknowledge the request (or it could not be written)
        E_NoAnswer,    // acknowledged, but no answer came (silence, CRC errors)
        E_WrongPacket, // an answer to another request: another number, out of sequence, another log
        E_WrongSize,   // the expected answer with another length
        E_UnitError    // the unit answered that it could not do it
    };
    EError lastError() const { return m_eLastError; }
    // A short English text of a reason, for debug lines ("no answer").
    static const char* errorText(EError eError);

protected:
    // The debug lines of one request, written as they are; a null text writes no line.
    struct SRequestTexts
    {
        const char* pszSendFailed;      // the request was not acknowledged
        CAnswerReceiver::STexts answer; // an answer was refused (see CAnswerReceiver)
    };
    // Reads the answer packets of a request; true when all were accepted.
    using AnswerReader = std::function<bool(CAnswerReceiver&)>;
    // Runs once the port is known to be bound, before the request goes out.
    using Preparation = std::function<void()>;
    // Whether a record request shows the unit's debug messages on debugOutput().
    enum EUnitDebug {
        UD_Hidden,
        UD_Shown
    };

    // The device operations' one request routine: checks the port, sends the
    // request (byte 0 is its message number; a lone byte goes as a command
    // with PF_RETRY through sendCommand, a longer record once, acknowledged)
    // and hands a receiver of the answer the message table names, with the
    // size of this family's answer, to read (none: no answer expected).
    // Sets lastError; false when the port, the send or the answer failed.
    bool exchange(const QByteArray& request, const SRequestTexts& texts, const AnswerReader& read,
                  const Preparation& prepare = Preparation(), EUnitDebug eDebug = UD_Hidden);
    // A request with one answer packet decoded into answer.
    template <class TAnswer>
    bool request(const QByteArray& request, const SRequestTexts& texts, TAnswer& answer,
                 const Preparation& prepare = Preparation())
    {
        return exchange(
            request, texts, [&answer](CAnswerReceiver& receiver) { return receiver.receiveRecord(answer); },
            prepare);
    }
    // The request of a one-byte command.
    static QByteArray command(EHLPMessage eMessage) { return QByteArray(1, char(eMessage)); }
    // Records the reason; true only for E_None, so that "return setLastError(..)" gives the result.
    bool setLastError(EError eError)
    {
        m_eLastError = eError;
        return eError == E_None;
    }

private:
    EError m_eLastError = E_None;
};

#endif // FANBASE_H
