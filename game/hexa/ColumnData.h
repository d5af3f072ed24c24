// A stack described as coloured groups, bottom group first.
#pragma once

#include <vector>

#include "engine/scene/field_codec.h"

namespace Hexa {

struct ColumnData {
    int colorID = 0;      // colour number, an index into the colour table
    int columnValue = 0;  // cells in the group
    friend bool operator==(const ColumnData&, const ColumnData&) = default;
    static void describe(engine::StructBuilder<ColumnData>& b) {
        b.field("colorID", &ColumnData::colorID).field("columnValue", &ColumnData::columnValue);
    }
};

struct HexaColumnData {
    std::vector<ColumnData> columnDataList;
    static void describe(engine::StructBuilder<HexaColumnData>& b) {
        b.field("columnDataList", &HexaColumnData::columnDataList);
    }
};

}  // namespace Hexa
