#ifndef ALERTLISTING_H
#define ALERTLISTING_H

#include "PC/UnitAlerts.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

// The unit's alerts as zyventctl prints them: a line or a JSON object for an
// alert that begins or ends (watch), and the list of the lasting ones (status).
class CAlertListing
{
    Q_DECLARE_TR_FUNCTIONS(CAlertListing)

public:
    // "2026-03-01T08:00:11 alert began: Filter change due: ..." (local time).
    static QString eventLine(const SUnitAlert& alert);
    // id, severity, text, detail, began (and ended), UTC; serialNumber.
    static QJsonObject json(const SUnitAlert& alert);
    // The watch --json line: json() plus "event":"alert", "state" ("began"
    // or "ended") and "time" (of the change).
    static QJsonObject eventJson(const SUnitAlert& alert);
    // "Alerts: none", or a line an alert with the time it began.
    static QStringList lines(const QList<SUnitAlert>& alerts);
    static QJsonArray jsonArray(const QList<SUnitAlert>& alerts);
};

#endif // ALERTLISTING_H
