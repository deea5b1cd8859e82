/*
 * Keeps the filled rows ascending and without gaps by emptying the later steps before a new one is
 * added.
 */
#include "historyrows.h"

#include "integertext.h"

void HistoryRows::start(const std::string& firstCaption)
{
    clear();
    rows[0] = {"1", firstCaption};
}

void HistoryRows::clear()
{
    rows.fill({});
}

std::int32_t HistoryRows::numberAt(int row) const
{
    return readInt32(rows[static_cast<std::size_t>(row)].number).value_or(0);
}

int HistoryRows::add(std::int32_t n, const std::string& caption)
{
    // With rows 1, 2 and 3, adding step 2 empties the last two and returns row 1.
    for (int r = 0; r < rowCount; ++r)
        if (numberAt(r) >= n)
            rows[static_cast<std::size_t>(r)] = {};
    const Row added{std::to_string(n), caption};
    for (int r = 0; r < rowCount; ++r) {
        if (rows[static_cast<std::size_t>(r)].number.empty()) {
            rows[static_cast<std::size_t>(r)] = added;
            return r;
        }
    }
    // All 50 rows are filled here, so the oldest drops out: adding 51 to 1 to 50 leaves 2 in row
    // 0.
    for (int r = 0; r + 1 < rowCount; ++r)
        rows[static_cast<std::size_t>(r)] = rows[static_cast<std::size_t>(r) + 1];
    rows[rowCount - 1] = added;
    return rowCount - 1;
}

int HistoryRows::rowOf(std::int32_t n) const
{
    const std::string wanted = std::to_string(n);
    for (int r = 0; r < rowCount; ++r)
        if (rows[static_cast<std::size_t>(r)].number == wanted)
            return r;
    return -1;
}
