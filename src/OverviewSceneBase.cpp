/*
 * Builds and updates the overview scene shared by both device families. setupPicture lays down the
 * gradient and the product image, addBoxes and addBar place labels and traffic-light bars through
 * proxy widgets, and setBoxText changes a label's text later. A box's position in m_labels is its
 * index, and m_boxLayouts runs parallel to it, so every label must go through addBox. Value boxes
 * and bars are also collected in m_ValueItems, so valuesArrived and markValuesOld can fade them
 * together and show or hide the caption with the time of the last value set.
 */
#include "OverviewSceneBase.h"

#include "DataDict.h"
#include "PC/FanValues.h"
#include "PC/FanValues70.h"
#include "TrafficLightWidget.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLinearGradient>

namespace {

// Framed boxes differ only in their fill and the colour of their frame.
const char* const kFrameTemplate = "background-color: %1;font-size       : 30px;font-weight     : bold;color           : rgb(16, 16, 16);"
                                   "padding-top     : 0px;padding-bottom  : 0px;border-width    : 3px;border-radius   : 8px;"
                                   "border-style    : solid;border-color    : %2;";

// The font size the style sheet of every framed box sets; fitBoxFont only ever shrinks from here.
constexpr int kFramedFontPx = 30;
constexpr int kFrameBorderPx = 3;
// Room between the text and the frame on either side.
constexpr int kFrameMarginPx = 3;
// fitBoxFont goes no lower than this, so a very long text stays at 12 px even if it still needs
// more room.
constexpr int kSmallestFontPx = 12;
// Old values stay readable but plainly step back behind the caption.
constexpr qreal kOldValueOpacity = 0.35;
// The caption over old values: top left, where the picture leaves room.
const QRectF kOldValuesCaptionRect(20, 20, 660, 60);

// Fills %1 with the fill colour and %2 with the frame colour. The frame is white unless a darker
// one is passed, as styles 4 and 8 do.
QString framedStyle(const char* pszFill, const char* pszFrame = "white")
{
    return QString::fromLatin1(kFrameTemplate).arg(QLatin1String(pszFill), QLatin1String(pszFrame));
}

// Styles 2 to 6 and 8 have a frame; these are the only styles fitBoxFont shrinks and addBox
// centres. Styles 0, 1, 7 and 9 are transparent text.
bool isFramed(int nStyle)
{
    switch (nStyle) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8: return true;
    default: return false;
    }
}

} // namespace

COverviewSceneBase::COverviewSceneBase(QObject* parent)
    : QGraphicsScene(parent)
{
}

void COverviewSceneBase::valuesArrived()
{
    // Recorded before the boxes are restored, since markValuesOld later prints this time in the
    // caption.
    m_LastValuesAt = QDateTime::currentDateTime();
    showValuesOld(false);
}

void COverviewSceneBase::markValuesOld()
{
    // An invalid time means no value set has arrived yet, so there is nothing to grey out.
    if (m_LastValuesAt.isValid())
        showValuesOld(true);
}

qreal COverviewSceneBase::valueOpacity() const
{
    return m_bValuesOld ? kOldValueOpacity : 1.0;
}

void COverviewSceneBase::showValuesOld(bool bOld)
{
    // A repeated call with the same state does nothing, so valuesArrived on every set costs one
    // comparison.
    if (bOld == m_bValuesOld)
        return;
    m_bValuesOld = bOld;
    // Bars are in this list too, so they fade with the value boxes; captions, units and
    // abbreviations keep full opacity.
    for (QGraphicsProxyWidget* pItem : qAsConst(m_ValueItems))
        pItem->setOpacity(valueOpacity());
    // The caption is created on the first switch to old. m_bValuesOld starts false, so the very
    // first valuesArrived returns above and creates nothing.
    if (!m_pOldValuesCaption) {
        m_pOldValuesCaption = new QLabel;
        m_pOldValuesCaption->setStyleSheet(QStringLiteral(
            "background-color: rgba( 255, 255, 255, 80%);font-size       : 30px;font-weight     : bold;"
            "color           : rgb(16, 16, 16);border-width    : 3px;border-radius   : 8px;"
            "border-style    : solid;border-color    : rgb(16, 16, 16);padding-left    : 10px;"));
        QGraphicsProxyWidget* pProxy = addWidget(m_pOldValuesCaption);
        pProxy->setGeometry(kOldValuesCaptionRect);
        // Z value 200 keeps the caption above the picture and the boxes, which are added with the
        // default z value.
        pProxy->setZValue(200);
    }
    m_pOldValuesCaption->setText(
        tr("last values at %1").arg(m_LastValuesAt.time().toString(QStringLiteral("HH:mm"))));
    // The text is refreshed on each switch but shown only while old: a set at 14:05 followed by
    // markValuesOld reads "last values at 14:05".
    m_pOldValuesCaption->setVisible(bOld);
}

