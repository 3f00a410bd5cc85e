// The pictures the chosen invoicing company prints on its invoices, rate
// confirmations and bills of lading: fetched with its values, uploaded from
// a local PNG file, deleted, handed to the page's viewer.
#include "PreferencesModel.h"

#include "quickitems/image/ImageItem.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QFile>
#include <QFileInfo>

namespace {
const char *const endpoints[] = { "company-logo", "invoice-logo", "direct-invoice-logo" };

bool known(PreferencesModel::ConfigFile type)
{
    return int(type) >= 0 && int(type) < 3;
}
} // namespace

QString PreferencesModel::getConfigImageEndpoint(ConfigFile type) const
{
    // Company 0 too: an upload or a delete without a chosen company goes to
    // the service, whose refusal the page then shows.
    if (!known(type))
        return QString();
    return HttpPath::format(
        u"companies/%1/config-files/%2", m_accountingInvoicingCompany, QLatin1String(endpoints[int(type)]));
}

void PreferencesModel::setImage(int type, const QString &image, const QString &fileName)
{
    static constexpr Signal changed[] = { &PreferencesModel::invoiceCompanyLogoChanged,
        &PreferencesModel::invoiceFactoringImageChanged, &PreferencesModel::invoiceDirectImageChanged };
    m_imageFileNames[type] = fileName;
    if (m_images[type] == image)
        return;
    m_images[type] = image;
    Q_EMIT(this->*changed[type])();
}

void PreferencesModel::fetchImages()
{
    const uint company = m_accountingInvoicingCompany;
    for (int type = 0; type < 3; ++type) {
        const unsigned changes = m_imageChanges[type];
        auto *request = new HttpRequest;
        request->setAutoDelete(true);
        connect(
            request, &HttpRequest::finished, this, [this, type, company, changes](const HttpResult &result) {
                // A picture of a company no longer chosen is dropped, and so is
                // one overtaken by an upload or a delete the service took since.
                if (company != m_accountingInvoicingCompany || changes != m_imageChanges[type])
                    return;
                if (!result.isSuccess()) {
                    setImage(type, QString(), QString());
                    if (result.status != 404)
                        Q_EMIT error(result.errorText, TextNormal);
                    return;
                }
                setImage(type, QString::fromLatin1(ImageItem::base64Image(result.file.content)),
                    result.file.fileName);
            });
        request->get(getConfigImageEndpoint(ConfigFile(type)));
    }
}

void PreferencesModel::addConfigImage(ConfigFile type, const QString &fileName)
{
    const QString path = getConfigImageEndpoint(type);
    if (path.isEmpty())
        return;
    QFile file(fileName);
    if (file.size() > maximumImageBytes) {
        Q_EMIT error(tr("File size must be less than 50 Kb!"), TextNormal);
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        Q_EMIT error(tr("Can not open file!"), TextNormal);
        return;
    }
    const QByteArray content = file.readAll();
    file.close();
    // The service learns the file's own name, not where it lies here.
    const QString name = QFileInfo(fileName).fileName();
    const uint company = m_accountingInvoicingCompany;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this,
        [this, type, company, content, fileName](const HttpResult &result) {
            if (!result.isSuccess()) {
                // The service kept the picture it had; so does the page.
                Q_EMIT error(result.errorText, TextNormal);
                return;
            }
            if (company != m_accountingInvoicingCompany)
                return;
            ++m_imageChanges[int(type)];
            setImage(int(type), QString::fromLatin1(ImageItem::base64Image(content)), fileName);
        });
    request->multipart(path, QVariantMap { { name, content } }, HttpParams(), true, QStringLiteral("file"));
}

void PreferencesModel::deleteConfigImage(ConfigFile type)
{
    const QString path = getConfigImageEndpoint(type);
    if (path.isEmpty())
        return;
    const uint company = m_accountingInvoicingCompany;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, type, company](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        if (company != m_accountingInvoicingCompany)
            return;
        ++m_imageChanges[int(type)];
        setImage(int(type), QString(), QString());
    });
    request->deleteResource(path);
}

void PreferencesModel::viewFile(ConfigFile type)
{
    if (!known(type) || m_images[int(type)].isEmpty())
        return;
    Q_EMIT showLogo(ImageItem::fromBase64(m_images[int(type)].toUtf8()), m_imageFileNames[int(type)]);
}
