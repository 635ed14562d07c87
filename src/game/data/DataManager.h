// Reads the game's data tables: comma-separated texts at "Datas/<RecordName>" in the resource store, one record per
// row. Line 1 names the columns, the first cell of a row is its key, and there is no quoting, so no cell holds a comma.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"
#include "game/framework/MonoSingleton.h"

namespace qm {

/// One row of a table: its cells by column name, and where it was written.
struct TableRow {
    int line = 0;
    OrderedMap<std::string, std::string> cells;
};

/// A table as read, before any cell is converted. Rows keep the order of the file.
struct DataTable {
    std::string file;
    OrderedMap<std::string, TableRow> rows;
};

class DataManager : public MonoSingleton<DataManager> {
public:
    /// Throws a `ContentError` naming the file and line when the table is missing or malformed.
    static DataTable LoadData(std::string_view tableName);
    /// Parses the text of a table; `file` is only for messages.
    static DataTable ParseTable(std::string_view text, std::string_view file);
    /// The non-empty lines of a text resource, such as the bots' names at "Datas/BotNames".
    static std::vector<std::string> LoadLines(std::string_view path);

    /// Appends one record per row of the table named after T, in row order. A cell that does not convert to its
    /// field throws; columns that T lacks are ignored, and fields that the table lacks keep their defaults.
    template <Described T>
    static void CreateData(std::vector<T>& list) {
        const DataTable table = LoadData(TypeName(typeid(T)));
        list.reserve(list.size() + table.rows.size());
        for (const auto& [key, row] : table.rows) {
            T& record = list.emplace_back();
            for (const auto& [column, cell] : row.cells) {
                if (const Field* field = FieldsOf<T>().Find(column)) SetCell(*field, &record, table, row, column, cell);
            }
        }
    }

private:
    static void SetCell(const Field& field, void* record, const DataTable& table, const TableRow& row,
                        const std::string& column, const std::string& cell);
};

}  // namespace qm
