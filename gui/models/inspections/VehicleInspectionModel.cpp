/*
 * Fills the choice lists, file tables and sticker lists of an inspection record once, in the
 * constructor, and supplies the labels, the checklist table and the key setters that go with them.
 * The constructor takes the type, gauge and sticker texts from the three static name functions, so
 * each enum value and its label are paired in one place. checklist() ties a point's name to its
 * four fields, which lets code handle the points in a loop. A change of the record's id advances
 * the link state, and the setters here signal only when a key really changes.
 */
#include "VehicleInspectionModel.h"

#include "models/files/FilesListHttpModel.h"
#include "models/files/RecordFileColumns.h"
#include "models/files/VehicleInspectionPhotosModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/tables/TableModel.h"

#include <QMetaEnum>

// The child models get this object as QObject parent, so they live as long as the record and are
// deleted with it. The getters can therefore hand out plain pointers, and the properties over them
// can be CONSTANT. Both file tables are created with the same name; what differs is the inspection
// each is used for.
VehicleInspectionModel::VehicleInspectionModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/VehicleInspectionPage.qml"), parent)
    , m_filesOutboundModel(new FilesListHttpModel(QStringLiteral("vehicle_inspections_files"), this))
    , m_filesInboundModel(new FilesListHttpModel(QStringLiteral("vehicle_inspections_files"), this))
    , m_typeModel(new ComboBoxListModel(this))
    , m_keysModel(new ComboBoxListModel(this))
    , m_fuelGaugeModel(new ComboBoxListModel(this))
    , m_defGaugeModel(new ComboBoxListModel(this))
    , m_stickersModel(new MultiComboBoxModel(this))
    , m_stickersModel2(new MultiComboBoxModel(this))
    , m_photosOutboundModel(new VehicleInspectionPhotosModel(this))
    , m_photosInboundModel(new VehicleInspectionPhotosModel(this))
{
    // Type::None gets no row, so the list offers just the two real types. The label is translated
    // here, at construction, and the row keeps that text if the language is switched later.
    for (const Type t : { Type::Outbound, Type::Inbound })
        m_typeModel->addItem(getTypeName(t), int(t));
    // The blank row carries 0, the value m_key starts with, so a record without a key count has a
    // row to show. The loop then adds "1" to "3" with the number itself as value.
    m_keysModel->addItem(QStringLiteral(" "), 0);
    for (int keys = 1; keys <= 3; ++keys)
        m_keysModel->addItem(QString::number(keys), keys);
    // The enum is read through Qt's meta-object, so a new Gauge enumerator adds a row to both
    // lists without a change here; its text still has to be added in gaugeTypeToString().
    const QMetaEnum gauges = QMetaEnum::fromType<Gauge>();
    // The index of an enumerator serves as its value as well. That holds because Gauge runs from 0
    // to 8 in order without gaps: index 4 is Half, gets the text "1/2" and is stored as 4. A gap
    // or a reordering would pair rows with wrong values.
    for (ComboBoxListModel *model : { m_fuelGaugeModel, m_defGaugeModel })
        for (int index = 0; index < gauges.keyCount(); ++index)
            model->addItem(gaugeTypeToString(Gauge(index)), index);
    using T = SqlTableColumn;
    // Both file tables get identical columns, so issue and return read alike. QT_TRANSLATE_NOOP
    // marks the titles for translation but yields the plain literal, which is why the context name
    // is passed along separately.
    for (FilesListHttpModel *files : { m_filesInboundModel, m_filesOutboundModel })
        files->initColumns(recordFileColumns("VehicleInspectionModel",
            { { QT_TRANSLATE_NOOP("VehicleInspectionModel", "ID"), "id", 50, 13, Qt::AlignLeft, T::None },
                { QT_TRANSLATE_NOOP("VehicleInspectionModel", "Date"), "date", 130, 9, Qt::AlignCenter,
                    T::DateTime },
                { QT_TRANSLATE_NOOP("VehicleInspectionModel", "Name"), "name", 250, 13, Qt::AlignLeft, T::None },
                { QT_TRANSLATE_NOOP("VehicleInspectionModel", "Comments"), "comments", 250, 9, Qt::AlignLeft,
                    T::None } }));
    // The stickers are listed by name because their values are 0, 1, 3 and 4; counting an index up
    // would hit the unused 2. Both lists get the same rows in the same order, one for the record
    // and one for the copy of the Outbound inspection.
    for (MultiComboBoxModel *stickers : { m_stickersModel, m_stickersModel2 })
        for (const StickerType sticker : { AI, ELD, HUT, IFTA })
            stickers->add(stickerTypeName(sticker), uint(sticker), false);
    // A new id (the first save) is another state of the attachment tables.
    connect(this, &EditModel::idChanged, this, [this] { nextLinkState(); });
}

