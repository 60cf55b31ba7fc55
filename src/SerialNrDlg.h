#ifndef SERIALNRDLG_H
#define SERIALNRDLG_H

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class CSerialNrDlg;
}

// Asks under which serial number the rows of a CSV file without one are
// imported. Accepted: serialNr() is a positive number or 0 ("without serial
// number"); rejected: the import is cancelled.
class CSerialNrDlg : public QDialog
{
    Q_OBJECT

public:
    // Shows a short notice to the user; the default is an information box.
    using FInfoBox = std::function<void(const QString& strText)>;

    explicit CSerialNrDlg(QWidget* parent = nullptr);
    ~CSerialNrDlg() override;

    int serialNr() const;
    void setInfoBox(FInfoBox infoBox);

private slots:
    void onImportNoSerialNr();
    void onImportWithSerialNr();

private:
    std::unique_ptr<Ui::CSerialNrDlg> ui;
    FInfoBox m_infoBox;
};

#endif // SERIALNRDLG_H
