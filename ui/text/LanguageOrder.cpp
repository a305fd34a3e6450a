// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageOrder.h"

#include <QString>
#include <algorithm>
#include <utility>

namespace rondelo {

namespace {

// The letters without their accents, which decomposition splits off as marks, in one case.
QString SortKey(const std::string& name) {
    QString key;
    for (const QChar c : QString::fromStdString(name).normalized(QString::NormalizationForm_D)) {
        if (!c.isMark()) key += c;
    }
    return key.toCaseFolded();
}

}  // namespace

void SortByOwnName(std::vector<std::string>& languages) {
    std::vector<std::pair<QString, std::string>> keyed;
    keyed.reserve(languages.size());
    for (std::string& name : languages) keyed.emplace_back(SortKey(name), std::move(name));
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < keyed.size(); ++i) languages[i] = std::move(keyed[i].second);
}

}  // namespace rondelo
