/*
 * Holds the form shared by both detail pages. It builds the form and fills titles, labels,
 * abbreviations and units from the data dictionary, matched by the widgets' names. It also gives
 * the pages helpers to show identity, program and one field. The derived pages call these helpers
 * from their setCurrentValues, and use setRadioChecked so a value matching no button can clear an
 * exclusive group.
 */
#include "DetailedInfoTabBase.h"

#include "DataDict.h"
#include "ui_DetailedInfoTab.h"

#include <QLayout>
#include <QRadioButton>

CDetailedInfoTabBase::CDetailedInfoTabBase(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::CDetailedInfoTab)
{
    // The dictionary texts are bound after setupUi, as they overwrite the form's texts.
    m_pUi->setupUi(this);
    bindDictionaryTexts();
    CTabBase::applyStyleSheet(*this);
}

CDetailedInfoTabBase::~CDetailedInfoTabBase()
{
    // m_pUi is a raw pointer owned by this page and freed here.
    delete m_pUi;
}

QString CDetailedInfoTabBase::title()
{
    return tr("Detailed information");
}

// Returns an invalid size, so the form's own minimum does not limit the page.
QSize CDetailedInfoTabBase::minimumSizeHint() const
{
    // The page may shrink below its form; the tab widget decides.
    return QSize(-1, -1);
}

void CDetailedInfoTabBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The style sheet is applied again after each resize.
    CTabBase::applyStyleSheet(*this);
}

void CDetailedInfoTabBase::bindDictionaryTexts()
{
    const CDataDict* pDict = CDataDict::instance();
    m_pUi->GroupBoxProgram->setTitle(pDict->text(DDF_Program, CDataDict::TextDescription));
    m_pUi->GroupBoxReduction->setTitle(pDict->text(DDF_ReductionReason, CDataDict::TextDescription));

    enum EMode {
        M_Text,
        M_Abbreviation,
        M_Unit
    };
    const QLatin1String abbrSuffix("_Abbr"), unitSuffix("_Unit"), labelPrefix("Label"), radioPrefix("Radio");

    // Only widgets placed directly in a group's layout are visited; widgets inside nested layouts
    // are not.
    for (QGroupBox* pGroup : { m_pUi->GroupBoxEdits, m_pUi->GroupBoxProgram, m_pUi->GroupBoxReduction }) {
        QLayout* pLayout = pGroup->layout();
        if (!pLayout)
            break;
        for (int i = 0; i < pLayout->count(); ++i) {
            QWidget* pWidget = pLayout->itemAt(i)->widget();
            if (!pWidget)
                continue;
            // Example: "LabelFanSupplyRPM_Abbr" becomes key "FanSupplyRPM" in abbreviation mode,
            // and "RadioMinAir" becomes key "MinAir" in text mode.
            QString strKey = pWidget->objectName();
            EMode mode = M_Text;
            if (strKey.endsWith(abbrSuffix)) {
                strKey.chop(abbrSuffix.size());
                mode = M_Abbreviation;
            } else if (strKey.endsWith(unitSuffix)) {
                strKey.chop(unitSuffix.size());
                mode = M_Unit;
            }
            if (strKey.startsWith(labelPrefix))
                strKey.remove(0, labelPrefix.size());
            else if (strKey.startsWith(radioPrefix))
                strKey.remove(0, radioPrefix.size());

            auto* pLabel = qobject_cast<QLabel*>(pWidget);
            auto* pRadio = qobject_cast<QRadioButton*>(pWidget);
            // fieldIndex gives FieldCount for a name that is no field; such widgets keep their
            // form text, losing only the placeholder mark.
            const int nField = pDict->fieldIndex(strKey);
            QString strText;
            if (nField != CDataDict::FieldCount) {
                switch (mode) {
                case M_Abbreviation:
                    strText = QStringLiteral("(%1)").arg(pDict->text(nField, CDataDict::TextAbbreviation));
                    break;
                case M_Unit:
                    strText = pDict->text(nField, CDataDict::TextUnit);
                    break;
                case M_Text:
                    // A field without description keeps the form's label.
                    strText = pDict->text(nField, CDataDict::TextDescription);
                    if (!strText.isEmpty())
                        strText += QLatin1Char(':');
                    break;
                }
            }
            // A radio's text drops its last character, the colon added to descriptions.
            if (!strText.isEmpty()) {
                if (pLabel)
                    pLabel->setText(strText);
                else if (pRadio)
                    pRadio->setText(strText.left(strText.size() - 1));
                continue;
            }
            // A text the dictionary does not replace is a placeholder of the
            // form, marked with "*"; the translation files drop the mark, and
            // in a language without them the English text stands without it.
            if (pLabel && pLabel->text().startsWith(QLatin1Char('*')))
                pLabel->setText(pLabel->text().mid(1));
            else if (pRadio && pRadio->text().startsWith(QLatin1Char('*')))
                pRadio->setText(pRadio->text().mid(1));
        }
    }
}

void CDetailedInfoTabBase::setRadioChecked(QRadioButton* pButton, bool bChecked)
{
    // Qt does not uncheck a checked auto-exclusive radio through setChecked(false); turning
    // exclusivity off for a moment lets the group end with no button checked.
    if (bChecked || !pButton->autoExclusive()) {
        pButton->setChecked(bChecked);
        return;
    }
    pButton->setAutoExclusive(false);
    pButton->setChecked(false);
    pButton->setAutoExclusive(true);
}

QString CDetailedInfoTabBase::serialNumberText(int nSerialNr)
{
    // Example: -1 gives an empty field and 0 gives "0".
    return nSerialNr < 0 ? QString() : QString::number(nSerialNr);
}

void CDetailedInfoTabBase::showIdentity(int nSerialNr, const QString& strHWVer, const QString& strSWVer,
                                        int nOperatingHours)
{
    m_pUi->EditSerialNumber->setText(serialNumberText(nSerialNr));
    m_pUi->EditBoardVersion->setText(strHWVer);
    m_pUi->EditSoftwareVersion->setText(strSWVer);
    m_pUi->EditOperationHours->setText(QString::number(nOperatingHours));
}

void CDetailedInfoTabBase::showProgram(int nProgramField)
{
    const Ui::CDetailedInfoTab& ui = *m_pUi;
    const struct
    {
        QRadioButton* pButton;
        int nField;
    } programs[] = { { ui.RadioMinAir, DDF_MinAir },
                     { ui.RadioRelDry, DDF_RelDry },
                     { ui.RadioAbsDry, DDF_AbsDry },
                     { ui.RadioCool, DDF_Cool },
                     { ui.RadioVenCO2, DDF_VenCO2 } };
    // A program field matching none of the five leaves every program button unchecked.
    for (const auto& program : programs)
        setRadioChecked(program.pButton, program.nField == nProgramField);
}

void CDetailedInfoTabBase::showField(QRadioButton* pButton, QLabel* pAbbreviation, int nDataDictField)
{
    const CDataDict* pDict = CDataDict::instance();
    // The texts are read from the dictionary on each call, so a page can switch one button between
    // fields.
    pButton->setText(pDict->text(nDataDictField, CDataDict::TextDescription));
    pAbbreviation->setText(QStringLiteral("(%1)").arg(pDict->text(nDataDictField, CDataDict::TextAbbreviation)));
}