VehicleInspectionModel::~VehicleInspectionModel() = default;

const std::array<VehicleInspectionModel::ChecklistItem, 31> &VehicleInspectionModel::checklist()
{
    using M = VehicleInspectionModel;
    // Built on the first call and shared by all instances, since it holds pointers to members and
    // not values. The rows name the mark, its copy, the comment and its copy in that order;
    // swapping two of the same type still compiles and would mix the record with its copy. More
    // than 31 rows fail to compile, while fewer leave trailing entries with null pointers.
    static const std::array<ChecklistItem, 31> items { {
        { "oilLevel", &M::m_oilLevel, &M::m_oilLevel2, &M::m_oilLevelComment, &M::m_oilLevelComment2 },
        { "powerSteeringFluid", &M::m_powerSteeringFluid, &M::m_powerSteeringFluid2, &M::m_powerSteeringFluidComment, &M::m_powerSteeringFluidComment2 },
        { "waterCoolantLevel", &M::m_waterCoolantLevel, &M::m_waterCoolantLevel2, &M::m_waterCoolantLevelComment, &M::m_waterCoolantLevelComment2 },
        { "coolant", &M::m_coolant, &M::m_coolant2, &M::m_coolantComment, &M::m_coolantComment2 },
        { "headlamps", &M::m_headlamps, &M::m_headlamps2, &M::m_headlampsComment, &M::m_headlampsComment2 },
        { "turnSignals", &M::m_turnSignals, &M::m_turnSignals2, &M::m_turnSignalsComment, &M::m_turnSignalsComment2 },
        { "clearanceLights", &M::m_clearanceLights, &M::m_clearanceLights2, &M::m_clearanceLightsComment, &M::m_clearanceLightsComment2 },
        { "brakeLights", &M::m_brakeLights, &M::m_brakeLights2, &M::m_brakeLightsComment, &M::m_brakeLightsComment2 },
        { "backupLights", &M::m_backupLights, &M::m_backupLights2, &M::m_backupLightsComment, &M::m_backupLightsComment2 },
        { "glassMirror", &M::m_glassMirror, &M::m_glassMirror2, &M::m_glassMirrorComment, &M::m_glassMirrorComment2 },
        { "beltsHoses", &M::m_beltsHoses, &M::m_beltsHoses2, &M::m_beltsHosesComment, &M::m_beltsHosesComment2 },
        { "dashCam", &M::m_dashCam, &M::m_dashCam2, &M::m_dashCamComment, &M::m_dashCamComment2 },
        { "mattresses", &M::m_mattresses, &M::m_mattresses2, &M::m_mattressesComment, &M::m_mattressesComment2 },
        { "transponder", &M::m_transponder, &M::m_transponder2, &M::m_transponderComment, &M::m_transponderComment2 },
        { "defroster", &M::m_defroster, &M::m_defroster2, &M::m_defrosterComment, &M::m_defrosterComment2 },
        { "wipers", &M::m_wipers, &M::m_wipers2, &M::m_wipersComment, &M::m_wipersComment2 },
        { "fireExtinguisher", &M::m_fireExtinguisher, &M::m_fireExtinguisher2, &M::m_fireExtinguisherComment, &M::m_fireExtinguisherComment2 },
        { "emergencyReflectors", &M::m_emergencyReflectors, &M::m_emergencyReflectors2, &M::m_emergencyReflectorsComment, &M::m_emergencyReflectorsComment2 },
        { "towingHooks", &M::m_towingHooks, &M::m_towingHooks2, &M::m_towingHooksComment, &M::m_towingHooksComment2 },
        { "gauges", &M::m_gauges, &M::m_gauges2, &M::m_gaugesComment, &M::m_gaugesComment2 },
        { "seatbelts", &M::m_seatbelts, &M::m_seatbelts2, &M::m_seatbeltsComment, &M::m_seatbeltsComment2 },
        { "radio", &M::m_radio, &M::m_radio2, &M::m_radioComment, &M::m_radioComment2 },
        { "registrationInsurance", &M::m_registrationInsurance, &M::m_registrationInsurance2, &M::m_registrationInsuranceComment, &M::m_registrationInsuranceComment2 },
        { "hornCityAir", &M::m_hornCityAir, &M::m_hornCityAir2, &M::m_hornCityAirComment, &M::m_hornCityAirComment2 },
        { "cleanInterior", &M::m_cleanInterior, &M::m_cleanInterior2, &M::m_cleanInteriorComment, &M::m_cleanInteriorComment2 },
        { "chains", &M::m_chains, &M::m_chains2, &M::m_chainsComment, &M::m_chainsComment2 },
        { "straps", &M::m_straps, &M::m_straps2, &M::m_strapsComment, &M::m_strapsComment2 },
        { "extraCoolant", &M::m_extraCoolant, &M::m_extraCoolant2, &M::m_extraCoolantComment, &M::m_extraCoolantComment2 },
        { "extraOil", &M::m_extraOil, &M::m_extraOil2, &M::m_extraOilComment, &M::m_extraOilComment2 },
        { "powerInverter", &M::m_powerInverter, &M::m_powerInverter2, &M::m_powerInverterComment, &M::m_powerInverterComment2 },
        { "tires", &M::m_tires, &M::m_tires2, &M::m_tiresComment, &M::m_tiresComment2 },
    } };
    return items;
}

