/*
 * Lays rows out group by group, then table by table, by comparing each row's place text with the
 * group; rows of unlisted groups are dropped.
 */
#include "core/menuplace.h"

#include <string_view>

namespace tavro {

std::vector<ViewRow> composeRows(std::span<const char *const> groups,
                                 std::initializer_list<std::span<const PlacedRow>> tables)
{
    std::vector<ViewRow> rows;
    for (const char *group : groups)
        for (std::span<const PlacedRow> table : tables)
            for (const PlacedRow &p : table)
                if (std::string_view(p.place) == group)
                    rows.push_back(p.row);
    return rows;
}

} // namespace tavro
