#ifndef DETAILEDINFOTABBASE_H
#define DETAILEDINFOTABBASE_H

#include "TabBase.h"

#include <QWidget>

class QRadioButton;

namespace Ui {
class CDetailedInfoTab;
}

// The "Detailed information" page: settings and identity of the connected
// unit, read-only. One form serves both families; its labels and radio
// buttons take their texts from the field dictionary by their object names
// ("LabelRoomArea_Unit" shows the unit of field RoomArea), so the page speaks
// the dictionary's language.
class CDetailedInfoTabBase : public QWidget, public CTabBase
{
    Q_OBJECT

public:
    explicit CDetailedInfoTabBase(QWidget* parent = nullptr);
    ~CDetailedInfoTabBase() override;

    QString title() override;
    QSize minimumSizeHint() const override;

    // Empty for an unknown (negative) serial number.
    static QString serialNumberText(int nSerialNr);

protected:
    void resizeEvent(QResizeEvent* event) override;

    // Checks or clears one radio button, also one that excludes its siblings
    // (such a button cannot be unchecked directly).
    static void setRadioChecked(QRadioButton* pButton, bool bChecked);
    // "Description" and "(abbreviation)" of a dictionary field on a radio button and its label.
    static void showField(QRadioButton* pButton, class QLabel* pAbbreviation, int nDataDictField);
    // The identity and counter fields both families show alike.
    void showIdentity(int nSerialNr, const QString& strHWVer, const QString& strSWVer, int nOperatingHours);
    // Checks the button of the program both families share (a dictionary
    // field) and clears the others of them.
    void showProgram(int nProgramField);

    Ui::CDetailedInfoTab* m_pUi;

private:
    void bindDictionaryTexts();
};

#endif // DETAILEDINFOTABBASE_H
