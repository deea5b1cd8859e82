#pragma once
// The rows of the undo history window for one page: 50 rows of a step number and its caption,
// the filled ones in ascending order from row 0. Each page window keeps its own; the history
// window shows the active page's.

#include <array>
#include <cstdint>
#include <string>

class HistoryRows {
public:
    static constexpr int rowCount = 50;

    struct Row {
        std::string number; // "" for an empty row
        std::string caption;
    };

    // Row 0 ("1", caption), every other row empty.
    void start(const std::string& firstCaption);
    void clear();

    // Adds or replaces the row of step n: the rows numbered n or above are emptied, then (n,
    // caption) goes into the first empty row; with none, the rows move up by one and it goes into
    // the last. Returns its row.
    int add(std::int32_t n, const std::string& caption);

    // The first row numbered n; -1 when none is.
    int rowOf(std::int32_t n) const;
    // The number of a row; 0 when it is empty.
    std::int32_t numberAt(int row) const;
    const Row& row(int r) const { return rows[static_cast<std::size_t>(r)]; }

private:
    std::array<Row, rowCount> rows;
};