void COverviewSceneBase::setCurrentValues(const CFanValues& /*values*/, int /*nSerialNr*/, int /*iRSSI*/)
{
    // The other family's value set is only logged; each subclass overrides the overload for its
    // own family.
    qDebug() << "COverviewSceneBase::setCurrentValues: values of the 100 family ignored by" << metaObject()->className();
}

void COverviewSceneBase::setCurrentValues(const CFanValues70& /*values*/, int /*nSerialNr*/, int /*iRSSI*/)
{
    qDebug() << "COverviewSceneBase::setCurrentValues: values of the 70 family ignored by" << metaObject()->className();
}

QString COverviewSceneBase::title()
{
    return tr("Overview");
}

void COverviewSceneBase::onSizeChanged(QSize /*size*/) const
{
    qDebug() << "on Size Changed base!";
}

QString COverviewSceneBase::boxStyle(int nStyle)
{
    switch (nStyle) {
    case 0:
        return QStringLiteral("background-color: rgba( 0,0,0,0%);font-size       : 30px;           "
                              "color           : rgb(16, 16, 16);");
    case 1:
        return QStringLiteral("background-color: rgba( 0,0,0,0%);font-size       : 18px;           "
                              "color           : rgb(16, 16, 16);text-align      : bottom;");
    case 2:
        return framedStyle("rgba( 112, 192, 112, 50%)");
    case 3:
        return framedStyle("rgba( 196, 160,  96, 60%)");
    case 4:
        return framedStyle("rgba( 249, 169, 49, 70% )", "rgb(16, 16, 16)");
    case 5:
        return framedStyle("rgba( 205, 205,  96, 70%)");
    case 6:
        return framedStyle("rgba( 224, 160, 160, 70%)");
    case 7:
        return QStringLiteral("background-color: rgba( 0,0,0,0%);font-size       : 30px;           "
                              "font-weight     : 600;            color           : rgb(16, 16, 16);");
    case 8:
        return framedStyle("rgba( 74, 183, 238, 100%)", "rgb(16, 16, 16)");
    case 9:
        return QStringLiteral("background-color: rgba( 0,0,0,0%);font-size       : 25px;           "
                              "color           : rgb(16, 16, 16);");
    default:
        return QString();
    }
}

void COverviewSceneBase::setupPicture(const QString& strImage, int nImageHeight)
{
    // Every scene uses the same 1800 x 1000 coordinate space, so the box tables can use fixed
    // positions.
    setSceneRect(0, 0, SceneWidth, SceneHeight);
    QLinearGradient gradient(100, 100, 1700, 900);
    gradient.setColorAt(0, QColor(1, 119, 190));
    gradient.setColorAt(1, QColor(74, 183, 238));
    setBackgroundBrush(gradient);

    const QPixmap image(strImage);
    // Without the image the scene keeps its gradient, and the caller still places boxes and bars
    // as usual.
    if (image.isNull()) {
        qDebug() << "COverviewSceneBase::setupPicture: no image" << strImage;
        return;
    }
    // The image is scaled to nImageHeight, centred vertically, and moved 250 units left of the
    // horizontal centre. For example, a 1200 x 800 image at height 600 scales by 0.75 to 900 x 600
    // and lands at (200, 200).
    const double s = double(nImageHeight) / image.height();
    QGraphicsPixmapItem* pItem = addPixmap(image);
    pItem->setTransformationMode(Qt::SmoothTransformation);
    pItem->setScale(s);
    pItem->setPos((SceneWidth - image.width() * s) * 0.5 - 250, (SceneHeight - image.height() * s) * 0.5);
}

