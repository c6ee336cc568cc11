#pragma once
// For the start-up benchmark (bench/startup): with the argument --quit-after-first-paint the
// program ends as soon as its first graph is on the screen.
#include <QStringList>

class frmNoctigram;

namespace app {

bool QuitAfterFirstPaintAsked(const QStringList& arguments);

// Ends the application once the window has painted its first graph and shown it.
void QuitAfterFirstGraph(frmNoctigram& window);

} // namespace app
