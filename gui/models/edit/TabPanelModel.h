#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QQmlListProperty>

class TabPanelElement;

// The tabs of a multi-tab record page, declared in QML as TabPanelElement
// children. The tab bar shows the rows and reports clicks and hovers back;
// while showSaveDialog is set (a record not saved yet), a click on any tab
// but the first asks the page to offer saving first.
class TabPanelModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<TabPanelElement> data READ data NOTIFY dataPropertyChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool showSaveDialog READ showSaveDialog WRITE setShowSaveDialog NOTIFY showSaveDialogChanged)
    Q_CLASSINFO("DefaultProperty", "data")

public:
    enum Roles {
        TextRole = Qt::UserRole + 1,
        IconNameRole,
        EnabledRole,
        VisibleRole,
        CounterRole,
        ToolTipRole,
        ToolTipVisibleRole,
        ShowSaveDialogRole,
    };

    explicit TabPanelModel(QObject *parent = nullptr);

    QQmlListProperty<TabPanelElement> data();
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool showSaveDialog() const { return m_showSaveDialog; }
    void setShowSaveDialog(bool show);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void click(int row);
    Q_INVOKABLE void hover(int row, bool hovered);

    // dataChanged over all rows for one role; nothing while there are none.
    void refreshRole(int role);

Q_SIGNALS:
    void dataPropertyChanged();
    void enabledChanged();
    void showSaveDialogChanged();
    void openSaveDialog(int selectedTabRow);

private:
    static void appendElement(QQmlListProperty<TabPanelElement> *list, TabPanelElement *element);
    static qsizetype elementCount(QQmlListProperty<TabPanelElement> *list);
    static TabPanelElement *elementAt(QQmlListProperty<TabPanelElement> *list, qsizetype index);
    static void clearElements(QQmlListProperty<TabPanelElement> *list);

    QList<TabPanelElement *> elements;
    bool m_enabled = true;
    bool m_showSaveDialog = false;
};
