#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>

class ComboBoxListModel;

// The filters in a dashboard widget's header: each names a property of the
// widget model and the list of choices the header offers for it. Filled
// once by the widget; the choice lists belong to the widget.
class WidgetFiltersModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum WidgetFilterType {
        // The choices in a row, one current; a click moves to the next one.
        // The property is true while the first choice is current.
        Switch = 0,
        // A drop-down bound both ways to the property by the items' values.
        ComboBox = 1,
    };
    Q_ENUM(WidgetFilterType)

    enum Roles {
        TypeRole = Qt::UserRole + 1,
        FilterPropertyRole,
        FilterModelRole,
    };

    explicit WidgetFiltersModel(QObject *parent = nullptr);

    // Appends a filter; a null choice list adds nothing. A switch shows its
    // list's texts, a drop-down its texts and values.
    void addFilter(WidgetFilterType type, const QString &filterProperty, ComboBoxListModel *model);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Filter
    {
        QPointer<ComboBoxListModel> model;
        QString filterProperty;
        WidgetFilterType type = Switch;
    };

    QList<Filter> filters;
};
