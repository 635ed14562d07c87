/*
 * Turns comma-separated text into tables of string cells, keyed by the first cell of each row, and
 * writes single cells into records. LoadData fetches the file and ParseTable does the work;
 * SetCell uses the file name and line number kept with the table to say where a bad value stands.
 */
#include "game/data/DataManager.h"

#include <algorithm>

#include "engine/scene/Resources.h"

namespace qm {
namespace {

[[noreturn]] void Malformed(std::string_view file, int line, std::string_view message) {
    // The message goes in as an argument, so braces in a column name are not read as format marks.
    Data(Data::Kind::Text, {}, Location(file, line)).Fail("{}", message);
}

std::vector<std::string> ReadHeader(std::string_view line, std::string_view file) {
    std::vector<std::string> columns;
    for (const std::string_view name : Split(line, ',')) {
        // A repeated name would let the later cell overwrite the earlier one in `row.cells`.
        if (std::ranges::find(columns, name) != columns.end()) {
            Malformed(file, 1, Format("the column '{}' is named twice", name));
        }
        columns.emplace_back(name);
    }
    return columns;
}

}  // namespace

QM_COMPONENT(DataManager);

DataTable DataManager::LoadData(std::string_view tableName) {
    const Asset<TextFile> asset = Resources::Require<TextFile>("Datas/" + std::string(tableName));
    return ParseTable(asset->text, asset->file);
}

DataTable DataManager::ParseTable(std::string_view text, std::string_view file) {
    std::string plain(text);
    // Stripped before splitting, or Windows line ends would leave a '\r' on the last column's name
    // and cells.
    std::erase(plain, '\r');
    const std::vector<std::string_view> lines = Split(plain, '\n');
    const std::vector<std::string> columns = ReadHeader(lines.front(), file);

    DataTable table{.file = std::string(file), .rows = {}};
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const int line = static_cast<int>(i) + 1;
        const std::vector<std::string_view> cells = Split(lines[i], ',');
        // Fewer cells are allowed: under `Id,Name,Hp` the row `7,Runner` gets no Hp entry.
        if (cells.size() > columns.size()) {
            Malformed(file, line, Format("{} cells under {} columns", cells.size(), columns.size()));
        }
        const std::string key(cells.front());
        if (table.rows.Contains(key)) Malformed(file, line, Format("a second row with the key '{}'", key));
        TableRow& row = table.rows[key];
        row.line = line;
        for (size_t j = 0; j < cells.size(); ++j) row.cells[columns[j]] = std::string(cells[j]);
    }
    return table;
}

std::vector<std::string> DataManager::LoadLines(std::string_view path) {
    // A copy, so the erase leaves the loaded asset as it was.
    std::string text = Resources::Require<TextFile>(path)->text;
    std::erase(text, '\r');
    std::vector<std::string> lines;
    for (const std::string_view line : Split(text, '\n')) {
        if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
}

void DataManager::SetCell(const Field& field, void* record, const DataTable& table, const TableRow& row,
                          const std::string& column, const std::string& cell) {
    // The location holds file and line but no column, so the column is added to the error here.
    try {
        field.Read(record, Data(Data::Kind::Text, cell, Location(table.file, row.line)), {});
    } catch (const ContentError& error) {
        throw ContentError(Format("{} (column {})", error.what(), column));
    }
}

}  // namespace qm