QLabel* COverviewSceneBase::addBox(const QString& strText, int x, int y, int nWidth, int nStyle)
{
    auto* pLabel = new QLabel(strText);
    pLabel->setStyleSheet(boxStyle(nStyle));
    // Framed boxes hold one number each: centred, it reads as the box's value.
    pLabel->setAlignment(isFramed(nStyle) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    // m_labels and m_boxLayouts grow together, so a label has the same index in both; fitBoxFont
    // relies on that.
    m_labels.append(pLabel);
    // nFontPx starts at 30, so fitBoxFont touches the style sheet only when the text needs a
    // smaller font.
    m_boxLayouts.append({ nWidth, nStyle, kFramedFontPx });
    fitBoxFont(m_labels.size() - 1);
    QGraphicsProxyWidget* pProxy = addWidget(pLabel);
    pProxy->setGeometry(QRectF(x, y, nWidth, BoxHeight));
    return pLabel;
}

void COverviewSceneBase::setBoxText(int nIndex, const QString& strText)
{
    // QVector::value gives null for an index out of range, so a wrong index is ignored. An
    // unchanged text skips the font refit.
    QLabel* pLabel = m_labels.value(nIndex);
    if (!pLabel || pLabel->text() == strText)
        return;
    pLabel->setText(strText);
    fitBoxFont(nIndex);
}

int COverviewSceneBase::boxFontPixelSize(int nIndex) const
{
    // Gives 0 for an index that has no box.
    return nIndex >= 0 && nIndex < m_boxLayouts.size() ? m_boxLayouts.at(nIndex).nFontPx : 0;
}

// The boxes were laid out for a narrower bold font than most Linux desktops
// have: a word such as "inactive" in 30 px would cover the frame of its box.
// The box keeps its place and size (its neighbours are placed against it);
// the font shrinks instead. Numbers fit at 30 px and stay as they are.
void COverviewSceneBase::fitBoxFont(int nIndex)
{
    SBoxLayout& layout = m_boxLayouts[nIndex];
    if (!isFramed(layout.nStyle))
        return;
    QLabel* pLabel = m_labels.at(nIndex);
    QFont font = pLabel->font();
    font.setBold(true);
    font.setPixelSize(kFramedFontPx);
    // The room inside the frame is the box width minus border and margin on both sides: a box 100
    // wide leaves 100 - 2 * (3 + 3) = 88.
    const int nRoom = layout.nWidth - 2 * (kFrameBorderPx + kFrameMarginPx);
    const int nNeeded = QFontMetrics(font).horizontalAdvance(pLabel->text());
    int nFontPx = kFramedFontPx;
    // The font is scaled by room over needed width, rounded down, and kept at 12 px or more. For
    // 88 px of room, 110 px of text gives 30 * 88 / 110 = 24 px, and 300 px of text gives 8,
    // raised to 12. The nNeeded > 0 test keeps an empty text from dividing by zero when the room
    // is negative.
    if (nNeeded > nRoom && nNeeded > 0)
        nFontPx = qMax(kSmallestFontPx, kFramedFontPx * nRoom / nNeeded);
    // If the size is unchanged, the style sheet is left alone.
    if (nFontPx == layout.nFontPx)
        return;
    layout.nFontPx = nFontPx;
    QString strStyle = boxStyle(layout.nStyle);
    // The extra font-size comes after the style's own 30px and so overrides it; at 30 px the plain
    // style is used.
    if (nFontPx != kFramedFontPx)
        strStyle += QStringLiteral("font-size: %1px;").arg(nFontPx);
    pLabel->setStyleSheet(strStyle);
}

void COverviewSceneBase::addBoxes(const SBox* pBoxes, int nCount, QString (*pfnCaption)(const char*))
{
    // Rows are appended in table order, so on a scene with no boxes yet, row i becomes box index
    // i, which is how the state classes' EBox values address them.
    for (const SBox* pBox = pBoxes; pBox != pBoxes + nCount; ++pBox) {
        QString strText;
        switch (pBox->kind) {
        // Captions go through the scene's function, so they are looked up in the context the table
        // was marked in.
        case BT_Text: strText = pfnCaption(pBox->text); break;
        case BT_Value: strText = noValueText(); break;
        case BT_Unit: strText = unitText(pBox->field); break;
        case BT_Abbreviation: strText = abbreviationText(pBox->field); break;
        }
        QLabel* pLabel = addBox(strText, pBox->x, pBox->y, pBox->w, pBox->style);
        // Only BT_Value boxes are recorded: they are the ones dimmed while values are old and
        // listed by valueBoxes.
        if (pBox->kind == BT_Value) {
            m_ValueBoxes.append(m_labels.size() - 1);
            m_ValueItems.append(pLabel->graphicsProxyWidget());
        }
    }
}

CTrafficLightWidget* COverviewSceneBase::addBar(int y)
{
    auto* pBar = new CTrafficLightWidget();
    QGraphicsProxyWidget* pProxy = addWidget(pBar);
    pProxy->setGeometry(QRectF(BarX, y, BarWidth, BoxHeight));
    // No LED is lit until a value set gives the bar its lamp.
    pBar->setActiveLed(CTrafficLightWidget::LED_NONE, false);
    m_ValueItems.append(pProxy);
    return pBar;
}

QString COverviewSceneBase::unitText(int nDataDictField)
{
    return CDataDict::instance()->text(nDataDictField, CDataDict::TextUnit);
}

QString COverviewSceneBase::abbreviationText(int nDataDictField)
{
    return CDataDict::instance()->text(nDataDictField, CDataDict::TextAbbreviation, true);
}
