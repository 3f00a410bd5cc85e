/*
 * Loads, edits and saves one shop part and feeds the tables of its tabs. A change of id reaches
 * every tab table through onIdChanged, which sets what each will load. Cross references are not
 * part of the saved record: adding or deleting one sends its own request, the table then reloads,
 * and its reset rebuilds the list of cross-referenced ids. Barcodes are made and printed from the
 * fields as they stand, saved or not.
 */
#include "PartModel.h"

#include "CategoriesListModel.h"
#include "CategoriesTreeModel.h"
#include "LogTableModel.h"
#include "models/comments/CommentsListHttpModel.h"
#include "models/edit/QBRecordProcessor.h"
#include "models/edit/RecordReply.h"
#include "models/files/PhotosHttpModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TabTables.h"
#include "models/tables/TableModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using C = SqlTableColumn;
using ConfigName = ConfigurationManager::ConfigurationName;

QVariant setting(ConfigName name)
{
    return ConfigurationManager::getInstance()->getValue(name, 0);
}

// A key the record lacks gives a null value, which is shown as an empty text.
QString partModelText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace

// The category tree is built once from the list as it stands at this moment, so categories that
// arrive later do not appear in it. The printer's name and paper size are likewise read from the
// settings here.
PartModel::PartModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/PartPage.qml"), parent)
    , m_photosModel(new PhotosHttpModel(QStringLiteral("part_photos"), this))
    , m_notesModel(new CommentsListHttpModel(QStringLiteral("part_comments"), this))
    , m_crossReferences(new HttpTableListModel(QStringLiteral("part_cross_reference"), this))
    , m_logModel(new LogTableModel(this))
    , m_itemsModel(new HttpTableListModel(QStringLiteral("warehouse_parts"), this))
    , m_categoryModel(new CategoriesTreeModel(CategoriesListModel::categoriesList, this))
    , m_printer(setting(ConfigName::BarcodePrinter).toString(),
          setting(ConfigName::BarcodePaperWidth).toDouble(),
          setting(ConfigName::BarcodePaperHeight).toDouble())
{
    // The QuickBooks actions follow the last load or save of a stored part.
    qbProcessor = QBRecordProcessor::makeFor(staticMetaObject, this);
    connect(this, &EditModel::saved, this, [this](bool success) { setQbEnabled(success); });
    m_printVisible = m_printer.isValid();
    using TabTables::centre;
    using TabTables::left;
    using TabTables::right;
    // The class name passed here equals the context in the translation marks. Titles are collected
    // under that context, so a different name would leave them untranslated.
    m_notesModel->initColumns(TabTables::columns("PartModel",
        { { QT_TRANSLATE_NOOP("PartModel", "ID"), "id", 50, 13, left, C::None },
            { QT_TRANSLATE_NOOP("PartModel", "Date"), "date", 130, 9, centre, C::DateTime },
            { QT_TRANSLATE_NOOP("PartModel", "User"), "createdByName", 130, 9, left, C::None },
            { QT_TRANSLATE_NOOP("PartModel", "User Type"), "userType", 100, 9, left, C::UserType },
            { QT_TRANSLATE_NOOP("PartModel", "Modified By"), "modifiedByName", 110, 9, centre, C::None },
            { QT_TRANSLATE_NOOP("PartModel", "Modified Date"), "modifiedDate", 110, 9, centre, C::DateTime },
            { QT_TRANSLATE_NOOP("PartModel", "Comments"), "comments", 500, 13, left, C::None } }));
    TabTables::configure("PartModel",
        { m_crossReferences, "part_cross_reference", "part_cross_reference", "partId",
            { { QT_TRANSLATE_NOOP("PartModel", "ID"), "partId", 50, 13, left, C::None },
                { QT_TRANSLATE_NOOP("PartModel", "Make"), "partMake", 130, 9, left, C::None },
                { QT_TRANSLATE_NOOP("PartModel", "Name"), "partName", 130, 9, left, C::None },
                { QT_TRANSLATE_NOOP("PartModel", "Part Number"), "partNumber", 130, 9, left, C::None },
                { QT_TRANSLATE_NOOP("PartModel", "Barcode"), "partBarcode", 130, 9, left, C::None },
                { QT_TRANSLATE_NOOP("PartModel", "Quantity"), "quantity", 150, 9, right, C::Double } } });
    // The columns have no field named id; a row is identified by the partId of the part it refers
    // to.
    m_crossReferences->setRowIdName(QStringLiteral("partId"));
    TabTables::configure("PartModel",
        { m_itemsModel, "warehouse_parts", "warehouse_parts", "warehouseName",
            { { QT_TRANSLATE_NOOP("PartModel", "Warehouse"), "warehouseName", 200, 9, left, C::None },
                { QT_TRANSLATE_NOOP("PartModel", "Quantity"), "quantity", 100, 9, centre, C::Double },
                { QT_TRANSLATE_NOOP("PartModel", "Serial Number"), "serialNumber", 150, 9, left,
                    C::None } } });
    // Each reset of the table, as after a reload, rebuilds the list of ids. The direct call below
    // gives the list its first content before any reset has come.
    connect(m_crossReferences, &QAbstractItemModel::modelReset, this, &PartModel::updateCrossRefParts);
    updateCrossRefParts();
}

