/*
 * Keeps each unit's family flag as the item's Qt::UserRole data, its serial number under a role of
 * its own, and its connected state as the presence of an icon. Every method that rebuilds or moves
 * items first drops the currentIndexChanged connection and restores it afterwards. The item
 * changes therefore emit nothing, and each method decides for itself whether serialNrChanged goes
 * out. While connected, onCurrentIndexChanged reports any other change of the current item.
 */
#include "ComboSerialNrFilter.h"

#include <QIcon>

namespace {
// The prefixes stay untranslated; only the " - " shown for serial number 0 goes through tr.
const QString Prefix100 = QStringLiteral("Zyvent 100: ");
const QString Prefix70 = QStringLiteral("Zyvent plus: ");
// The serial number rides along with the family flag, so reading it back
// never depends on the (translated) item text.
const int SerialNrRole = Qt::UserRole + 1;

// Loaded once: the items share it.
const QIcon& connectedIcon()
{
    static const QIcon icon(QStringLiteral(":/Pixmaps/Resources/FanConnected.png"));
    return icon;
}
}

CComboSerialNrFilter::CComboSerialNrFilter(QWidget* parent)
    : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connectItemSignal();
}

void CComboSerialNrFilter::connectItemSignal()
{
    // The kept handle lets disconnectItemSignal drop exactly this connection while items are
    // rebuilt.
    m_itemConnection = connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                               &CComboSerialNrFilter::onCurrentIndexChanged);
}

void CComboSerialNrFilter::disconnectItemSignal()
{
    disconnect(m_itemConnection);
}

QString CComboSerialNrFilter::itemText(int nSerialNr, bool b70)
{
    // Example: (1234, true) gives "Zyvent plus: 1234"; (0, false) gives "Zyvent 100:  - ", with
    // two spaces before the dash.
    return (b70 ? Prefix70 : Prefix100) + (nSerialNr == 0 ? tr(" - ") : QString::number(nSerialNr));
}

void CComboSerialNrFilter::appendUnit(int nSerialNr, bool b70)
{
    // The family flag is stored as Qt::UserRole data, which is what itemData(i) without a role
    // reads in the other methods.
    addItem(itemText(nSerialNr, b70), b70);
    setItemData(count() - 1, nSerialNr, SerialNrRole);
}

int CComboSerialNrFilter::indexOf(int nSerialNr, bool b70) const
{
    for (int i = 0; i < count(); ++i) {
        if (serialNrAt(i) == nSerialNr && itemData(i).toBool() == b70)
            return i;
    }
    return -1;
}

// 70 family before 100 family, ascending numbers within a family.
int CComboSerialNrFilter::insertPosition(int nSerialNr, bool b70) const
{
    for (int i = 0; i < count(); ++i) {
        const bool bItem70 = itemData(i).toBool();
        // Example: with items plus 5, plus 9 and 100: 3, inserting (7, true) stops at index 1
        // because 9 > 7. Inserting (2, false) passes both plus items and stops at index 2 because
        // 3 > 2.
        if (bItem70 == b70 ? serialNrAt(i) > nSerialNr : !bItem70)
            return i;
    }
    return count();
}

void CComboSerialNrFilter::setSerialNumbers(QList<int> list100, QList<int> list70)
{
    disconnectItemSignal();
    bool b70Before = false;
    // Read before clear() empties the selection; it gives -1 and false when nothing was selected.
    const int nSerialBefore = currentSerialNr(&b70Before);
    clear();
    for (int nSerialNr : list70)
        appendUnit(nSerialNr, true);
    for (int nSerialNr : list100)
        appendUnit(nSerialNr, false);
    const int nIndex = indexOf(nSerialBefore, b70Before);
    // Falls back to the first item when the old unit is gone, and to -1 only when both lists are
    // empty.
    setCurrentIndex(nIndex >= 0 ? nIndex : (count() > 0 ? 0 : -1));
    bool b70 = false;
    const int nSerialNow = currentSerialNr(&b70);
    if (nSerialNow != nSerialBefore && b70 == b70Before)
        emit serialNrChanged(nSerialNow, b70);
    connectItemSignal();
}

void CComboSerialNrFilter::setDeviceState(int nSerialNr, bool bConnected, bool b70)
{
    const int nOld = indexOf(nSerialNr, b70);
    // Called at every poll: an item that already shows the state stays as
    // it is (a new item and icon each time would only grow the model).
    if (nOld >= 0 && isConnectedAt(nOld) == bConnected)
        return;
    disconnectItemSignal();
    bool bWasSelected = false;
    if (nOld >= 0) {
        // Removing the current item moves the selection, so whether it was current must be known
        // before removeItem.
        bWasSelected = nOld == currentIndex();
        removeItem(nOld);
    }
    const int nIndex = insertPosition(nSerialNr, b70);
    // A disconnected unit gets a null icon, which isConnectedAt reads as not connected.
    insertItem(nIndex, bConnected ? connectedIcon() : QIcon(),
               itemText(nSerialNr, b70), b70);
    setItemData(nIndex, nSerialNr, SerialNrRole);
    if (bWasSelected)
        setCurrentIndex(nIndex);
    connectItemSignal();
}

bool CComboSerialNrFilter::selectDevice(int nSerialNr, bool b70)
{
    const int nIndex = indexOf(nSerialNr, b70);
    if (nIndex < 0)
        return false;
    if (nIndex != currentIndex()) {
        disconnectItemSignal();
        // Done without the connection and announced once by hand, so listeners hear exactly the
        // requested unit.
        setCurrentIndex(nIndex);
        connectItemSignal();
        emit serialNrChanged(nSerialNr, b70);
    }
    return true;
}

int CComboSerialNrFilter::currentSerialNr(bool* pb70) const
{
    const int nIndex = currentIndex();
    if (pb70)
        *pb70 = nIndex >= 0 && itemData(nIndex).toBool();
    return serialNrAt(nIndex);
}

int CComboSerialNrFilter::serialNrAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= count())
        return -1;
    return itemData(nIndex, SerialNrRole).toInt();
}

bool CComboSerialNrFilter::isConnectedAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < count() && !itemIcon(nIndex).isNull();
}

void CComboSerialNrFilter::onCurrentIndexChanged(int nIndex)
{
    emit serialNrChanged(serialNrAt(nIndex), nIndex >= 0 && itemData(nIndex).toBool());
}
