#ifndef UPDATECOMMAND_H
#define UPDATECOMMAND_H

#include "CtlCommand.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QStringList>

class CUpdateController;

// zyventctl update: the updater's decisions and update sequence (the
// windowless update core Update-Zyvent100 shows in its dialog), with a
// progress bar; --dry-run tells what would be uploaded and why.
class CUpdateCommand : public CCtlCommand
{
    Q_DECLARE_TR_FUNCTIONS(CUpdateCommand)

public:
    QString name() const override { return QStringLiteral("update"); }
    QString summary() const override;
    int commonOptions() const override { return CO_Port | CO_Json; }
    void addOptions(QCommandLineParser& parser) override;
    int run(const QCommandLineParser& parser, CCtlContext& context) override;

    // What the controller decided for the identified unit.
    static QJsonObject decisions(const CUpdateController& controller);
    static QStringList decisionLines(const CUpdateController& controller);
};

#endif // UPDATECOMMAND_H
