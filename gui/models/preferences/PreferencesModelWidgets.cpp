// The dashboard widgets: for each, whether the company uses it and which
// user types see it, taken from the widget settings and saved in one bulk.
#include "PreferencesModel.h"

#include "models/lists/MultiComboBoxModel.h"
#include "models/users/UserModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/widgets/WidgetsManager.h"

#include <algorithm>

// Keeps for each dashboard widget the choice on the page beside the setting last taken, and treats
// a difference between them as unsaved. createWidgetModels must run first, since the later steps
// use the choosers it makes. takeWidgetSettings then fills both sides from WidgetsManager, and
// saveWidgets sends the whole set and makes the sent values the new baseline. User types that the
// chooser does not offer are held apart in keptUserTypes, so that they survive a save.
void PreferencesModel::createWidgetModels()
{
    // Shop User stands before Trial, as on the users' own page.
    static constexpr UserModel::Type types[]
        = { UserModel::Dispatcher, UserModel::Safety, UserModel::Accounting, UserModel::Administrator,
              UserModel::ShopUser, UserModel::Trial, UserModel::Manager, UserModel::DataEntry };
    for (Widget &widget : m_widgets) {
        widget.userTypes = new MultiComboBoxModel(this);
        for (const UserModel::Type type : types)
            widget.userTypes->add(UserModel::getAccountTypeName(type), int(type), false);
    }
}

void PreferencesModel::setWidgetActive(int index, bool active)
{
    if (m_widgets[index].active == active)
        return;
    m_widgets[index].active = active;
    Q_EMIT dataChanged();
}

// Lists the kept and the checked types as sorted text, so that two selections compare equal
// whatever order they were made in. The order is that of text, "10" before "2", so takenUserTypes
// has to be sorted the same way.
QStringList PreferencesModel::checkedTypes(const Widget &widget)
{
    QStringList types;
    for (const QVariant &value : widget.keptUserTypes)
        types.append(value.toString());
    for (const QVariant &value : widget.userTypes->checkedValues())
        types.append(value.toString());
    types.sort();
    return types;
}

// Includes the kept types, or a save would silently take the widget away from user types that the
// page cannot show.
QString PreferencesModel::sentUserTypes(const Widget &widget)
{
    // The kept types first, then the chosen ones in list order.
    return WidgetsManager::getInstance()->rolesToString(
        widget.keptUserTypes + widget.userTypes->checkedValues());
}

bool PreferencesModel::widgetEdited(const Widget &widget) const
{
    return widget.active != widget.takenActive || checkedTypes(widget) != widget.takenUserTypes;
}

bool PreferencesModel::hasUnsavedWidgets() const
{
    return std::any_of(
        m_widgets.cbegin(), m_widgets.cend(), [this](const Widget &widget) { return widgetEdited(widget); });
}

// Takes the current settings as the new baseline. With keepEdits, a widget the user has changed
// keeps its choice on the page; without it, such changes are replaced.
void PreferencesModel::takeWidgetSettings(bool keepEdits)
{
    auto *manager = WidgetsManager::getInstance();
    const auto settings = manager->widgets();
    bool changed = false;
    for (Widget &widget : m_widgets) {
        const QString name = QString::fromLatin1(widget.name);
        // Must be worked out before the lines below replace takenActive and keptUserTypes, because
        // widgetEdited compares against both.
        const bool edited = keepEdits && widgetEdited(widget);
        widget.takenActive = settings.value(name).active;
        const QVariantList stored = manager->userRoles(name);
        widget.keptUserTypes.clear();
        for (const QVariant &type : stored) {
            if (!widget.userTypes->containsValue(type))
                widget.keptUserTypes.append(type);
        }
        if (edited) {
            // The user's choice stays, still unsaved against the new setting.
            QStringList taken;
            // The baseline is built from the stored roles here. checkedTypes would return the
            // user's own choice, and the edit would no longer show as unsaved.
            for (const QVariant &type : manager->userRoles(name))
                taken.append(type.toString());
            taken.sort();
            widget.takenUserTypes = taken;
            continue;
        }
        // The chooser is set first, because checkedTypes on the next line reads the selection back
        // from it.
        widget.userTypes->setCheckedValues(manager->userRoles(name));
        widget.takenUserTypes = checkedTypes(widget);
        // Compared before active is overwritten. Only a switched widget leads to dataChanged here,
        // sent once after the loop.
        changed = changed || widget.active != widget.takenActive;
        widget.active = widget.takenActive;
    }
    if (changed)
        Q_EMIT dataChanged();
}

// Sends every widget, edited or not. The rows are copied into the reply handler, so a change made
// while the request runs stays unsaved.
void PreferencesModel::saveWidgets()
{
    QList<QVariant> rows;
    for (const Widget &widget : m_widgets)
        rows.append(QVariantMap { { QStringLiteral("name"), QString::fromLatin1(widget.name) },
            { QStringLiteral("active"), widget.active },
            { QStringLiteral("userTypes"), sentUserTypes(widget) } });
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, rows](const HttpResult &result) {
            // What was saved is the setting from now on.
            if (result.isSuccess()) {
                // Row i was built from widget i, so the position alone pairs them.
                for (qsizetype i = 0; i < qsizetype(m_widgets.size()) && i < rows.size(); ++i) {
                    const QVariantMap row = rows.at(i).toMap();
                    m_widgets[i].takenActive = row.value(QStringLiteral("active")).toBool();
                    const QString types = row.value(QStringLiteral("userTypes")).toString();
                    // Splitting an empty text would give a list with one empty entry, which never
                    // equals the empty list of a widget without user types. A text "3,1" becomes
                    // "1", "3" after the sort.
                    QStringList taken = types.isEmpty() ? QStringList() : types.split(QLatin1Char(','));
                    taken.sort();
                    m_widgets[i].takenUserTypes = taken;
                }
            }
            saveFinished(result.errorText);
        },
        Qt::QueuedConnection);
    request->postBulk(QStringLiteral("widgets"), rows);
}
