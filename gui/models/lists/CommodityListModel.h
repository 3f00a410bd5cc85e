#pragma once

#include "ComboBoxListModel.h"

// The commodity names offered in an order's commodity field. They come from
// a file among the program's resources, read once per run into a cache that
// every list copies (in upper case when the company asks for upper-case
// fields at the first reading; the values keep the file's spelling).
class CommodityListModel : public ComboBoxListModel
{
    Q_OBJECT

public:
    static constexpr const char *resourcePath = ":/res/models/commodity_list.csv";

    explicit CommodityListModel(QObject *parent = nullptr);

    // The entries of a commodity file: each row's first field as text and as
    // value. Empty when the file cannot be read.
    static QList<Item> parseFromFile(const QString &path);

    // How many times the cache was filled from the file (for tests).
    static int fileReads();
};
