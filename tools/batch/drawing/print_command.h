#pragma once
#include "batch/arguments.h"
#include "batch/commands.h"

namespace batch {

// print: the graph of render's options printed to a PDF file (--out FILE.pdf) as the main window's
// "&Print" prints it on a printer without one installed: an A4 sheet at 600 dots per inch, the
// PRINTER settings of NOCTIG.DAT applied as the page layout dialog applies them, --scale F for
// PRINTPIXFACTOR, --left MM and --top MM for the timetable's offset (not centred), --grey for
// PRINTGREY. Writes "file,factor" and one row: the pixel factor printed at.
void PrintCommand(const Arguments& args, const CommandContext& context);

} // namespace batch
