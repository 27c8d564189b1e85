#pragma once

#include "content/palette.h"

#include "orvane/stats/stats.h"

#include <QString>

namespace orvane::app {

// One row of the report of a date range: a block's totals with the name, symbol and colour it
// is shown in. Its identity is total.id.
struct BlockReportRow {
    BlockTotal total;
    QString name;
    QString symbol;
    OVPalette::Swatch swatch;

    friend bool operator==(const BlockReportRow &, const BlockReportRow &) = default;
};

} // namespace orvane::app
