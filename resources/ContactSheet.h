// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <vector>

#include "AssetCatalog.h"

namespace rondelo {

// One picture for reviewing the artwork: every bitmap with its name under it, the small ones
// magnified twice with whole pixels, pictures with alpha over a chequerboard.
QImage ContactSheet(const std::vector<BitmapAsset>& assets);

}  // namespace rondelo
