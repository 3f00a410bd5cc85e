/*
 * Picks the parser for a source and holds the progress and the stop flag; save() and the parse
 * methods only emit their signal until a subclass overrides them.
 */
#include "ImportModel.h"

ImportModel::ImportModel(QObject *parent)
    : QObject(parent)
{ }

ImportModel::ImportModel(const QString &viewSource, QObject *parent)
    : QObject(parent)
    , m_viewSource(viewSource)
{ }

void ImportModel::setProgress(int value)
{
    // Progress starts at -1, so a first 0 is still announced.
    if (m_progress == value)
        return;
    m_progress = value;
    Q_EMIT progressChanged();
}

void ImportModel::terminate()
{
    // Only raises the flag; a running save has to look at it between requests.
    terminateRequested = true;
}

void ImportModel::load(const QString &fileSource)
{
    if (fileSource.toLower().endsWith(QLatin1StringView(".csv")))
        parseCSV(fileSource);
    else
        parseXLSX(fileSource);
}

void ImportModel::loadFromProvider(uint providerId)
{
    parseFromProvider(providerId);
}

void ImportModel::save()
{
    Q_EMIT saved();
}

void ImportModel::parseCSV(const QString &)
{
    Q_EMIT loaded();
}

void ImportModel::parseXLSX(const QString &)
{
    Q_EMIT loaded();
}

void ImportModel::parseFromProvider(const uint &)
{
    Q_EMIT loaded();
}

#include "moc_ImportModel.cpp"
