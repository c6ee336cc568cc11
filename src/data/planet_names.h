#pragma once
// The planets' names as the program's lists and boxes show them, Mercury first.
#include <QStringList>

namespace data {

QStringList PlanetNames();

} // namespace data