PartModel::~PartModel() = default;

TableModel *PartModel::photosModel() const
{
    return m_photosModel;
}

TableModel *PartModel::notesModel() const
{
    return m_notesModel;
}

TableModel *PartModel::itemsModel() const
{
    return m_itemsModel;
}

TableModel *PartModel::crossReferencePartModel() const
{
    return m_crossReferences;
}

TableModel *PartModel::logModel() const
{
    return m_logModel;
}

QAbstractItemModel *PartModel::categoryModel() const
{
    return m_categoryModel;
}

// Shared by text fields: an equal text is dropped, so dataChanged stands for a real change.
void PartModel::assign(QString &field, const QString &text)
{
    if (field == text)
        return;
    field = text;
    Q_EMIT dataChanged();
}

QVariantMap PartModel::body() const
{
    // The warranty is edited as text but sent as a number. toInt takes the text only as a whole:
    // "12" gives 12, while "12 months" and an empty text give 0. The quantity is loaded with the
    // record but is not among the values sent.
    bool ok = false;
    const int warranty = m_warranty.toInt(&ok);
    return { { QStringLiteral("warranty"), ok ? warranty : 0 }, { QStringLiteral("make"), m_make },
        { QStringLiteral("name"), m_name }, { QStringLiteral("partNumber"), m_partNumber },
        { QStringLiteral("vin"), m_vin }, { QStringLiteral("description"), m_description },
        { QStringLiteral("category"), m_category }, { QStringLiteral("barcode"), m_barcode } };
}

void PartModel::loadExisting()
{
    const QJsonObject relations { { QStringLiteral("warehouseParts"), true } };
    // The relations are a JSON object inside a query string, so its braces and quotes have to be
    // percent encoded.
    const QString query = HttpRequest::percentEncoded(
        QString::fromUtf8(QJsonDocument(relations).toJson(QJsonDocument::Compact)));
    // The QuickBooks actions stay off from here until the callback has the record, so they cannot
    // run on a part that is still loading.
    setQbEnabled(false);
    readRecord(HttpPath::of(QStringLiteral("parts"), itemId()) + QStringLiteral("?relations=") + query
            + QStringLiteral("&mergeRelations=true"),
        [this] {
            setQbEnabled(true);
            m_category = partModelText(recordValues.value(QStringLiteral("category")));
            m_warranty = partModelText(recordValues.value(QStringLiteral("warranty")));
            m_make = partModelText(recordValues.value(QStringLiteral("make")));
            m_name = partModelText(recordValues.value(QStringLiteral("name")));
            m_partNumber = partModelText(recordValues.value(QStringLiteral("partNumber")));
            m_quantity = recordValues.value(QStringLiteral("quantity")).toDouble();
            m_vin = partModelText(recordValues.value(QStringLiteral("vin")));
            m_description = partModelText(recordValues.value(QStringLiteral("description")));
            m_barcode = partModelText(recordValues.value(QStringLiteral("barcode")));
        });
}

void PartModel::saveModel()
{
    writeRecord(isNew() ? QStringLiteral("parts") : HttpPath::of(QStringLiteral("parts"), itemId()),
        HttpParams(body()));
}

void PartModel::onIdChanged()
{
    const DB::ForeignKey key(itemId());
    // An invalid id becomes an empty text, and the tables with a path then get an empty path
    // instead of one that names no part.
    const QString id = key.isValid() ? key.toString() : QString();
    m_crossReferences->setForeignKey(id);
    m_crossReferences->setPath(id.isEmpty()
            ? QString()
            : HttpPath::of(QStringLiteral("parts"), id) + QStringLiteral("/cross-reference-parts"));
    m_crossReferences->setCounterKey(QStringLiteral("crossReferences"));
    // Only stores the part; the log's rows change after its own select().
    m_logModel->setPartId(id);
    m_itemsModel->setForeignKey(id);
    // The id after "warehouses" in this path is the part's, not a warehouse's.
    m_itemsModel->setPath(
        id.isEmpty() ? QString() : HttpPath::of(QStringLiteral("warehouses"), id) + QStringLiteral("/parts"));
    m_itemsModel->setCounterKey(QStringLiteral("items"));
    m_itemsModel->setExtraCounterKeyPath(QStringLiteral("parts"));
    m_photosModel->setForeignKeys(QStringLiteral("parts"), id);
    m_notesModel->setForeignKeys(QStringLiteral("parts"), id);
    // The part's own id heads the list, so the list must follow a new id even if the cross
    // reference table does not reset.
    updateCrossRefParts();
}

