// SPDX-License-Identifier: GPL-3.0-or-later
// The lists the build packs the assets by, written beside them, so that the catalogue is the one
// place that names an asset: one resource list per group.
#pragma once

#include <QString>

namespace rondelo {

// Writes FOLDER/GROUP.qrc for every group, for the assets that rondelo-assetgen writes into
// FOLDER. False when a file cannot be written.
bool WriteResourceManifests(const QString& folder);

}  // namespace rondelo
