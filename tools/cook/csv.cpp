/*
 * Cuts source text into numbered lines and, for tables, the lines into cells. The Csv constructor
 * takes its lines from ContentLines, splits each with SplitCells, keeps the first as the header
 * and holds the others to its width. That equal width lets Cell use a position in the header as an
 * index into a row. Lines are views into the caller's text, while cells are copies.
 */
#include "tools/cook/csv.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "tools/cook/support.h"

namespace Cook {
namespace {

Csv::Row SplitCells(const std::string& source, const SourceLine& line) {
    Csv::Row row{line.number, {""}};
    bool quoted = false;
    for (size_t i = 0; i < line.text.size(); ++i) {
        const char c = line.text[i];
        // Must come before the plain quote case. It skips one quote and keeps the other, so "a""b"
        // gives a"b.
        if (quoted && line.text.substr(i).starts_with("\"\"")) {
            row.cells.back() += line.text[++i];
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            row.cells.emplace_back();
        } else {
            row.cells.back() += c;
        }
    }
    if (quoted) throw Error(source, line.number, "a quote is not closed");
    return row;
}

}  // namespace

std::vector<SourceLine> ContentLines(std::string_view text) {
    std::vector<SourceLine> lines;
    // Skipped lines are counted too, so errors name the line that an editor shows.
    for (int number = 1; !text.empty(); ++number) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no newline to remove, hence the minimum.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty() && !line.starts_with('#')) lines.push_back({number, line});
    }
    return lines;
}

std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Without the second test, "12px" would pass as 12.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

Csv::Csv(const std::string& source, std::string_view text) {
    for (const SourceLine& line : ContentLines(text)) {
        Row row = SplitCells(source, line);
        if (header.cells.empty()) {
            header = std::move(row);
        } else if (row.cells.size() == header.cells.size()) {
            rows.push_back(std::move(row));
        } else {
            throw Error(source, line.number,
                        fmt::format("{} cells under {} columns", row.cells.size(), header.cells.size()));
        }
    }
}

const std::string& Csv::Cell(const Row& row, std::string_view column) const {
    const auto found = std::ranges::find(header.cells, column);
    if (found == header.cells.end()) throw std::runtime_error(fmt::format("no column \"{}\"", column));
    return row.cells.at(static_cast<size_t>(found - header.cells.begin()));
}

}  // namespace Cook
