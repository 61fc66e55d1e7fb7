#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cook {

/// A line of a source, without its line ending.
struct SourceLine {
    int number = 0;
    std::string_view text;
};

/// The lines that are neither blank nor comments, which start with `#`.
std::vector<SourceLine> ContentLines(std::string_view text);

/// The value of a text that is a decimal number and nothing else.
std::optional<int32_t> ParseInt(std::string_view text);

/// A comma-separated table whose first line names the columns. A cell may be quoted, with `""` for a quote.
struct Csv {
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };

    /// Throws an `Error` that names `source` unless every row has one cell per column.
    Csv(const std::string& source, std::string_view text);

    const std::string& Cell(const Row& row, std::string_view column) const;

    Row header;
    std::vector<Row> rows;
};

}  // namespace Cook
