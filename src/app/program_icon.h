#pragma once
// The program's picture (noctigram.svg), for the window icon and the about box.
#include <QIcon>
#include <QPixmap>

namespace app {

QPixmap ProgramPixmap(int size);
QIcon ProgramIcon();

} // namespace app
