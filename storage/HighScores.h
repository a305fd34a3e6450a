// SPDX-License-Identifier: GPL-3.0-or-later
// The ten best scores with names, and their scrambled file "wyniki.dat".
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "TextLines.h"

namespace rondelo {

struct HighScoreRow {
    std::string Name;
    std::string Points;  // an integer as text, by the settings file's rules; compared as one
};

class HighScoreTable {
public:
    HighScoreTable();  // the default table

    std::array<HighScoreRow, 10> Rows;

    void KasujWyniki();                   // back to the default rows (in memory)
    int32_t TenthPoints() const;          // points of the last row as an integer
    bool Qualifies(int32_t score) const;  // strictly greater than the last row
    // Into the first row whose points are at most `score`, moving the rows below down and dropping
    // the last. Returns the row it went into, or -1 when every row has more points. The name is
    // kept as given but for CR, LF and NUL.
    int Insert(const std::string& name, int32_t score);
};

// The table held by the lines of the file: line i is row i, Name;Points, split at the last ";".
// A missing row, or one whose Points is not an integer, reads as the default row of its place.
// Lines after the tenth are ignored. The rows are then sorted best first, those of equal points
// in the file's order, so a default row that stood in for a damaged one takes its rank.
HighScoreTable HighScoresFromLines(const LineList& lines);
// The lines of the file for the table, one row a line as Name;Points. Bytes that would break a
// row (CR, LF, NUL) are left out.
LineList HighScoreLines(const HighScoreTable& table);

// Reads playerDir/wyniki.dat; creates it with the default table when missing. An over-size file
// reads as the default table. Throws FileError when the file cannot be read or created.
HighScoreTable WczytajWyniki(const std::filesystem::path& playerDir);
// Writes HighScoreLines(table). Throws FileError; a failed write leaves the old file untouched.
void ZapiszWyniki(const std::filesystem::path& playerDir, const HighScoreTable& table);

// The score file of one run. Once it has been found but could not be read, it is never written
// over for the rest of the run: the player keeps whatever it holds and plays with the defaults.
class HighScoreStore {
public:
    explicit HighScoreStore(std::filesystem::path playerDir);
    // WczytajWyniki. Throws FileError.
    HighScoreTable Load();
    // ZapiszWyniki, or nothing once the file was found unreadable. Throws FileError.
    void Save(const HighScoreTable& table) const;
    // Whether anything is at the file's place; before the first start nothing is.
    bool Found() const;
    // The file was found unreadable: changes to the table last only for this run.
    bool KeptUntouched() const { return keepUntouched_; }

private:
    std::filesystem::path playerDir_;
    bool keepUntouched_ = false;
};

// The two columns of the high-score panel: "01. Name" .. "10. Name" and the points, one row a
// line, joined by CR LF.
struct HighScoreColumns {
    std::string Names;
    std::string Points;
};
HighScoreColumns ShowHighScoresTexts(const HighScoreTable& table);

}  // namespace rondelo
