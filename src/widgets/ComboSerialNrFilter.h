#ifndef COMBOSERIALNRFILTER_H
#define COMBOSERIALNRFILTER_H

#include <QComboBox>
#include <QList>

// The chooser of the unit whose data the pages show. One item per unit: the
// 70 family first, then the 100 family, each by ascending serial number;
// "Zyvent plus: 1234" / "Zyvent 100: 1234", " - " standing for the data
// imported without a serial number (0). A connected unit carries an icon.
class CComboSerialNrFilter : public QComboBox
{
    Q_OBJECT

public:
    explicit CComboSerialNrFilter(QWidget* parent = nullptr);

    // Refills the chooser (lists in the order to show) and keeps the unit
    // selected before, if it is still there; the new selection is announced
    // only when it is another number of the same family.
    void setSerialNumbers(QList<int> list100, QList<int> list70);
    // Puts an item for the unit at its place, with the connected icon when
    // bConnected; a selected unit stays selected. An item that already shows
    // that state is left alone. Announces nothing.
    void setDeviceState(int nSerialNr, bool bConnected, bool b70);
    // Selects the unit's item and announces it if it was not the current one;
    // false when the unit has no item.
    bool selectDevice(int nSerialNr, bool b70);
    // The current unit and, through pb70, its family; -1 when empty.
    int currentSerialNr(bool* pb70 = nullptr) const;
    // The serial number of an item (0 for " - "); -1 outside the items.
    int serialNrAt(int nIndex) const;

    bool isConnectedAt(int nIndex) const;
    static QString itemText(int nSerialNr, bool b70);

signals:
    void serialNrChanged(int nSerialNr, bool b70);

public slots:
    void onCurrentIndexChanged(int nIndex);

private:
    int indexOf(int nSerialNr, bool b70) const;
    int insertPosition(int nSerialNr, bool b70) const;
    void appendUnit(int nSerialNr, bool b70);
    void connectItemSignal();
    void disconnectItemSignal();

    QMetaObject::Connection m_itemConnection;
};

#endif // COMBOSERIALNRFILTER_H
