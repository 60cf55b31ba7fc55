#ifndef OVERVIEWSCENEBASE_H
#define OVERVIEWSCENEBASE_H

#include "TabBase.h"

#include <QDateTime>
#include <QGraphicsScene>
#include <QSize>
#include <QVector>

class CFanValues;
class CFanValues70;
class CTrafficLightWidget;
class QGraphicsProxyWidget;
class QLabel;

// The overview page: a picture of the unit on a blue gradient, 1800 x 1000
// scene units, with the current values in text boxes around it and
// traffic-light bars. One subclass per device family; the main window
// replaces the scene when the family changes.
class COverviewSceneBase : public QGraphicsScene, public CTabBase
{
    Q_OBJECT

public:
    static constexpr int SceneWidth = 1800;
    static constexpr int SceneHeight = 1000;
    static constexpr int BoxHeight = 50;
    static constexpr int BarX = 1380;
    static constexpr int BarWidth = 147;

    // One row of a scene's table of text boxes. A BT_Value box shows what
    // the unit sent and nothing else: NoValueText until its first value set.
    enum EBoxText {
        BT_Text,
        BT_Value,
        BT_Unit,
        BT_Abbreviation
    };
    struct SBox
    {
        EBoxText kind;
        const char* text; // BT_Text: source text; unused otherwise
        int field;        // BT_Unit, BT_Abbreviation: dictionary field
        int x, y, w, style;
    };

    // What a value box shows before the unit has sent its value.
    static QString noValueText() { return QStringLiteral("-"); }

    explicit COverviewSceneBase(QObject* parent = nullptr);

    // One polled value set. A scene shows only its own family's values; the
    // main window hands it no other, and a set of the other family is ignored.
    virtual void setCurrentValues(const CFanValues& values, int nSerialNr, int iRSSI);
    virtual void setCurrentValues(const CFanValues70& values, int nSerialNr, int iRSSI);
    QString title() override;

    // The text boxes in index order.
    int labelCount() const { return m_labels.size(); }
    QLabel* label(int nIndex) const { return m_labels.value(nIndex); }

    // The style sheet of box style 0 to 9; empty for any other number.
    static QString boxStyle(int nStyle);
    // The pixel size of the font in box nIndex: the style's 30 px, or less
    // where a framed box's text would otherwise run into its frame.
    int boxFontPixelSize(int nIndex) const;

    // The unit went away or stopped answering: the values on show are old.
    // They stay, greyed out, under the caption "last values at HH:MM",
    // until the next value set. Nothing happens before the first one.
    void markValuesOld();
    bool showsOldValues() const { return m_bValuesOld; }
    // When the last value set arrived; invalid before the first.
    QDateTime lastValuesAt() const { return m_LastValuesAt; }
    QLabel* oldValuesCaption() const { return m_pOldValuesCaption; }
    // The boxes that show the unit's values (scene indexes).
    const QVector<int>& valueBoxes() const { return m_ValueBoxes; }
    // How opaque a value box or bar is drawn: 1, or less while old.
    qreal valueOpacity() const;

public slots:
    void onSizeChanged(QSize size) const;

protected:
    // Background gradient and product image, scaled to nImageHeight scene units.
    void setupPicture(const QString& strImage, int nImageHeight);
    // A text box: a label placed into the scene at (x, y), nWidth wide and
    // BoxHeight high (it grows when its text needs more room).
    QLabel* addBox(const QString& strText, int x, int y, int nWidth, int nStyle);
    // The boxes of a table in its order (their indexes); pfnCaption gives the
    // text of a BT_Text row in the scene's own translation context.
    void addBoxes(const SBox* pBoxes, int nCount, QString (*pfnCaption)(const char*));
    // A traffic-light bar at row y, dark until the first value set.
    CTrafficLightWidget* addBar(int y);
    // Every subclass calls this first when a value set arrives: the values
    // are new again.
    void valuesArrived();
    // Every box's text goes through here, so a framed box keeps it inside.
    void setBoxText(int nIndex, const QString& strText);

    static QString unitText(int nDataDictField);
    static QString abbreviationText(int nDataDictField);

    QVector<QLabel*> m_labels;

private:
    struct SBoxLayout
    {
        int nWidth;
        int nStyle;
        int nFontPx;
    };
    void fitBoxFont(int nIndex);

    void showValuesOld(bool bOld);

    QVector<SBoxLayout> m_boxLayouts;
    QVector<int> m_ValueBoxes;
    QVector<QGraphicsProxyWidget*> m_ValueItems; // value boxes and bars
    QLabel* m_pOldValuesCaption = nullptr;
    QDateTime m_LastValuesAt;
    bool m_bValuesOld = false;
};

#endif // OVERVIEWSCENEBASE_H
