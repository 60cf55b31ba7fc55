#ifndef OVERVIEWSCENEBASE_H
#define OVERVIEWSCENEBASE_H

#include "TabBase.h"

#include <QGraphicsScene>
#include <QSize>
#include <QVector>

class CFanValues;
class CFanValues70;
class CTrafficLightWidget;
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

    // One row of a scene's table of text boxes. Until the first value set
    // arrives the boxes show typical values, so a new scene reads like the
    // running unit it stands for.
    enum EBoxText { BT_Text, BT_Number, BT_Unit, BT_Abbreviation };
    struct SBox
    {
        EBoxText kind;
        const char* text;   // BT_Text: source text; BT_Number: placeholder
        int field;          // BT_Unit, BT_Abbreviation: dictionary field
        int x, y, w, style;
    };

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

    QVector<SBoxLayout> m_boxLayouts;
};

#endif // OVERVIEWSCENEBASE_H
