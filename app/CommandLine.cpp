#include "CommandLine.h"

#include "app/ProgramTitles.h"

std::optional<int> HandleCommandLine(const QStringList& args, std::ostream& out)
{
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == "--version") {
            out << "Quintaro " << ProgramTitles::Version << "\n";
            return 0;
        }
        if (args[i] == "--help") {
            out << "Usage: Qntaro202 [--version | --help]  (Jacks-or-Better video poker; "
                   "without options it opens the game's window)\n";
            return 0;
        }
    }
    return std::nullopt;
}
