#include "db/DBMessenger.h"

#include <QDebug>

namespace {

// Without windows: the texts go where every other failure of the program goes.
class CDBLogMessenger : public CDBMessenger
{
public:
    void warning(const QString& strText) override { qDebug() << "Database message:" << strText; }
    void critical(const QString& strText) override { qDebug() << "Database message:" << strText; }
};

CDBMessenger* s_pDefault = nullptr;

} // namespace

CDBMessenger* CDBMessenger::processDefault()
{
    static CDBLogMessenger s_Log;
    return s_pDefault ? s_pDefault : &s_Log;
}

void CDBMessenger::setProcessDefault(CDBMessenger* pMessenger)
{
    s_pDefault = pMessenger;
}
