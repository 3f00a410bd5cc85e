#include "PhoneContactsListModel.h"

#include "SmsOperationsHandler.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/validators/LibphonenumberWebkitWrapper.h"

#include <QMetaEnum>
#include <QSettings>

namespace {

const QString phoneContactsListModelContactsArray = QStringLiteral("contacts");
const QString phoneKey = QStringLiteral("Phone");
const QString phoneContactsListModelNameKey = QStringLiteral("Name");

LibphonenumberWebkitWrapper *phones()
{
    return LibphonenumberWebkitWrapper::instance();
}

} // namespace

PhoneContactsListModel::PhoneContactsListModel(QObject *parent)
    : ListMenuItemsModel(parent)
    , handler(new SmsOperationsHandler(this))
{
    connect(handler, &SmsOperationsHandler::messageSent, this,
        [this] { showMessage(true, tr("Text message has been sent successfully")); });
    connect(handler, &SmsOperationsHandler::errorOccured, this, [this](const QString &error) {
        if (!error.isEmpty())
            showMessage(false, error);
    });
    connect(handler, &SmsOperationsHandler::progressChanged, this, &PhoneContactsListModel::setProgress);
    connect(handler, &SmsOperationsHandler::finished, this, [this] {
        setProgress(-1);
        Q_EMIT finished();
    });
}

QVariant PhoneContactsListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= items.size())
        return {};
    const Item &item = items.at(index.row());
    switch (role) {
    case TextRole:
        return item.text.isEmpty() ? phones()->formatInternational(item.extraText) : item.text;
    case ExtraTextRole: {
        const QString formatted = phones()->formatInternational(item.extraText);
        return item.text.isEmpty() || item.text == formatted ? QString() : formatted;
    }
    default:
        return {};
    }
}

void PhoneContactsListModel::setProgress(int value)
{
    if (m_progress == value)
        return;
    m_progress = value;
    Q_EMIT progressChanged();
}

void PhoneContactsListModel::showMessage(bool ok, const QString &msg)
{
    if (ok)
        Q_EMIT message(msg);
    else
        Q_EMIT error(msg);
}

int PhoneContactsListModel::indexOf(const QString &phone) const
{
    for (int row = 0; row < items.size(); ++row)
        if (items.at(row).extraText == phone)
            return row;
    return -1;
}

bool PhoneContactsListModel::accepts(const QString &phone, bool logDuplicates)
{
    if (!phones()->isValid(phone))
        return false;
    if (indexOf(phone) >= 0) {
        if (logDuplicates)
            Q_EMIT error(tr("Phone Number %1 is already in list!").arg(phones()->formatInternational(phone)));
        return false;
    }
    if (items.size() >= maximumContacts) {
        Q_EMIT error(tr("Maximum elements in list: %1!").arg(maximumContacts));
        return false;
    }
    return true;
}

void PhoneContactsListModel::addContact(const QString &phone, const QString &name, bool logDuplicates)
{
    if (!accepts(phone, logDuplicates))
        return;
    Item item;
    item.text = name;
    item.extraText = phone;
    const int row = int(items.size());
    beginInsertRows(QModelIndex(), row, row);
    items.append(item);
    endInsertRows();
}

void PhoneContactsListModel::addAllDrivers(DriverModel::Type type)
{
    clearEverything();
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess() || !result.parser)
            return;
        QVariantMap row = result.parser->first();
        if (row.isEmpty())
            return;
        // Collected first, then shown in one reset.
        beginResetModel();
        for (; !row.isEmpty(); row = result.parser->next()) {
            Item item;
            item.extraText = row.value(QStringLiteral("phoneNumber")).toString();
            item.text = row.value(QStringLiteral("name")).toString();
            if (accepts(item.extraText, true))
                items.append(item);
        }
        endResetModel();
    });
    if (type != DriverModel::None)
        request->setUrlQueryItems({ { QStringLiteral("type"),
            QString::fromLatin1(QMetaEnum::fromType<DriverModel::Type>().valueToKey(type)) } });
    request->get(QStringLiteral("drivers/short-list"));
}

void PhoneContactsListModel::sendMessage(const QString &message)
{
    QList<QString> numbers;
    numbers.reserve(items.size());
    for (const Item &item : std::as_const(items))
        numbers.append(phones()->formatE164(item.extraText, false));
    setProgress(0);
    handler->sendSms(numbers, message, -1, -1);
}

void PhoneContactsListModel::cancelSending()
{
    handler->cancelSending();
}

void PhoneContactsListModel::saveList(const QUrl &filePath)
{
    const QString path = filePath.toLocalFile();
    if (path.isEmpty())
        return;
    QSettings settings(path, QSettings::IniFormat);
    settings.beginWriteArray(phoneContactsListModelContactsArray);
    settings.remove(QString());
    for (int row = 0; row < items.size(); ++row) {
        settings.setArrayIndex(row);
        settings.setValue(phoneKey, phones()->formatE164(items.at(row).extraText, false));
        settings.setValue(phoneContactsListModelNameKey, items.at(row).text);
    }
    settings.endArray();
    settings.sync();
    if (settings.status() != QSettings::NoError)
        Q_EMIT error(tr("Could not write the file to selected directory!"));
}

void PhoneContactsListModel::openList(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    clearEverything();
    QSettings settings(fileName, QSettings::IniFormat);
    const int size = settings.beginReadArray(phoneContactsListModelContactsArray);
    for (int entry = 0; entry < size && items.size() < maximumContacts; ++entry) {
        settings.setArrayIndex(entry);
        addContact(settings.value(phoneKey).toString(),
            settings.value(phoneContactsListModelNameKey).toString(), false);
    }
    settings.endArray();
}

#include "moc_PhoneContactsListModel.cpp"
