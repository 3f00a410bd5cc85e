#pragma once

#include <QObject>
#include <QString>

// One tab of a record page's tab bar (TabPanelModel): its text, icon,
// badge counter and tool tip, and the signals by which the page learns that
// the tab was clicked or hovered. A change of a shown property refreshes its
// role in the parent model.
class TabPanelElement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString iconName READ iconName WRITE setIconName NOTIFY iconNameChanged)
    Q_PROPERTY(QString analyticsName READ analyticsName WRITE setAnalyticsName NOTIFY analyticsNameChanged)
    Q_PROPERTY(QString toolTip READ toolTip WRITE setToolTip NOTIFY toolTipChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool toolTipVisible READ toolTipVisible WRITE setToolTipVisible NOTIFY toolTipVisibleChanged)
    Q_PROPERTY(bool forceSendAnalitycs READ forceSendAnalitycs WRITE setForceSendAnalitycs NOTIFY
            forceSendAnalitycsChanged)
    Q_PROPERTY(int counter READ counter WRITE setCounter NOTIFY counterChanged)

public:
    explicit TabPanelElement(QObject *parent = nullptr);

    QString text() const { return m_text; }
    QString iconName() const { return m_iconName; }
    QString analyticsName() const { return m_analyticsName; }
    QString toolTip() const { return m_toolTip; }
    bool enabled() const { return m_enabled; }
    bool visible() const { return m_visible; }
    bool toolTipVisible() const { return m_toolTipVisible; }
    bool forceSendAnalitycs() const { return m_forceSendAnalitycs; }
    int counter() const { return m_counter; }

    void setText(const QString &text);
    void setIconName(const QString &iconName);
    void setAnalyticsName(const QString &analyticsName);
    void setToolTip(const QString &toolTip);
    void setEnabled(bool enabled);
    void setVisible(bool visible);
    void setToolTipVisible(bool toolTipVisible);
    void setForceSendAnalitycs(bool force);
    void setCounter(int counter);

    // Announces the role as changed in every row of the parent model, when
    // the parent is a TabPanelModel with rows.
    void updateParentModel(int role);

Q_SIGNALS:
    void clicked();
    void entered();
    void exited();
    void textChanged();
    void analyticsNameChanged();
    void iconNameChanged();
    void enabledChanged();
    void visibleChanged();
    void counterChanged();
    void toolTipChanged();
    void toolTipVisibleChanged();
    void forceSendAnalitycsChanged();

private:
    bool m_enabled = true;
    bool m_visible = true;
    bool m_toolTipVisible = false;
    bool m_forceSendAnalitycs = false;
    int m_counter = 0;
    QString m_text;
    QString m_iconName;
    QString m_analyticsName;
    QString m_toolTip;
};