void PartModel::loadTabsCounters()
{
    // The names "items" and "crossReferences" repeat the counter keys set in onIdChanged; change
    // them together.
    askCounters(this, QStringLiteral("parts"), itemId(),
        { { "photos", m_photosModel }, { "comments", m_notesModel }, { "items", m_itemsModel },
            { "logs", m_logModel }, { "crossReferences", m_crossReferences } });
}

void PartModel::updateCrossRefParts()
{
    // The part itself comes first, then its cross references in table order: part 7 with
    // references 9 and 12 gives 7, 9, 12.
    m_crossRefParts = { itemId() };
    for (int row = 0; row < m_crossReferences->rowCount(); ++row)
        m_crossRefParts.append(partModelText(m_crossReferences->cellData(row, QStringLiteral("partId"))));
    Q_EMIT crossRefPartsChanged();
}

// Returns the id in plain digits, or an empty text when no cross reference can be made: the id is
// no positive number, this part has no valid id yet, or both are the same part. Comparing after
// the conversion matters, as "007" is also refused for part 7.
QString PartModel::otherPart(const QString &id) const
{
    bool ok = false;
    const uint number = id.toUInt(&ok);
    if (!ok || number == 0 || !DB::ForeignKey(itemId()).isValid() || QString::number(number) == itemId())
        return QString();
    return QString::number(number);
}

// Both callers attach this before they send the request, so the answer finds its handler. On
// failure the table keeps its rows and only the error is emitted.
void PartModel::changeCrossReferences(HttpRequest *request)
{
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText);
                return;
            }
            // The reload also brings the list of ids up to date, through the reset connected in
            // the constructor.
            m_crossReferences->select();
            Q_EMIT listDataChanged();
        },
        Qt::QueuedConnection);
}

void PartModel::addCrossReferencePart(const QString &id)
{
    const QString other = otherPart(id);
    if (other.isEmpty())
        return;
    HttpRequest *request = newRecordRequest();
    changeCrossReferences(request);
    HttpParams params;
    // otherPart has already checked this number, so the conversion cannot fail here.
    params.insert(QStringLiteral("id"), other.toUInt());
    params.insert(QStringLiteral("partId"), itemId().toUInt());
    request->post(HttpPath::format(u"parts/%1/cross-reference-parts", itemId()), params, 0);
}

void PartModel::deleteCrossReferencePart(const QString &id)
{
    const QString other = otherPart(id);
    if (other.isEmpty())
        return;
    HttpRequest *request = newRecordRequest();
    changeCrossReferences(request);
    // Uses the normalised id and not the argument, so the path holds digits only.
    request->deleteResource(HttpPath::format(u"parts/%1/cross-reference-parts/%2", itemId(), other));
}

void PartModel::generateBarcode()
{
    // The single quotes keep "U-" as literal text. Fourteen digits follow, from the year down to
    // the second, so two barcodes made within the same second are equal. The new barcode replaces
    // the old one in the field and reaches the server with the next save.
    m_barcode = DateHelper::currentServerDateTime().toString(QStringLiteral("'U-'yyyyMMddHHmmss"));
    Q_EMIT dataChanged();
}

void PartModel::enablePrint()
{
    // Printing needs barcode, part number and name together; the description may be empty. The
    // signal goes out only when the result changes.
    const bool enabled = !m_barcode.isEmpty() && !m_partNumber.isEmpty() && !m_name.isEmpty();
    if (enabled == m_printBarcodeEnabled)
        return;
    m_printBarcodeEnabled = enabled;
    Q_EMIT printBarcodeEnabledChanged();
}

void PartModel::print()
{
    // Runs of spaces and line breaks shrink to one space before the cut, so they do not use up the
    // 50 characters. A shorter description is printed whole.
    m_printer.printBarcode(m_barcode, m_name, m_partNumber, m_description.simplified().left(50));
}

#include "moc_PartModel.cpp"
