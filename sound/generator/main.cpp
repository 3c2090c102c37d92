// Writes the table's sounds as WAV files into a directory, with the Qt resource list that
// compiles them into the sound module.
// Usage: qntaro_sound_generator OUTPUT_DIR
#include "CueSounds.h"
#include "WaveFile.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: qntaro_sound_generator OUTPUT_DIR\n";
        return 2;
    }
    const std::string directory = argv[1];
    std::ofstream list(directory + "/sounds.qrc");
    list << "<RCC>\n  <qresource prefix=\"/sounds\">\n";
    for (const SoundCue cue : SoundCues) {
        const std::string name(SoundFileName(cue));
        if (!WriteWaveFile(directory + "/" + name, MakeCueSound(cue))) {
            std::cerr << "cannot write " << directory << "/" << name << "\n";
            return 1;
        }
        list << "    <file>" << name << "</file>\n";
    }
    list << "  </qresource>\n</RCC>\n";
    return list.flush() ? 0 : 1;
}
