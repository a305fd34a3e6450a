// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps control characters (line breaks, NUL, tabs and the rest) out of a name entry field,
// whether typed or pasted.
#pragma once

#include <QValidator>

namespace rondelo {

class NameCharacterFilter : public QValidator {
public:
    using QValidator::QValidator;

    // Drops the refused characters from the text, so a paste keeps the rest.
    State validate(QString& input, int& cursor) const override;
};

}  // namespace rondelo
