/*
 * While the object lives, QDesktopServices hands addresses of the listed schemes to open(), found
 * by name; the destructor removes the handlers again.
 */
#include "OpenedUrls.h"

#include <QDesktopServices>

namespace {

constexpr const char *schemes[] = { "http", "https", "file", "javascript", "mailto", "ftp" };

} // namespace

OpenedUrls::OpenedUrls(QObject *parent)
    : QObject(parent)
{
    for (const char *scheme : schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

OpenedUrls::~OpenedUrls()
{
    for (const char *scheme : schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}
