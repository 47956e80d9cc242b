#pragma once
// The steps of the analysis, apart so that each can be read on its own: laying the bytes of a
// direction's frames and variables over its block, and finding what looks wrong.
#include "datamap/data_map.h"

#include <cstdint>
#include <string_view>

namespace zz {

// Lays the bytes of both directions, whose frames and variables are read, and appends the findings:
// errors first, then by code, direction (identifiers last) and first row.
void buildMap(DataMap& map);

// Where the map's texts are written: into a Message, composed later in any language, or straight into
// a text in one language.
class MapText {
  public:
    virtual void entry(CatalogEntry n) = 0;
    virtual void literal(std::string_view text) = 0;
    void number(std::int64_t n);
    void message(const Message& m);

  protected:
    ~MapText() = default;
};

// The texts of byteUseMessage and findingMessage.
void writeByteUses(MapText& out, const DirectionMap& direction, const ArrayByte& byte);
void writeFinding(MapText& out, const DataMap& map, const Finding& finding);

} // namespace zz
