// SPDX-License-Identifier: GPL-3.0-or-later
#include "HighScores.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "FileError.h"
#include "IntegerText.h"
#include "ScoreNames.h"
#include "ScrambledFile.h"

namespace rondelo {
namespace fs = std::filesystem;

namespace {

// The default table: 100 points in row 0, ten fewer in every row below.
int32_t DefaultPoints(std::size_t row) {
    return 100 - 10 * static_cast<int32_t>(row);
}

HighScoreRow DefaultRow(std::size_t row) {
    return {"Tarvik", std::to_string(DefaultPoints(row))};
}

// Points are integers by the settings file's rules; any other text counts as the points of the
// default row at the same place.
int32_t PointsOf(const HighScoreTable& table, std::size_t row) {
    return ParseSettingsInteger(table.Rows[row].Points).value_or(DefaultPoints(row));
}

// The name ends at the line's last ";", so a name holding ";" comes back whole.
HighScoreRow RowFromLine(std::string_view line, std::size_t row) {
    line = TrimControl(line);
    const std::size_t semicolon = line.rfind(';');
    HighScoreRow parsed;
    if (semicolon == std::string_view::npos) {
        parsed.Points = line;
    } else {
        // The next read trims the line's leading blanks, so a name that starts with one once its
        // refused characters are gone starts without it now: the name read is the name kept.
        parsed.Name = NameFromFile(line.substr(0, semicolon));
        parsed.Name.erase(0, parsed.Name.find_first_not_of(' '));
        parsed.Points = line.substr(semicolon + 1);
    }
    return ParseSettingsInteger(parsed.Points) ? parsed : DefaultRow(row);
}

fs::path HighScorePath(const fs::path& playerDir) {
    return playerDir / "wyniki.dat";
}

}  // namespace

HighScoreTable::HighScoreTable() {
    KasujWyniki();
}

void HighScoreTable::KasujWyniki() {
    for (std::size_t i = 0; i < Rows.size(); ++i) Rows[i] = DefaultRow(i);
}

int32_t HighScoreTable::TenthPoints() const {
    return PointsOf(*this, Rows.size() - 1);
}

bool HighScoreTable::Qualifies(int32_t score) const {
    return score > TenthPoints();
}

int HighScoreTable::Insert(const std::string& name, int32_t score) {
    std::size_t row = 0;
    while (row < Rows.size() && PointsOf(*this, row) > score) ++row;
    if (row == Rows.size()) return -1;
    std::shift_right(Rows.begin() + static_cast<std::ptrdiff_t>(row), Rows.end(), 1);
    Rows[row] = {LineSafeText(name), std::to_string(score)};
    return static_cast<int>(row);
}

HighScoreTable HighScoresFromLines(const LineList& lines) {
    HighScoreTable table;
    for (std::size_t i = 0; i < table.Rows.size() && i < lines.size(); ++i) {
        table.Rows[i] = RowFromLine(lines[i], i);
    }
    // Every row read has integer points by now.
    std::ranges::stable_sort(table.Rows, std::greater<>(), [](const HighScoreRow& row) {
        return ParseSettingsInteger(row.Points).value_or(std::numeric_limits<int32_t>::min());
    });
    return table;
}

// An over-size file is damaged: the default table, which the next write puts in its place.
HighScoreTable WczytajWyniki(const fs::path& playerDir) {
    const fs::path path = HighScorePath(playerDir);
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        HighScoreTable table;
        ZapiszWyniki(playerDir, table);
        return table;
    }
    const auto lines = ReadScrambledLines(path, FileKind::HighScores);
    return lines ? HighScoresFromLines(*lines) : HighScoreTable();
}

LineList HighScoreLines(const HighScoreTable& table) {
    LineList lines;
    for (const HighScoreRow& row : table.Rows) {
        lines.push_back(LineSafeText(row.Name) + ";" + LineSafeText(row.Points));
    }
    return lines;
}

void ZapiszWyniki(const fs::path& playerDir, const HighScoreTable& table) {
    CreateFolderFor(HighScorePath(playerDir));
    WriteScrambledLines(HighScorePath(playerDir), HighScoreLines(table));
}

HighScoreStore::HighScoreStore(fs::path playerDir) : playerDir_(std::move(playerDir)) {}

HighScoreTable HighScoreStore::Load() {
    try {
        return WczytajWyniki(playerDir_);
    } catch (const FileError&) {
        // Something is there: a file the game may not read, a pipe, a folder. A missing file
        // that could not be created has nothing to lose and is tried again at the next save.
        keepUntouched_ = Found();
        throw;
    }
}

bool HighScoreStore::Found() const {
    std::error_code ec;
    return fs::symlink_status(HighScorePath(playerDir_), ec).type() != fs::file_type::not_found;
}

void HighScoreStore::Save(const HighScoreTable& table) const {
    if (!keepUntouched_) ZapiszWyniki(playerDir_, table);
}

HighScoreColumns ShowHighScoresTexts(const HighScoreTable& table) {
    HighScoreColumns columns;
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        if (i > 0) {
            columns.Names += "\r\n";
            columns.Points += "\r\n";
        }
        columns.Names.append(i < 9 ? "0" : "")
            .append(std::to_string(i + 1))
            .append(". ")
            .append(table.Rows[i].Name);
        columns.Points += table.Rows[i].Points;
    }
    return columns;
}

}  // namespace rondelo
