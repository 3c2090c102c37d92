// The help layer: which help file the program opens and the notice at exit.
// Only the file's name is kept here; the viewer that shows it comes with the commands.
#pragma once

#include <QString>

namespace HelpViewer {

// The help file, named without a directory.
void SetHelpFile(const QString& fileName);
QString HelpFile();

// Told when the program ends, so that an open help window closes with it. Without an open
// help window it does nothing.
void Quit();

} // namespace HelpViewer