QString VehicleInspectionModel::getTypeName(Type type)
{
    switch (type) {
    case Type::Outbound:
        return tr("Outbound");
    case Type::Inbound:
        return tr("Inbound");
    // Type::None ends here, as does a number outside the enum that was cast to Type.
    default:
        return QString();
    }
}

QString VehicleInspectionModel::gaugeTypeToString(Gauge gauge)
{
    // The position in the array is the enum value, so the order must follow Gauge: ThreeEighths is
    // 3 and finds "3/8". These texts are not passed through tr().
    static const char *const texts[] = { " ", "1/8", "1/4", "3/8", "1/2", "5/8", "3/4", "7/8", "Full" };
    const int index = int(gauge);
    // Both ends are checked because a cast can produce any int: 8 gives "Full", while 9 or -1
    // gives an empty string and never reads past the array.
    return index >= 0 && index < int(std::size(texts)) ? QString::fromLatin1(texts[index]) : QString();
}

QString VehicleInspectionModel::stickerTypeName(StickerType sticker)
{
    switch (sticker) {
    case AI:
        return tr("Annual inspection");
    case ELD:
        return tr("ELD");
    case HUT:
        return tr("HUT");
    case IFTA:
        return tr("IFTA");
    }
    // Reached for a value that is no enumerator, such as 2. With no default branch in the switch,
    // compilers can warn when a new sticker is left without a name.
    return QString();
}

// Defined here and not inline because turning the pointer into its TableModel base needs the full
// class, which the header merely forward-declares.
TableModel *VehicleInspectionModel::filesOutboundModel() const
{
    return m_filesOutboundModel;
}

TableModel *VehicleInspectionModel::filesInboundModel() const
{
    return m_filesInboundModel;
}

QAbstractListModel *VehicleInspectionModel::typeModel() const
{
    return m_typeModel;
}

QAbstractListModel *VehicleInspectionModel::keysModel() const
{
    return m_keysModel;
}

QAbstractListModel *VehicleInspectionModel::fuelGaugeModel() const
{
    return m_fuelGaugeModel;
}

QAbstractListModel *VehicleInspectionModel::defGaugeModel() const
{
    return m_defGaugeModel;
}

TableModel *VehicleInspectionModel::photosOutboundModel() const
{
    return m_photosOutboundModel;
}

TableModel *VehicleInspectionModel::photosInboundModel() const
{
    return m_photosInboundModel;
}

void VehicleInspectionModel::setUserId(const QString &id)
{
    // The comparison is between keys, not texts, so the incoming id is converted first. Returning
    // early on an equal key keeps a two-way binding on the page from signalling in circles.
    const DB::ForeignKey key(id);
    if (key == m_userId)
        return;
    m_userId = key;
    Q_EMIT dataChanged();
}

void VehicleInspectionModel::setUserId2(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_userId2)
        return;
    m_userId2 = key;
    Q_EMIT dataChanged();
}

void VehicleInspectionModel::setDriverId(const QString &id)
{
    // Here the text is compared with the stored key's text. The signal is driverChanged, not
    // dataChanged, so bindings on the driver id are re-evaluated apart from the rest of the
    // record.
    if (id == m_driverId.toString())
        return;
    m_driverId = DB::ForeignKey(id);
    Q_EMIT driverChanged();
}

void VehicleInspectionModel::setTruckId(const QString &id)
{
    if (id == m_truckId.toString())
        return;
    // The key is stored before the signal goes out, so a handler that reads truckId() already gets
    // the new one.
    m_truckId = DB::ForeignKey(id);
    Q_EMIT truckChanged();
}

#include "moc_VehicleInspectionModel.cpp"
