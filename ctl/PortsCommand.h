#ifndef PORTSCOMMAND_H
#define PORTSCOMMAND_H

#include "CtlCommand.h"

#include "SerialPortEnumerator.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QList>
#include <QStringList>

// zyventctl ports: the serial ports with their USB IDs; the one the unit is
// taken from is marked.
class CPortsCommand : public CCtlCommand
{
    Q_DECLARE_TR_FUNCTIONS(CPortsCommand)

public:
    struct SPort
    {
        SSerialPortInfo info;
        bool bUnit = false;
    };

    QString name() const override { return QStringLiteral("ports"); }
    QString summary() const override;
    int commonOptions() const override { return CO_Port | CO_Json; }
    int run(const QCommandLineParser& parser, CCtlContext& context) override;

    // The work: the ports in the monitor's order, the unit's marked.
    static QList<SPort> ports(CCtlContext& context);
    // The output.
    static QStringList lines(const QList<SPort>& ports);
    static QJsonArray json(const QList<SPort>& ports);
};

#endif // PORTSCOMMAND_H
