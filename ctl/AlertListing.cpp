/*
 * Turns SUnitAlert values into the texts zyventctl prints: one line or JSON object when an alert
 * begins or ends, and a line list or JSON array of the alerts. json() builds the object that
 * eventJson() extends and jsonArray() repeats per alert. Plain lines show the stored times as they
 * are, while every JSON time is converted to UTC first.
 */
#include "AlertListing.h"

QString CAlertListing::eventLine(const SUnitAlert& alert)
{
    // An active alert is worded by the time it began, an ended one by the time it ended.
    return alert.isActive() ? tr("%1 alert began: %2").arg(alert.began.toString(Qt::ISODate), alert.strText)
                            : tr("%1 alert ended: %2").arg(alert.ended.toString(Qt::ISODate), alert.strText);
}

QJsonObject CAlertListing::json(const SUnitAlert& alert)
{
    QJsonObject object { { QStringLiteral("id"), alert.id() },
                         { QStringLiteral("severity"), SUnitAlert::severityId(alert.severity) },
                         { QStringLiteral("text"), alert.strText },
                         { QStringLiteral("detail"), alert.strDetail },
                         { QStringLiteral("began"), alert.began.toUTC().toString(Qt::ISODate) },
                         { QStringLiteral("serialNumber"), alert.nSerialNr } };
    // The "ended" key exists only once the alert is no longer active, so a reader tests for the
    // key rather than for an empty value.
    if (!alert.isActive())
        object.insert(QStringLiteral("ended"), alert.ended.toUTC().toString(Qt::ISODate));
    return object;
}

QJsonObject CAlertListing::eventJson(const SUnitAlert& alert)
{
    QJsonObject object = json(alert);
    object.insert(QStringLiteral("event"), QStringLiteral("alert"));
    object.insert(QStringLiteral("state"), alert.isActive() ? QStringLiteral("began") : QStringLiteral("ended"));
    // "time" holds began or ended, whichever matches "state", so a watch reader can order events
    // by this one key.
    object.insert(QStringLiteral("time"), (alert.isActive() ? alert.began : alert.ended).toUTC().toString(Qt::ISODate));
    return object;
}

QStringList CAlertListing::lines(const QList<SUnitAlert>& alerts)
{
    // An empty list still gives one line, so the status output never lacks its alert section.
    if (alerts.isEmpty())
        return { tr("Alerts: none") };
    QStringList list;
    for (const SUnitAlert& alert : alerts)
        list << tr("Alert since %1: %2").arg(alert.began.toString(Qt::ISODate), alert.strText);
    return list;
}

QJsonArray CAlertListing::jsonArray(const QList<SUnitAlert>& alerts)
{
    QJsonArray array;
    for (const SUnitAlert& alert : alerts)
        array.append(json(alert));
    return array;
}
