#ifndef DELETEDLG_H
#define DELETEDLG_H

#include <QDialog>
#include <memory>

namespace Ui {
class CDeleteDlg;
}

// Asks which log data to delete. Results: 0 nothing (also Enter, Escape and
// the close button), 1 the data of the selected unit (of no serial number
// when nSerialNr <= 0), 100 all data. The caller deletes.
class CDeleteDlg : public QDialog
{
    Q_OBJECT

public:
    enum EResult {
        RESULT_CANCEL = 0,
        RESULT_DELETE_SELECTED = 1,
        RESULT_DELETE_ALL = 100
    };

    CDeleteDlg(QWidget* parent, int nSerialNr);
    ~CDeleteDlg() override;

private slots:
    void onDeleteAll();

private:
    std::unique_ptr<Ui::CDeleteDlg> ui;
    int m_nSerialNr;
};

#endif // DELETEDLG_H
