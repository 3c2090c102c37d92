// Where a program of the game finds files of its own of one kind (its modules, its
// translations): the installed place, reached from the executable's directory so that a
// package works wherever it is unpacked; and after it, for a program of the build tree only,
// the build's place. An installed program never reads code or texts from where it happened
// to be built, a place that may not be the player's to trust.
#pragma once

#include <QString>
#include <QStringList>

// `installedFromProgram`: the installed place relative to the installed executable's
// directory ("../lib/quintaro"); `inBuildTree`: the build's place, an absolute path.
QStringList ProgramPlaces(const QString& programDirectory, const QString& installedFromProgram,
                          const QString& inBuildTree);
