// A module of the program's own: a Qt plugin built beside the program (libqntaro_NAME.so)
// and loaded only when a feature is first used, so that the libraries it links (Qt
// Multimedia for the sound) cost the program's start nothing while the feature is off.
// An installed game finds its modules in ${CMAKE_INSTALL_LIBDIR}/quintaro, reached from the
// executable's directory; a build tree's game in the build's modules directory.
#pragma once

#include <QString>
#include <QStringList>

class QObject;

class RuntimeModule {
public:
    struct Loaded {
        // The module's root object (its plugin instance), kept by Qt until the program
        // ends; none when it could not be loaded.
        QObject* root = nullptr;
        // Why not, in a short sentence for the status line or the log; empty when loaded.
        QString whyNot;
    };

    // The file of module `name`: "sound" is libqntaro_sound.so.
    static QString FileName(const QString& name);
    // Where the program whose executable is in `programDirectory` looks for its modules: the
    // installed directory beside the executable's; and after it, for a program of the build
    // tree only, the build's modules directory (see ProgramPlaces).
    static QStringList Directories(const QString& programDirectory);
    // Those of this program.
    static QStringList Directories();
    // Loads module `name` from the first of `directories` that holds its file. Loading it
    // again gives the same root.
    static Loaded Load(const QString& name, const QStringList& directories = Directories());
};
