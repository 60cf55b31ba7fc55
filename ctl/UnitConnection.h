#ifndef UNITCONNECTION_H
#define UNITCONNECTION_H

#include <QCoreApplication>
#include <QString>
#include <memory>

class CCtlContext;
class CFanBase;

// The unit for a command that talks to it in its own thread: the port found
// as the monitor finds it, opened, the unit identified (10 s) and a device
// object of its family made. A unit in its boot loader is asked to start its
// application, as the monitor's supervisor does, and identified again.
class CUnitConnection
{
    Q_DECLARE_TR_FUNCTIONS(CUnitConnection)

public:
    explicit CUnitConnection(CCtlContext& context);
    ~CUnitConnection();

    // Returns the exit code (EX_Ok when the unit's application answers);
    // failureText() says what went wrong.
    int open(int nStartPauseMs = 8000);

    CFanBase* device() const { return m_pDevice.get(); }
    int serialNumber() const { return m_nSerialNr; }
    QString portName() const { return m_strPort; }
    QString failureText() const { return m_strFailure; }

private:
    bool identify(int& nRunningSystem);

    CCtlContext& m_Context;
    std::unique_ptr<CFanBase> m_pDevice;
    QString m_strPort;
    int m_nSerialNr = -1;
    QString m_strFailure;
};

#endif // UNITCONNECTION_H
