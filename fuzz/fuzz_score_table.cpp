// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score file: any bytes give ten rows, best first, whose names fit the entry field and
// the file's rows, and the table survives being written and read again.
#include "FuzzCheck.h"
#include "HighScores.h"
#include "IntegerText.h"
#include "ScoreNames.h"
#include "ScrambledFile.h"
#include "TextEncoding.h"

using namespace rondelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const HighScoreTable table =
        HighScoresFromLines(ScrambledBytesToLines(fuzz::AsText(data, size)));
    for (const HighScoreRow& row : table.Rows) {
        fuzz::Check(IsValidUtf8(row.Name), "names are UTF-8");
        fuzz::Check(LineSafeText(row.Name) == row.Name, "names hold no line break");
        fuzz::Check(NameFromFile(row.Name) == row.Name, "names fit the entry field");
        fuzz::Check(ParseSettingsInteger(row.Points).has_value(), "points are integers");
    }
    for (std::size_t i = 1; i < table.Rows.size(); ++i) {
        fuzz::Check(*ParseSettingsInteger(table.Rows[i - 1].Points) >=
                        *ParseSettingsInteger(table.Rows[i].Points),
                    "best first");
    }
    table.Qualifies(0);
    const HighScoreTable reread =
        HighScoresFromLines(ScrambledBytesToLines(ScrambledBytes(HighScoreLines(table))));
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        fuzz::Check(reread.Rows[i].Name == table.Rows[i].Name, "names survive a write");
        fuzz::Check(reread.Rows[i].Points == table.Rows[i].Points, "points survive a write");
    }
    return 0;
}
