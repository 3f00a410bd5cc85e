#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>

class QQuickItem;

// Makes a control's tool tip only when it is first to show (the pointer came
// over a control that has a tool tip text), so that the hundreds of fields
// of a record page carry none they never show. The host holds no other
// object until then, and the tool tip's document loads with the first tool
// tip, not with the control. Once made, the tool tip follows the host's
// close policy, width rule, text and `shown`; it belongs to the control, and
// the host may go before it. A press on the control puts the tool tip away
// until the pointer has left it.
class ToolTipHost : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // The templates' Popup.ClosePolicy flags of the tool tip.
    Q_PROPERTY(int closePolicy READ closePolicy WRITE setClosePolicy NOTIFY closePolicyChanged)
    // The control the tool tip belongs to.
    Q_PROPERTY(QQuickItem *control READ control WRITE setControl NOTIFY controlChanged REQUIRED)
    // The tool tip (a ControlToolTip, untyped for script, as its type is
    // not known here); null until it first had to show.
    Q_PROPERTY(QVariant item READ item NOTIFY itemChanged)
    Q_PROPERTY(bool showOnFullWidth READ showOnFullWidth WRITE setShowOnFullWidth NOTIFY showOnFullWidthChanged)
    // Whether the tool tip should show (after its delay).
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    // Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent | Popup.CloseOnReleaseOutsideParent
    static constexpr int defaultClosePolicy = 0x10 | 0x02 | 0x08;

    explicit ToolTipHost(QObject *parent = nullptr);

    int closePolicy() const { return m_closePolicy; }
    void setClosePolicy(int closePolicy);
    QQuickItem *control() const;
    void setControl(QQuickItem *control);
    QVariant item() const;
    bool showOnFullWidth() const { return m_showOnFullWidth; }
    void setShowOnFullWidth(bool showOnFullWidth);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    QString text() const { return m_text; }
    void setText(const QString &text);

    // Makes the tool tip if it has a text and a control and is not made
    // yet; true when there is one.
    Q_INVOKABLE bool make();

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void closePolicyChanged();
    void controlChanged();
    void itemChanged();
    void showOnFullWidthChanged();
    void shownChanged();
    void textChanged();
    // The tool tip appeared or went: by its delay, its own closing or `shown`.
    void toolTipShown(bool visible);

private Q_SLOTS:
    void itemVisibleChanged();
    void controlPressedChanged();

private:
    // Gives the made tool tip the host's value of a property.
    void follow(const char *name, const QVariant &value);

    QPointer<QQuickItem> m_control;
    QPointer<QObject> m_item;
    QString m_text;
    int m_closePolicy = defaultClosePolicy;
    bool m_showOnFullWidth = false;
    bool m_shown = false;
    // The control was pressed while the pointer was on it: the tool tip
    // stays away until `shown` goes false (the pointer has left).
    bool m_dismissed = false;
    // Between classBegin() and componentComplete(): the properties are still
    // being set, in no particular order.
    bool m_completing = false;
};
