/*
 * Lists serial ports from the context's enumerator and marks the one unitPortName picks. run
 * prints the list either as aligned text lines or as a JSON array, depending on
 * context.out().json().
 */
#include "PortsCommand.h"

#include "CtlContext.h"
#include "CtlExitCode.h"

#include <QJsonObject>
#include <memory>

QString CPortsCommand::summary() const
{
    return tr("Lists the serial ports with their USB IDs; the unit's is marked.");
}

QList<CPortsCommand::SPort> CPortsCommand::ports(CCtlContext& context)
{
    std::unique_ptr<CSerialPortEnumerator> pEnumerator(context.makeEnumerator(nullptr));
    const QList<SSerialPortInfo> infos = pEnumerator->getPorts();
    const QString strUnit = CSerialPortEnumerator::unitPortName(infos);
    QList<SPort> list;
    for (const SSerialPortInfo& info : infos)
        list.append(SPort { info, !strUnit.isEmpty() && info.portName == strUnit });
    return list;
}

// Four hex digits, zero-padded: 0x403 becomes "0403".
static QString usbId(quint16 nId)
{
    return QStringLiteral("%1").arg(nId, 4, 16, QLatin1Char('0'));
}

QStringList CPortsCommand::lines(const QList<SPort>& ports)
{
    QStringList list;
    if (ports.isEmpty())
        return { tr("No serial ports.") };
    // The longest name sets the column width. With the negative width in arg, "ttyS0" next to
    // "ttyUSB0" is padded to 7 characters so the IDs line up.
    int nWidth = 0;
    for (const SPort& port : ports)
        nWidth = qMax(nWidth, port.info.portName.size());
    for (const SPort& port : ports) {
        // When both IDs are zero the port has no USB IDs, and a space-padded dash stands in the
        // column.
        const QString strIds = port.info.vendorID || port.info.productID
            ? usbId(port.info.vendorID) + QLatin1Char(':') + usbId(port.info.productID)
            : QStringLiteral("-        ");
        QString strLine = QStringLiteral("%1  %2").arg(port.info.portName, -nWidth).arg(strIds);
        if (port.bUnit)
            strLine += QStringLiteral("  ") + tr("<- Zyvent unit");
        list << strLine;
    }
    return list;
}

QJsonArray CPortsCommand::json(const QList<SPort>& ports)
{
    QJsonArray array;
    for (const SPort& port : ports) {
        // JSON keeps "0000" IDs rather than the dash, so each entry has the same fields.
        array.append(QJsonObject { { QStringLiteral("port"), port.info.portName },
                                   { QStringLiteral("vendorId"), usbId(port.info.vendorID) },
                                   { QStringLiteral("productId"), usbId(port.info.productID) },
                                   { QStringLiteral("unit"), port.bUnit } });
    }
    return array;
}

int CPortsCommand::run(const QCommandLineParser&, CCtlContext& context)
{
    const QList<SPort> list = ports(context);
    if (context.out().json())
        context.out().json(json(list));
    else
        for (const QString& strLine : lines(list))
            context.out().line(strLine);
    return EX_Ok;
}
