/*
 * Implements the import command: run checks the file argument and --serial, opens the log
 * database, and hands the file to CDBImportData, with a CSerialOption answering the importer's
 * question for a serial number. When the import fails, a refusal by the database gives EX_Failed
 * and any other failure gives EX_BadFile, each naming the file.
 */
#include "ImportCommand.h"

#include "CtlContext.h"
#include "CtlExitCode.h"
#include "db/DBBase.h"
#include "db/DBImportData.h"
#include "db/LogTables.h"
#include "db/SerialNrQuestion.h"

#include <QCommandLineParser>

namespace {

const char* const kSerial = "serial";

// The serial number of a file without SNR column: the option's, or none.
class CSerialOption : public CSerialNrQuestion
{
public:
    CSerialOption(CCtlOutput& out, int nSerialNr)
        : m_Out(out)
        , m_nSerialNr(nSerialNr) { }
    // Returns the --serial value as given; when the option was missing (-1) it first asks on
    // standard error for --serial and still returns -1.
    int askSerialNr() override
    {
        if (m_nSerialNr < 0)
            m_Out.message(CImportCommand::tr("zyventctl: the file has no serial numbers; "
                                             "name the unit with --serial N (0: none)."));
        return m_nSerialNr;
    }

private:
    CCtlOutput& m_Out;
    int m_nSerialNr;
};

} // namespace

QString CImportCommand::summary() const
{
    return tr("Reads a CSV file of Zyvent-Connect into the log database, all rows or none.");
}

void CImportCommand::addOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(QLatin1String(kSerial),
                                        tr("The unit of a file without serial numbers (0: none)."),
                                        QStringLiteral("N")));
    parser.addPositionalArgument(QStringLiteral("FILE"), tr("The CSV file to read."));
}

int CImportCommand::run(const QCommandLineParser& parser, CCtlContext& context)
{
    CCtlOutput& out = context.out();
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return out.fail(EX_Usage, tr("import: name one CSV file to read."));
    // -1 stands for "option not given"; 0 is accepted and means the rows belong to no unit.
    int nSerialNr = -1;
    if (parser.isSet(QLatin1String(kSerial))) {
        bool bOk = false;
        nSerialNr = parser.value(QLatin1String(kSerial)).toInt(&bOk);
        if (!bOk || nSerialNr < 0)
            return out.fail(EX_Usage, tr("import: --serial takes a serial number (0 for none)."));
    }
    std::unique_ptr<CLogTables> pTables = context.openDatabase();
    if (!pTables)
        return out.fail(EX_Failed, CCtlContext::databaseFailedText());

    CCtlContext::startDone();
    CSerialOption question(out, nSerialNr);
    CDBImportData import(&context.dbMessenger(), &question, CDBBase::UIThread);
    const bool bImported = import.importFile(files.first(), nullptr);
    // The reason has been told through the messenger already.
    if (!bImported && import.databaseFailed())
        return out.fail(EX_Failed, tr("import: nothing was imported from %1: the log database refused the rows.").arg(files.first()));
    // Every failure that is not a database refusal, such as a file that cannot be read or whose
    // content is refused, is reported as a bad file.
    if (!bImported)
        return out.fail(EX_BadFile, tr("import: nothing was imported from %1.").arg(files.first()));
    out.message(tr("%1 imported. %2").arg(files.first(), CDBImportData::summaryText(import.newRows(), import.existingRows())));
    return EX_Ok;
}
