#ifndef SECRETSERVICE_H
#define SECRETSERVICE_H

// A desktop's secret store for one test program: a private D-Bus session bus
// (without service activation, so nothing starts by itself) and, when asked,
// GNOME Keyring's secret service on it with a login keyring unlocked by a
// known password, its files in a temporary folder. The test's process is
// pointed at this bus (DBUS_SESSION_BUS_ADDRESS), so start it before anything
// in the process talks to D-Bus; the user's own keyring is never touched.
//
//   CSecretService secrets;
//   QVERIFY(secrets.start(true));    // false: a bus without a secret store

#include "TestPrograms.h"

#include <QTemporaryDir>

class CSecretService
{
public:
    CSecretService() = default;
    ~CSecretService();
    CSecretService(const CSecretService&) = delete;
    CSecretService& operator=(const CSecretService&) = delete;

    // The bus, and with bKeyring the keyring on it; false when a program is
    // missing or did not come up within 20 s.
    bool start(bool bKeyring);
    QString busAddress() const { return m_strAddress; }
    // Why start failed.
    QString failure() const { return m_strFailure; }

private:
    bool startBus();
    bool startKeyring();

    QTemporaryDir m_Dir;
    CTestPrograms m_Programs;
    QString m_strAddress;
    QString m_strFailure;
};

#endif // SECRETSERVICE_H
