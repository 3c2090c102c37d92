// The two questions a packaged program is expected to answer from the command line,
// "--version" and "--help". Anything else on the command line is ignored.
#pragma once

#include <QStringList>

#include <optional>
#include <ostream>

// `args` is the whole command line, the program's name first (as QCoreApplication::arguments()
// gives it). For "--version" or "--help", whichever comes first, writes the answer to `out` and
// returns the exit status 0: the program then ends without a window. Otherwise returns nothing
// and writes nothing. Needs no display, so it can run before the application object exists.
std::optional<int> HandleCommandLine(const QStringList& args, std::ostream& out);
