/*
 * Keeps both WiFi passwords as one compact JSON text entry through QtKeychain. read and write each
 * create a job owned by this object, start it, and get its answer in onReadJob or onWriteJob.
 * Those translate the job's error into an EResult and emit the matching signal. Each job answers
 * on its own, so overlapping calls give separate signals.
 */
#include "WLANSecretStore.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

#include <qt5keychain/keychain.h>

namespace {
// JSON member names; an entry without one of them reads that password as an empty string.
const char* const kWLANPassword = "wlanPassword";
const char* const kKey = "unitPassword";
}

CWLANSecretStore::CWLANSecretStore(const QString& strService, QObject* parent)
    : QObject(parent)
    , m_strService(strService)
{
    // Registering the type lets EResult travel through queued connections.
    qRegisterMetaType<CWLANSecretStore::EResult>("CWLANSecretStore::EResult");
}

void CWLANSecretStore::read()
{
    auto* pJob = new QKeychain::ReadPasswordJob(m_strService, this);
    pJob->setKey(QLatin1String(EntryKey));
    // Never the plain-text file QtKeychain could fall back to: no store means
    // nothing is remembered.
    pJob->setInsecureFallback(false);
    connect(pJob, &QKeychain::Job::finished, this, &CWLANSecretStore::onReadJob);
    pJob->start();
}

void CWLANSecretStore::write(const QString& strWLANPassword, const QString& strKey)
{
    auto* pJob = new QKeychain::WritePasswordJob(m_strService, this);
    pJob->setKey(QLatin1String(EntryKey));
    pJob->setInsecureFallback(false);
    const QJsonObject entry { { QLatin1String(kWLANPassword), strWLANPassword }, { QLatin1String(kKey), strKey } };
    pJob->setTextData(QString::fromUtf8(QJsonDocument(entry).toJson(QJsonDocument::Compact)));
    connect(pJob, &QKeychain::Job::finished, this, &CWLANSecretStore::onWriteJob);
    pJob->start();
}

void CWLANSecretStore::onReadJob(QKeychain::Job* pJob)
{
    auto* pRead = static_cast<QKeychain::ReadPasswordJob*>(pJob);
    switch (pRead->error()) {
    case QKeychain::NoError: {
        // Text that is not a JSON object yields an empty object, so the result is SR_Found with
        // both passwords empty.
        const QJsonObject entry = QJsonDocument::fromJson(pRead->textData().toUtf8()).object();
        emit readFinished(SR_Found, entry.value(QLatin1String(kWLANPassword)).toString(),
                          entry.value(QLatin1String(kKey)).toString());
        return;
    }
    case QKeychain::EntryNotFound:
        emit readFinished(SR_NotFound, QString(), QString());
        return;
    default:
        // Every other error, including access being denied, is reported as a missing store.
        qDebug() << "CWLANSecretStore::read: no secret store:" << pRead->errorString();
        emit readFinished(SR_NoStore, QString(), QString());
        return;
    }
}

void CWLANSecretStore::onWriteJob(QKeychain::Job* pJob)
{
    if (pJob->error() == QKeychain::NoError) {
        emit writeFinished(SR_Found);
        return;
    }
    qDebug() << "CWLANSecretStore::write: not stored:" << pJob->errorString();
    // Any failure, whatever its kind, is reported as SR_NoStore.
    emit writeFinished(SR_NoStore);
}
